/*
 * Checks what a player is told about a board: how often each symbol occurs and which letter it
 * has, the progress line, the board as plain text, and whether an alternative letter is offered. A
 * table row holds a list of symbols and a list of text steps. BoardScript loads the symbols into a
 * Puzzle it holds by reference and plays the steps on it, and the test then reads the finished
 * Puzzle through OverviewOf or BoardText. Import has to come before the steps, because they name
 * cells by their index on the board. The alternatives test needs no board and fills a SymbolEntry
 * by hand.
 */
#include "board/BoardText.h"
#include "board/SymbolOverview.h"
#include "files/SolutionSearch.h"
#include "files/Win1250.h"
#include "files/WorkFile.h"

#include <QtTest>

// Drives a board through the same puzzle operations the window's handlers call,
// from steps written as text:
//   "give C L"  right press on cell C, then a click on palette letter L
//   "pass C"    right press on cell C, then the password button
//   "gap C"     left double click on cell C
//   "fill T"    a search fill with the solution line T (the rest of the step)
//   "load K"    the board emptied and loaded from the work file content K
class BoardScript {
public:
    // Keeps a reference, so the puzzle must outlive the script; the tests declare the puzzle first
    // for that reason.
    explicit BoardScript(board::Puzzle &puzzle) : p(puzzle) {}

    void Import(const QList<int> &symbols)
    {
        // Emptied first, so a second import does not append to the cells of the one before.
        p.ResetBoard();
        for (int s : symbols)
            p.AppendCell(s, false);
        layout();
    }

    bool Run(const QString &step)
    {
        // Splitting at the first blank alone leaves the blanks of the argument in place: "fill ez
        // e ket" gives the verb "fill" and the line "ez e ket", whose blanks are the word gaps.
        const QString verb = step.section(u' ', 0, 0);
        const QString rest = step.section(u' ', 1);
        if (verb == "give") {
            const int cell = rest.section(u' ', 0, 0).toInt();
            const QChar letter = rest.section(u' ', 1, 1).at(0);
            // A letter without a place on the palette cannot be clicked, so the step reports
            // failure and the board is not touched.
            if (board::PalettePlaceOfLetter(letter) < 0)
                return false;
            // The click names a cell, but the letter goes to that cell's symbol. A cell off the
            // board is passed over and the outcome of GiveLetter is not looked at, so Run returns
            // true in both cases, also for a refused letter.
            if (p.OnBoard(cell))
                p.GiveLetter(p.CellAt(cell).Symbol, letter);
        } else if (verb == "pass") {
            p.TogglePassword(rest.toInt());
        } else if (verb == "gap") {
            p.ToggleGap(rest.toInt());
        } else if (verb == "fill") {
            // The line puts letters and gaps on the board first; the password code and the layout
            // are then brought up to date from the finished cells.
            files::FillFromSolutionLine(p, rest);
            p.UpdatePasswordCode();
            layout();
        } else if (verb == "load") {
            QByteArray bytes;
            // ParseWorkFile takes the bytes of a file, so the step's text is encoded first. A
            // character that cannot be encoded fails the step.
            if (!files::EncodeWin1250(rest, bytes))
                return false;
            // Parsed before the reset, so content with an error leaves the old board standing.
            const files::WorkFileResult read = files::ParseWorkFile(bytes);
            if (read.Error != files::WorkFileError::None)
                return false;
            p.ResetBoard();
            for (const board::Cell &cell : read.Cells)
                p.AppendCell(cell.Symbol, cell.GapBefore, cell.Letter);
            layout();
        } else {
            return false;
        }
        return true;
    }

private:
    void layout()
    {
        // AppendCell is given no position, so the whole board is laid out after its last cell is
        // in.
        int left = board::LeftMargin;
        p.LayoutCells(left, 0, board::DesignInnerWidth);
    }
    board::Puzzle &p;
};

namespace {

// "symbol count letter first" for each entry, in the overview's order.
QStringList describe(const board::SymbolOverview &o)
{
    QStringList lines;
    for (const board::SymbolEntry &e : o.Entries)
        lines << QStringLiteral("%1 %2 %3 %4").arg(e.Symbol).arg(e.Count).arg(e.Letter).arg(e.FirstCell);
    return lines;
}

} // namespace

class TestSymbolOverview : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row. The two names must stay in step, as must the column names and types with those
    // in QFETCH.
    void countsAfterEachKindOfChange_data();
    void countsAfterEachKindOfChange();
    void emptyBoardHasNoEntries();
    void boardText_data();
    void boardText();
    void alternativesOffered_data();
    void alternativesOffered();
};

