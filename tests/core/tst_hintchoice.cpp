// Which symbol a hint gives its letter to: the most certain of the symbols that
// show no letter, with a letter still free in the palette.
#include "board/HintChoice.h"
#include "board/Puzzle.h"

#include <QtTest>

namespace {

// "0 1 1 2": one cell per number, the number its symbol.
void appendCells(board::Puzzle &puzzle, const QString &symbols)
{
    for (const QString &s : symbols.split(u' ', Qt::SkipEmptyParts))
        puzzle.AppendCell(s.toInt(), false);
}

// "1a 2e": symbol 1 given "a" and symbol 2 given "e", as a palette click gives them.
void giveLetters(board::Puzzle &puzzle, const QString &given)
{
    for (const QString &g : given.split(u' ', Qt::SkipEmptyParts))
        QVERIFY(puzzle.GiveLetter(g.left(g.size() - 1).toInt(), g.back()).Done());
}

// "0e80 1a75": symbol 0 hinted "e" at 80 %, symbol 1 "a" at 75 %; "-" for no letter.
std::array<board::SymbolHint, board::SymbolCount> hintsOf(const QString &text)
{
    std::array<board::SymbolHint, board::SymbolCount> hints{};
    for (const QString &h : text.split(u' ', Qt::SkipEmptyParts)) {
        int digits = 0;
        while (h[digits].isDigit())
            ++digits;
        board::SymbolHint &hint = hints[size_t(h.left(digits).toInt())];
        hint.Letter = h[digits] == u'-' ? board::NoLetter : h[digits];
        hint.Confidence = h.mid(digits + 1).toFloat() / 100;
    }
    return hints;
}

} // namespace

class HintChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheMostCertainOpenSymbol_data();
    void choosesTheMostCertainOpenSymbol();
    void aSuggestedLetterOnTheBoardIsNotOpen();
};

void HintChoiceTest::choosesTheMostCertainOpenSymbol_data()
{
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("hints");
    QTest::addColumn<int>("chosen");
    QTest::newRow("the most certain wins") << "0 1 2 0" << "" << "0e50 1a90 2t70" << 1;
    QTest::newRow("a symbol with the user's letter is left out")
        << "0 1 2" << "1k" << "0e50 1a99 2t70" << 2;
    QTest::newRow("a letter another symbol holds is left out")
        << "0 1 2" << "2e" << "0e95 1a60" << 1;
    QTest::newRow("equal certainty: more cells first") << "0 1 1 2" << "" << "0e80 1a80 2t80" << 1;
    QTest::newRow("equal certainty and count: first on the board")
        << "2 0 1" << "" << "0e80 1a80 2t80" << 2;
    QTest::newRow("a hint without a letter is no hint") << "0 1" << "" << "0-99 1a10" << 1;
    QTest::newRow("a letter the palette lacks is no hint") << "0 1" << "" << "0í99 1a10" << 1;
    QTest::newRow("a symbol off the board is never chosen") << "0 1" << "" << "0e10 5a99" << 0;
    QTest::newRow("every symbol has a letter") << "0 1" << "0e 1a" << "0e90 1a90" << -1;
    QTest::newRow("no hints at all") << "0 1" << "" << "" << -1;
    QTest::newRow("no board") << "" << "" << "0e90" << -1;
}

void HintChoiceTest::choosesTheMostCertainOpenSymbol()
{
    QFETCH(QString, symbols);
    QFETCH(QString, given);
    QFETCH(QString, hints);
    QFETCH(int, chosen);
    board::Puzzle puzzle;
    puzzle.ResetBoard();
    appendCells(puzzle, symbols);
    giveLetters(puzzle, given);
    QCOMPARE(board::MostCertainOpenSymbol(puzzle, hintsOf(hints)), chosen);
}

// A hint given earlier shows its letter already: the next hint goes elsewhere.
void HintChoiceTest::aSuggestedLetterOnTheBoardIsNotOpen()
{
    board::Puzzle puzzle;
    puzzle.ResetBoard();
    appendCells(puzzle, "0 1 2");
    const auto hints = hintsOf("0e50 1a90 2t70");
    std::array<board::SymbolHint, board::SymbolCount> first{};
    first[1] = hints[1];
    QCOMPARE(puzzle.GiveSuggestedLetters(first), 1);
    QCOMPARE(board::MostCertainOpenSymbol(puzzle, hints), 2);
}

QTEST_APPLESS_MAIN(HintChoiceTest)
#include "tst_hintchoice.moc"
