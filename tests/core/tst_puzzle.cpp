// The puzzle state: reset, the symbol table, painting, the password code and
// giving letters to a whole symbol.
#include "BoardSetup.h"
#include "board/Puzzle.h"
#include "files/SolutionSearch.h"

#include <QtTest>

using board::Ink;
using board::LetterOutcome;
using board::NoLetter;
using board::Puzzle;

namespace {

// Lays a board of the given symbols out in a wide window.
void place(Puzzle &p, const QList<int> &symbols)
{
    p.ResetBoard();
    for (int s : symbols)
        p.AppendCell(s, false);
    int left = board::LeftMargin;
    p.LayoutCells(left, 0, board::DesignInnerWidth);
}

// Symbol 5 in cells 2, 9 and 17; every other cell has a symbol of its own.
QList<int> symbolFiveBoard()
{
    QList<int> symbols;
    for (int i = 0; i < 20; ++i)
        symbols << ((i == 2 || i == 9 || i == 17) ? 5 : 10 + i % 10);
    return symbols;
}

// Gives the letter to the symbol of the cell, as a palette click on it does.
LetterOutcome give(Puzzle &p, int cell, QChar letter)
{
    return p.GiveLetter(p.CellAt(cell).Symbol, letter).Outcome;
}

} // namespace

class PuzzleTest : public QObject {
    Q_OBJECT
private slots:
    void resetEmptiesEverything();
    void resetOnEmptyBoardChangesNothingVisible();
    void firstCellOfSymbol_data();
    void firstCellOfSymbol();
    void showAndClearCellLetter();
    void passwordCode_data();
    void passwordCode();
    void markedCellTakesLetterOfItsSymbol();
    void givingReplacingAndTakingOffALetter();
    void usedLetterIsRefused();
    void lettersOutsideTheBoardOrPaletteAreIgnored_data();
    void lettersOutsideTheBoardOrPaletteAreIgnored();
    void passwordButtonOnUnletteredCell();
    void replacingALetterOutsideThePalette();
};

void PuzzleTest::resetEmptiesEverything()
{
    Puzzle p;
    place(p, {1, 2, 3});
    give(p, 0, u'a');
    p.TogglePassword(1);
    p.MarkGapAfterLast();   // the hidden cell past the end, as an import may mark it
    p.ResetBoard();
    QCOMPARE(p.CellCount(), 0);
    for (int i = 0; i < board::MaxCells; ++i) {
        QCOMPARE(p.CellAt(i), board::Cell{});
        QVERIFY(!p.Box(i).Visible);
        QCOMPARE(p.Box(i).Colour, Ink::Black);
    }
    for (int s = 0; s < board::SymbolCount; ++s)
        QCOMPARE(p.FirstCellOfSymbol()[s], 0);
    for (int k = 0; k < board::PaletteSize; ++k)
        QVERIFY(!p.LetterInUse(k));
    QCOMPARE(p.PasswordCaption(), QString("????"));
}

void PuzzleTest::resetOnEmptyBoardChangesNothingVisible()
{
    Puzzle p;
    p.ResetBoard();
    p.TakeChangedBoxes();
    p.TakePaletteChanged();
    p.ResetBoard();
    QVERIFY(p.TakeChangedBoxes().none());
    QVERIFY(!p.TakePaletteChanged());
}

void PuzzleTest::firstCellOfSymbol_data()
{
    QTest::addColumn<QList<int>>("symbols");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("entry");
    QTest::newRow("cells 0 and 5 carry 7") << QList<int>{7, 1, 2, 3, 4, 7} << 7 << 5;
    QTest::newRow("cell 0 alone carries 7") << QList<int>{7, 1, 2, 3, 4} << 7 << 0;
    QTest::newRow("only cell 3 carries 9") << QList<int>{1, 2, 4, 9, 9} << 9 << 3;
    QTest::newRow("symbol not on the board") << QList<int>{1, 2, 4} << 30 << 0;
}

void PuzzleTest::firstCellOfSymbol()
{
    QFETCH(QList<int>, symbols);
    QFETCH(int, symbol);
    QFETCH(int, entry);
    Puzzle p;
    place(p, symbols);
    QCOMPARE(p.FirstCellOfSymbol()[symbol], entry);
}