void TestSymbolOverview::countsAfterEachKindOfChange_data()
{
    QTest::addColumn<QList<int>>("symbols");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("status");

    // Symbol 5 three times, 7 twice, 9 once: most frequent first.
    const QList<int> board{5, 7, 5, 9, 7, 5};
    // "5 3 - 0" reads: symbol 5, three cells, no letter yet, first seen at cell 0. The status
    // counts solved symbols against distinct ones, not cells.
    QTest::newRow("imported, nothing given")
        << board << QStringList{} << QStringList{"5 3 - 0", "7 2 - 1", "9 1 - 3"} << "0 / 3 jel";
    QTest::newRow("a letter given reaches every cell of the symbol")
        << board << QStringList{"give 2 e"} << QStringList{"5 3 e 0", "7 2 - 1", "9 1 - 3"}
        << "1 / 3 jel";
    // Cells 4 and 1 both hold symbol 7, so the second click replaces "a" with "o" for the same
    // symbol.
    QTest::newRow("a letter replaced")
        << board << QStringList{"give 4 a", "give 1 o"}
        << QStringList{"5 3 - 0", "7 2 o 1", "9 1 - 3"} << "1 / 3 jel";
    QTest::newRow("a letter taken off by clicking it again")
        << board << QStringList{"give 3 k", "give 3 k"}
        << QStringList{"5 3 - 0", "7 2 - 1", "9 1 - 3"} << "0 / 3 jel";
    // Symbol 5 already holds "e", so symbol 7 at cell 1 may not have it as well.
    QTest::newRow("a refused letter changes no count")
        << board << QStringList{"give 0 e", "give 1 e"}
        << QStringList{"5 3 e 0", "7 2 - 1", "9 1 - 3"} << "1 / 3 jel";
    QTest::newRow("every symbol lettered")
        << board << QStringList{"give 0 e", "give 1 z", "give 3 t"}
        << QStringList{"5 3 e 0", "7 2 z 1", "9 1 t 3"} << "Kész: minden jel megfejtve";
    QTest::newRow("a word gap changes no count")
        << board << QStringList{"give 0 e", "gap 3"}
        << QStringList{"5 3 e 0", "7 2 - 1", "9 1 - 3"} << "1 / 3 jel";
    QTest::newRow("a password mark on an unsolved cell keeps it unsolved")
        << board << QStringList{"pass 3"} << QStringList{"5 3 - 0", "7 2 - 1", "9 1 - 3"}
        << "0 / 3 jel";
    QTest::newRow("a password mark on a lettered cell keeps its letter")
        << board << QStringList{"give 3 t", "pass 3"}
        << QStringList{"5 3 - 0", "7 2 - 1", "9 1 t 3"} << "1 / 3 jel";
    // The fill works cell by cell: "ezeket" puts z on cell 1 and e on cell 4, both symbol 7. The
    // entry shows z, from the first cell, and the symbol counts as solved because none of its
    // cells is blank.
    QTest::newRow("a search fill letters every symbol")
        << board << QStringList{"fill ezeket"} << QStringList{"5 3 e 0", "7 2 z 1", "9 1 k 3"}
        << "Kész: minden jel megfejtve";
    // A symbol with a blank cell left is not solved yet, whatever its other cells show.
    QTest::newRow("a shorter search line letters only the cells it reaches")
        << board << QStringList{"fill ez"} << QStringList{"5 3 e 0", "7 2 z 1", "9 1 - 3"}
        << "0 / 3 jel";
    // Five letters reach cells 0 to 4. Symbols 7 and 9 are fully lettered, while symbol 5 still
    // has cell 5 blank, hence 2 of 3.
    QTest::newRow("every symbol has a letter, one of its cells is still blank")
        << board << QStringList{"fill ezekz"} << QStringList{"5 3 e 0", "7 2 z 1", "9 1 k 3"}
        << "2 / 3 jel";
    // The file holds symbol 3 with a, then b, then no letter, and symbol 4 without one. Both have
    // a blank cell, so neither is solved, and the "e" given earlier is gone.
    QTest::newRow("a load replaces the whole board")
        << board << QStringList{"give 0 e", "load <a3><-4>< b3><-3>"}
        << QStringList{"3 3 a 0", "4 1 - 1"} << "0 / 2 jel";
    // All three symbols occur twice, so the order is that of cells 0, 1 and 2 and not that of the
    // symbol numbers.
    QTest::newRow("ties keep the order of first appearance")
        << QList<int>{31, 0, 12, 0, 31, 12} << QStringList{"give 5 á"}
        << QStringList{"31 2 - 0", "0 2 - 1", "12 2 á 2"} << "1 / 3 jel";
    QTest::newRow("a symbol whose first cell is cell 0")
        << QList<int>{4, 4, 4} << QStringList{"give 2 ,"} << QStringList{"4 3 , 0"}
        << "Kész: minden jel megfejtve";
}

