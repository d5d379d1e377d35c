// The board's words: the word around a cell, its pattern for the word lists, and
// giving a whole word under the refusal rule.
#include "SessionSteps.h"
#include "board/Words.h"

#include <QtTest>

using board::LetterOutcome;
using board::NoLetter;

namespace {

// A board from a short text: one digit per cell, its symbol, and a blank before a
// cell for a word gap. "012 31 4" is three words of eight cells.
void place(board::Puzzle &p, const QString &cells)
{
    // Each character but a blank becomes one cell, so symbols run from 0 to 9 here. "012 31 4"
    // gives cells 0 to 5, with gaps before cells 3 and 5.
    p.ResetBoard();
    bool gap = false;
    for (const QChar c : cells) {
        if (c == u' ') {
            gap = true;
            continue;
        }
        p.AppendCell(c.digitValue(), gap);
        // The gap counts for one cell only; without this reset every later cell would start a word
        // of its own.
        gap = false;
    }
    int left = board::LeftMargin;
    p.LayoutCells(left, 0, board::DesignInnerWidth);
}

// Letters given before the check, as pairs of a symbol digit and a letter ("0e3k");
// an upper-case letter is given as a suggestion, a lower-case one by the user.
void give(board::Puzzle &p, const QString &letters)
{
    // One hint per symbol, all empty at first. Suggestions are collected here and given together
    // after the loop, so the user's letters are on the board before them, wherever they stand in
    // the text: "1E4T0a" gives a to symbol 0 first and then suggests e and t.
    std::array<board::SymbolHint, board::SymbolCount> hints{};
    bool anySuggested = false;
    for (int k = 0; k + 1 < letters.size(); k += 2) {
        const int symbol = letters[k].digitValue();
        const QChar letter = letters[k + 1];
        if (letter.isUpper()) {
            hints[size_t(symbol)].Letter = letter.toLower();
            anySuggested = true;
        } else {
            // A user's letter that is not accepted means the row itself is wrong, so it is
            // reported. QVERIFY returns from this helper, not from the test that called it.
            QVERIFY(p.GiveLetter(symbol, letter).Done());
        }
    }
    if (anySuggested)
        p.GiveSuggestedLetters(hints);
}

// Lists the symbols in ascending order, whatever their order on the board. Ten are enough, since
// place() makes each symbol from a single digit.
QString suggestedSymbols(const board::Puzzle &p)
{
    QString text;
    for (int s = 0; s < 10; ++s)
        if (p.IsSuggested(s))
            text += QString::number(s);
    return text;
}

} // namespace

class WordsTest : public QObject {
    Q_OBJECT
private slots:
    void wordAround_data();
    void wordAround();
    void pattern_data();
    void pattern();
    void fillWord_data();
    void fillWord();
    void firstCellOf_data();
    void firstCellOf();
};

// A span runs from First up to, but not including, End: cell 3 of "012 31 4" lies in the word 3 to
// 5, which is cells 3 and 4. A cell off the board gives the empty span 0 to 0.
void WordsTest::wordAround_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::newRow("the first cell of the board") << "012 31 4" << 0 << 0 << 3;
    QTest::newRow("the last cell of the first word") << "012 31 4" << 2 << 0 << 3;
    QTest::newRow("a middle word, from its gap cell") << "012 31 4" << 3 << 3 << 5;
    QTest::newRow("a middle word, from its last cell") << "012 31 4" << 4 << 3 << 5;
    QTest::newRow("a one-cell word at the end") << "012 31 4" << 5 << 5 << 6;
    QTest::newRow("a board of one word") << "0123" << 2 << 0 << 4;
    // The leading gap does not make an empty word in front; the first word still starts at cell 0.
    QTest::newRow("a gap before the first cell") << " 01 2" << 1 << 0 << 2;
    QTest::newRow("before the board") << "012 31 4" << -1 << 0 << 0;
    // This board has six cells, so 6 is the first index past it.
    QTest::newRow("past the board") << "012 31 4" << 6 << 0 << 0;
}

void WordsTest::wordAround()
{
    QFETCH(QString, cells);
    QFETCH(int, cell);
    QFETCH(int, first);
    QFETCH(int, end);
    board::Puzzle p;
    place(p, cells);
    const board::WordSpan word = board::WordAround(p, cell);
    QCOMPARE(word.First, first);
    QCOMPARE(word.End, end);
}