void PuzzleTest::showAndClearCellLetter()
{
    Puzzle p;
    place(p, {4, 6});
    p.ShowCellLetter(0, u'A');
    QCOMPARE(p.CellAt(0).Letter, QChar(u'a'));
    QCOMPARE(p.Box(0).Printed, QString("a"));
    QCOMPARE(p.Box(0).Image, -1);
    QVERIFY(p.IsLetterInUse(u'a'));
    // A new letter replaces the printed one; the old mark is the caller's to clear.
    p.ShowCellLetter(0, u'\u00e9');
    QCOMPARE(p.Box(0).Printed, QString(QChar(u'\u00e9')));
    QVERIFY(p.IsLetterInUse(u'a'));
    QVERIFY(p.IsLetterInUse(u'\u00e9'));
    // Taking the letter off brings the picture back and frees the cell's letter.
    p.ClearCellLetter(0);
    QCOMPARE(p.CellAt(0).Letter, NoLetter);
    QCOMPARE(p.Box(0).Image, 4);
    QVERIFY(p.Box(0).Printed.isEmpty());
    QVERIFY(!p.IsLetterInUse(u'\u00e9'));
    // A password cell's letter is printed in red, any other in black.
    p.TogglePassword(1);
    p.ShowCellLetter(1, u'k');
    QCOMPARE(p.Box(1).Colour, Ink::Red);
    QCOMPARE(p.Box(0).Colour, Ink::Black);
}

void PuzzleTest::passwordCode_data()
{
    QTest::addColumn<QString>("letters");   // the board, one letter per cell
    QTest::addColumn<QList<int>>("marked");  // in the order the user marks them
    QTest::addColumn<QString>("caption");
    QTest::newRow("no marked cell") << "kez" << QList<int>{} << "????";
    QTest::newRow("k, e-acute, z: 13 7 30") << u"k\u00e9z"_qs << QList<int>{0, 1, 2} << "1373";
    QTest::newRow("cell order, not marking order") << u"k\u00e9z"_qs << QList<int>{2, 0, 1} << "1373";
    QTest::newRow("a single a") << "abc" << QList<int>{0} << "1";
    QTest::newRow("one two-digit number") << "kab" << QList<int>{0} << "13";
    QTest::newRow("three two-digit numbers") << "klm" << QList<int>{0, 1, 2} << "1314";
    QTest::newRow("unmarking the last cell") << "ab" << QList<int>{1, 1} << "????";
    QTest::newRow("a marked cell without a letter") << "a-b" << QList<int>{0, 1, 2} << "1?3";
}

void PuzzleTest::passwordCode()
{
    QFETCH(QString, letters);
    QFETCH(QList<int>, marked);
    QFETCH(QString, caption);
    Puzzle p;
    p.ResetBoard();
    for (int i = 0; i < letters.size(); ++i)
        p.AppendCell(i, false, letters[i]);
    int left = board::LeftMargin;
    p.LayoutCells(left, 0, board::DesignInnerWidth);
    for (int cell : marked)
        QVERIFY(p.TogglePassword(cell));
    QCOMPARE(p.PasswordCaption(), caption);
    for (int cell : marked)
        if (p.CellAt(cell).InPassword)
            QCOMPARE(p.Box(cell).Colour, Ink::Red);
}

void PuzzleTest::markedCellTakesLetterOfItsSymbol()
{
    Puzzle p;
    // Symbols: a f a a l a t t, as a search leaves them: cell 2 marked, still "-".
    place(p, {0, 1, 0, 0, 2, 0, 3, 3});
    files::FillFromSolutionLine(p, "af_alatt");
    QCOMPARE(p.CellAt(2).Letter, NoLetter);
    QCOMPARE(p.FirstCellOfSymbol()[0], 3);
    p.UpdatePasswordCode();
    QCOMPARE(p.CellAt(2).Letter, QChar(u'a'));
    QCOMPARE(p.Box(2).Printed, QString("a"));
    QCOMPARE(p.Box(2).Colour, Ink::Red);
    QCOMPARE(p.PasswordCaption(), QString("1"));
    // An entry left at 0 that names a cell of another symbol: the letter comes from a
    // cell that really carries the symbol, not from cell 0. A second search whose line
    // stops before symbol 3 leaves its entry at 0; then cell 7 joins the password.
    files::FillFromSolutionLine(p, "af_ala");
    QCOMPARE(p.FirstCellOfSymbol()[3], 0);
    QVERIFY(p.TogglePassword(7));
    QCOMPARE(p.CellAt(7).Letter, QChar(u't'));
    QCOMPARE(p.PasswordCaption(), QString("123"));
}

void PuzzleTest::givingReplacingAndTakingOffALetter()
{
    Puzzle p;
    place(p, symbolFiveBoard());
    QCOMPARE(give(p, 9, u'e'), LetterOutcome::Given);
    for (int cell : {2, 9, 17}) {
        QCOMPARE(p.CellAt(cell).Letter, QChar(u'e'));
        QCOMPARE(p.Box(cell).Printed, QString("e"));
    }
    QCOMPARE(p.CellAt(3).Letter, NoLetter);
    QVERIFY(p.IsLetterInUse(u'e'));

    QCOMPARE(give(p, 2, u'a'), LetterOutcome::Replaced);
    QVERIFY(!p.IsLetterInUse(u'e'));
    QVERIFY(p.IsLetterInUse(u'a'));
    for (int cell : {2, 9, 17})
        QCOMPARE(p.Box(cell).Printed, QString("a"));

    QCOMPARE(give(p, 17, u'a'), LetterOutcome::TakenOff);
    QVERIFY(!p.IsLetterInUse(u'a'));
    for (int cell : {2, 9, 17}) {
        QCOMPARE(p.CellAt(cell).Letter, NoLetter);
        QCOMPARE(p.Box(cell).Image, 5);
        QVERIFY(p.Box(cell).Printed.isEmpty());
    }
    // Cells past the board never take the letter.
    for (int i = 20; i < board::MaxCells; ++i)
        QCOMPARE(p.CellAt(i).Letter, NoLetter);
}