void TestSymbolOverview::countsAfterEachKindOfChange()
{
    QFETCH(QList<int>, symbols);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, entries);
    QFETCH(QString, status);

    board::Puzzle puzzle;
    BoardScript script(puzzle);
    script.Import(symbols);
    for (const QString &step : steps)
        QVERIFY2(script.Run(step), qPrintable(step));
    const board::SymbolOverview overview = board::OverviewOf(puzzle);
    QCOMPARE(describe(overview), entries);
    QCOMPARE(overview.StatusText(), status);
    QCOMPARE(overview.Distinct(), entries.size());
    // The entries account for every cell of the board.
    int cells = 0;
    // The counts must add up to the board, 3 + 2 + 1 = 6 for the usual one, so a cell missed or
    // counted twice shows up here.
    for (const board::SymbolEntry &e : overview.Entries)
        cells += e.Count;
    QCOMPARE(cells, puzzle.CellCount());
}

// The board is filled and lettered before the reset, so anything left over from it would show.
// With no symbols at all, "every symbol solved" must not hold: the board is not complete and the
// status stays a count.
void TestSymbolOverview::emptyBoardHasNoEntries()
{
    board::Puzzle puzzle;
    BoardScript script(puzzle);
    script.Import({3, 3, 8});
    script.Run("give 0 a");
    puzzle.ResetBoard();
    const board::SymbolOverview overview = board::OverviewOf(puzzle);
    QVERIFY(overview.Entries.empty());
    QVERIFY(!overview.Complete());
    QCOMPARE(overview.StatusText(), QStringLiteral("0 / 0 jel"));
}

void TestSymbolOverview::boardText_data()
{
    QTest::addColumn<QList<int>>("symbols");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");

    const QList<int> board{5, 7, 5, 9, 7, 5};
    QTest::newRow("nothing given") << board << QStringList{} << "------";
    QTest::newRow("one symbol given") << board << QStringList{"give 0 e"} << "e-e--e";
    // A gap belongs before the named cell: "gap 2" and "gap 4" split the six cells into "e-", "e-"
    // and "-e".
    QTest::newRow("word gaps as single blanks")
        << board << QStringList{"give 0 e", "gap 2", "gap 4"} << "e- e- -e";
    QTest::newRow("a gap taken away again")
        << board << QStringList{"gap 2", "gap 2"} << "------";
    QTest::newRow("a password cell reads as its letter")
        << board << QStringList{"give 3 k", "pass 3", "pass 0"} << "---k--";
    QTest::newRow("a search fill with its gaps")
        << board << QStringList{"fill ez e ket"} << "ez e ket";
    // The gap before the first cell gives no leading blank in the text, while the one before the
    // third cell does.
    QTest::newRow("a load with a gap before its first cell")
        << board << QStringList{"load < a3><-4>< b3>"} << "a- b";
    QTest::newRow("accented letters and punctuation, a letter without a label refused")
        << QList<int>{1, 2, 3} << QStringList{"give 0 ö", "give 1 .", "give 2 ű"} << "ö.-";
}

void TestSymbolOverview::boardText()
{
    QFETCH(QList<int>, symbols);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);

    board::Puzzle puzzle;
    BoardScript script(puzzle);
    script.Import(symbols);
    // The result of Run is not checked here, so a row may contain a step that is refused and still
    // compare the text afterwards.
    for (const QString &step : steps)
        script.Run(step);
    QCOMPARE(board::BoardText(puzzle), text);
}

// An alternative is offered when the letter was suggested, the alternative is a real letter and
// its chance rounds to at least 1 %: 0.005 is 0.5 % and rounds up, 0.0049 is 0.49 % and rounds to
// 0.
void TestSymbolOverview::alternativesOffered_data()
{
    QTest::addColumn<bool>("suggested");
    QTest::addColumn<QChar>("alternative");
    QTest::addColumn<float>("chance");
    QTest::addColumn<bool>("offered");
    QTest::newRow("a real chance") << true << QChar(u'o') << 0.12f << true;
    QTest::newRow("just rounds to 1 %") << true << QChar(u'o') << 0.005f << true;
    QTest::newRow("rounds to 0 %") << true << QChar(u'o') << 0.0049f << false;
    QTest::newRow("no chance at all") << true << QChar(u'o') << 0.0f << false;
    QTest::newRow("no alternative letter") << true << board::NoLetter << 0.3f << false;
    QTest::newRow("the user's own letter has none") << false << QChar(u'o') << 0.3f << false;
}

void TestSymbolOverview::alternativesOffered()
{
    QFETCH(bool, suggested);
    QFETCH(QChar, alternative);
    QFETCH(float, chance);
    QFETCH(bool, offered);
    board::SymbolEntry entry;
    entry.Suggested = suggested;
    entry.Hint.Alternatives = {alternative, QChar(u'a')};
    entry.Hint.AlternativeConfidence = {chance, 0.2f};
    QCOMPARE(board::ShowsAlternative(entry, 0), offered);
    // Two alternatives are filled in, at places 0 and 1, so place 2 must be turned down whatever
    // the row says.
    QVERIFY(!board::ShowsAlternative(entry, 2));
}

// No application object is created, so the tests here cannot rely on one. The .moc include below
// is needed because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestSymbolOverview)
#include "tst_symboloverview.moc"