// Known holds the user's letters inside the word, Taken the user's letters on symbols that do not
// occur in it, and Open tells whether a cell of the word still lacks a user's letter.
void WordsTest::pattern_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QList<int>>("symbols");
    QTest::addColumn<QString>("known");   // one character a cell, "-" for none
    QTest::addColumn<QString>("taken");
    QTest::addColumn<bool>("open");
    QTest::newRow("a word without letters") << "012 31" << "" << 1 << QList<int>{0, 1, 2} << "---"
                                            << "" << true;
    // Symbol 1 lies in the word and shows its e. Symbols 3 and 4 lie outside, so their k and a
    // cannot be used for the blanks.
    QTest::newRow("the user's letters inside and out")
        << "012 31 4" << "1e3k4a" << 0 << QList<int>{0, 1, 2} << "-e-" << "ka" << true;
    // Symbol 1 also stands in the first word, but as it is part of this one too, its e is known
    // and not taken.
    QTest::newRow("a letter of a symbol also in the word is not taken")
        << "012 31" << "1e3k" << 4 << QList<int>{3, 1} << "ke" << "" << false;
    // The suggested e lies inside the word and the suggested t outside it, and both are passed
    // over: the cell of symbol 1 stays "-" and nothing is taken.
    QTest::newRow("a suggested letter neither narrows nor takes")
        << "012 31 4" << "1E4T0a" << 0 << QList<int>{0, 1, 2} << "a--" << "" << true;
    QTest::newRow("a word the user has solved") << "01 2" << "0a1b2c" << 1 << QList<int>{0, 1}
                                                << "ab" << "c" << false;
    QTest::newRow("a cell past the board") << "01 2" << "0a" << 5 << QList<int>{} << "" << ""
                                           << false;
}

void WordsTest::pattern()
{
    QFETCH(QString, cells);
    QFETCH(QString, letters);
    QFETCH(int, cell);
    QFETCH(QList<int>, symbols);
    QFETCH(QString, known);
    QFETCH(QString, taken);
    QFETCH(bool, open);
    board::Puzzle p;
    place(p, cells);
    give(p, letters);
    const board::WordPattern word = board::PatternOfWord(p, cell);
    QCOMPARE(QList<int>(word.Symbols.begin(), word.Symbols.end()), symbols);
    // Built from pointer and length, so a cell without a letter keeps its own character and the
    // text has one for each cell.
    QCOMPARE(QString(word.Known.data(), qsizetype(word.Known.size())), known);
    QCOMPARE(word.Taken, taken);
    QCOMPARE(word.Open, open);
}