void PuzzleTest::usedLetterIsRefused()
{
    Puzzle p;
    place(p, symbolFiveBoard());
    give(p, 0, u'e');
    // The symbol without a letter, and the symbol with another letter, both refuse
    // "e", naming the symbol of cell 0 as its holder.
    const board::LetterResult refused = p.GiveLetter(5, u'e');
    QCOMPARE(refused.Outcome, LetterOutcome::Refused);
    QCOMPARE(refused.Holder, p.CellAt(0).Symbol);
    QVERIFY(!refused.Done());
    QCOMPARE(p.CellAt(9).Letter, NoLetter);
    give(p, 9, u'o');
    QCOMPARE(give(p, 9, u'e'), LetterOutcome::Refused);
    QCOMPARE(p.CellAt(2).Letter, QChar(u'o'));
    QVERIFY(p.IsLetterInUse(u'o'));
    // A free letter then works at once.
    QCOMPARE(give(p, 9, u'z'), LetterOutcome::Replaced);
    QCOMPARE(p.CellAt(17).Letter, QChar(u'z'));
}

void PuzzleTest::lettersOutsideTheBoardOrPaletteAreIgnored_data()
{
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QChar>("letter");
    QTest::newRow("a symbol no cell carries") << 30 << QChar(u'e');
    QTest::newRow("no symbol, as a hidden cell past the end has") << -1 << QChar(u'e');
    QTest::newRow("a symbol number past the table") << board::SymbolCount << QChar(u'e');
    QTest::newRow("a letter the palette lacks") << 5 << QChar(u'1');
    QTest::newRow("the no-letter sign") << 5 << NoLetter;
    QTest::newRow("an accented letter the contest folds") << 5 << QChar(u'\u00ed');
}

void PuzzleTest::lettersOutsideTheBoardOrPaletteAreIgnored()
{
    QFETCH(int, symbol);
    QFETCH(QChar, letter);
    Puzzle p;
    place(p, symbolFiveBoard());
    p.TakeChangedBoxes();
    p.TakePaletteChanged();
    const board::LetterResult result = p.GiveLetter(symbol, letter);
    QCOMPARE(result.Outcome, LetterOutcome::Ignored);
    QVERIFY(!result.Done());
    QVERIFY(p.TakeChangedBoxes().none());
    QVERIFY(!p.TakePaletteChanged());
    for (int i = 0; i < board::MaxCells; ++i)
        QCOMPARE(p.CellAt(i).Letter, NoLetter);
}

void PuzzleTest::passwordButtonOnUnletteredCell()
{
    Puzzle p;
    place(p, symbolFiveBoard());
    QVERIFY(p.TogglePassword(4));
    QVERIFY(p.CellAt(4).InPassword);
    QCOMPARE(p.Box(4).Printed, QString("-"));
    QCOMPARE(p.Box(4).Colour, Ink::Red);
    QCOMPARE(p.Box(4).Image, p.CellAt(4).Symbol);   // the picture stays under the sign
    QCOMPARE(p.PasswordCaption(), QString("?"));
    QVERIFY(p.TogglePassword(4));
    QVERIFY(!p.CellAt(4).InPassword);
    QCOMPARE(p.Box(4).Printed, QString("-"));
    QCOMPARE(p.Box(4).Colour, Ink::Black);
    QCOMPARE(p.PasswordCaption(), QString("????"));
    // A cell past the board has no mark to switch.
    QVERIFY(!p.TogglePassword(20));
    QVERIFY(!p.TogglePassword(-1));
    QVERIFY(!p.CellAt(20).InPassword);
}

void PuzzleTest::replacingALetterOutsideThePalette()
{
    Puzzle p;
    place(p, {3, 3});
    // A saved file written as <12> gives the letter "1", which has no palette label.
    testsupport::EditCells(p, [](int, board::SolvedCell &cell) { cell.Letter = u'1'; });
    QCOMPARE(give(p, 0, u'b'), LetterOutcome::Replaced);
    QCOMPARE(p.CellAt(1).Letter, QChar(u'b'));
    QVERIFY(p.IsLetterInUse(u'b'));
}

QTEST_APPLESS_MAIN(PuzzleTest)
#include "tst_puzzle.moc"