// A fill is all or nothing. Ignored means the word cannot fit the cells at all, Refused that a
// symbol outside the word holds one of its letters, and Given that the word now stands there as
// the user's.
void WordsTest::fillWord_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("letters");   // given before, as in pattern()
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("clash");
    QTest::addColumn<QString>("board");       // DescribeBoard after the fill
    QTest::addColumn<QString>("suggested");   // symbols still suggested afterwards

    // The column is an int, so the outcomes are converted here and again in fillWord().
    const int given = int(LetterOutcome::Given);
    const int refused = int(LetterOutcome::Refused);
    const int ignored = int(LetterOutcome::Ignored);
    // Symbol 1 is also at cell 4, so the e of "kez" appears in the second word too.
    QTest::newRow("an empty word takes every letter, on every cell of its symbols")
        << "012 31" << "" << 0 << "kez" << given << true << "" << "kez -e" << "";
    QTest::newRow("a word of another length gives nothing")
        << "012 31" << "" << 0 << "ke" << ignored << false << "" << "--- --" << "";
    QTest::newRow("a letter the palette lacks gives nothing")
        << "012 31" << "" << 0 << "k1z" << ignored << false << "" << "--- --" << "";
    QTest::newRow("an accented letter the contest folds gives nothing")
        << "012 31" << "" << 0 << "k\u00edz" << ignored << false << "" << "--- --" << "";
    // Symbol 0 stands at places 0 and 2 of the word, which ask for k and z.
    QTest::newRow("one symbol asked for two letters gives nothing")
        << "0102" << "" << 0 << "keza" << ignored << false << "" << "----" << "";
    QTest::newRow("two symbols asked for one letter give nothing, not half the word")
        << "012" << "" << 0 << "kek" << ignored << false << "" << "---" << "";
    QTest::newRow("a letter a symbol outside the word holds is refused")
        << "012 34" << "3e" << 0 << "kez" << refused << false << "e" << "--- e-" << "";
    // Both k and e are held outside. The e comes first on the board, but k comes first in the
    // word, and that is the one named.
    QTest::newRow("the first clashing letter is named")
        << "012 34" << "3e4k" << 0 << "kez" << refused << false << "k" << "--- ek" << "";
    // Symbol 1 holds the b that symbol 0 is to get. Giving the letters one by one would run into
    // the refusal rule, so letters held within the word must not count as clashes.
    QTest::newRow("letters swap between the word's own symbols")
        << "01 2" << "0a1b" << 0 << "ba" << given << true << "" << "ba -" << "";
    QTest::newRow("a letter replaced inside the word")
        << "012" << "1o" << 0 << "kez" << given << true << "" << "kez" << "";
    // Given with Changed false: the word fits, but there was nothing to do.
    QTest::newRow("a word already the user's changes nothing")
        << "01 2" << "0a1b" << 0 << "ab" << given << false << "" << "ab -" << "";
    // The letters on the board stay the same, yet Changed is true, because symbols 0 and 1 pass
    // from suggested to the user's. Symbol 2 lies outside and stays suggested.
    QTest::newRow("the suggested letters chosen become the user's")
        << "01 2" << "0A1B2C" << 1 << "ab" << given << true << "" << "ab c" << "2";
    QTest::newRow("a suggested letter the word replaces")
        << "01 2" << "0A1B" << 0 << "ak" << given << true << "" << "ak -" << "";
    QTest::newRow("a suggested letter outside the word holds its letter all the same")
        << "01 2" << "2K" << 0 << "ka" << refused << false << "k" << "-- k" << "2";
}

void WordsTest::fillWord()
{
    QFETCH(QString, cells);
    QFETCH(QString, letters);
    QFETCH(int, cell);
    QFETCH(QString, word);
    QFETCH(int, outcome);
    QFETCH(bool, changed);
    QFETCH(QString, clash);
    QFETCH(QString, board);
    QFETCH(QString, suggested);
    board::Puzzle p;
    place(p, cells);
    give(p, letters);
    // A full copy taken before the fill, for the check that a fill reporting no change has left
    // nothing altered.
    const board::Puzzle before = p;
    const board::WordFill fill = board::FillWord(p, board::WordAround(p, cell), word);
    QCOMPARE(int(fill.Outcome), outcome);
    QCOMPARE(fill.Changed, changed);
    // A null QChar would make a string of one null character, which does not equal the empty text
    // in the table, so it is turned into an empty string first.
    QCOMPARE(fill.Clash.isNull() ? QString() : QString(fill.Clash), clash);
    QCOMPARE(testsupport::DescribeBoard(p), board);
    QCOMPARE(suggestedSymbols(p), suggested);
    if (!changed)
        QCOMPARE(testsupport::BoardDifference(p, before), QString());
    // Every letter in use belongs to a cell of the board, and every cell's letter is in use.
    for (const board::PaletteLetter &l : board::Palette()) {
        // Compared for the whole palette, so a letter replaced by the fill but still marked as in
        // use is found, and so is a new one not marked.
        bool onBoard = false;
        for (int i = 0; i < p.CellCount(); ++i)
            onBoard = onBoard || p.CellAt(i).Letter == l.Letter;
        QCOMPARE(p.IsLetterInUse(l.Letter), onBoard);
    }
}

// Cell 0 is a real answer, so "not found" has to be -1. Symbol -1 is looked up without harm and
// gives -1 as well.
void WordsTest::firstCellOf_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("first");
    QTest::newRow("on cell 0") << "012 30" << 0 << 0;
    QTest::newRow("later and again") << "012 31" << 1 << 1;
    QTest::newRow("only in the last word") << "012 34" << 4 << 4;
    QTest::newRow("not on the board") << "012" << 7 << -1;
    QTest::newRow("no symbol") << "012" << -1 << -1;
}

void WordsTest::firstCellOf()
{
    QFETCH(QString, cells);
    QFETCH(int, symbol);
    QFETCH(int, first);
    board::Puzzle p;
    place(p, cells);
    QCOMPARE(p.FirstCellOf(symbol), first);
}

// Creates a core application without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(WordsTest)
#include "tst_words.moc"
