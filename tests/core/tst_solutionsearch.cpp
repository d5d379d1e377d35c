/*
 * Checks how stored solution lines are found for a cipher and written onto the board.
 * BuildRepeatPattern reduces a board to the places where its first symbol recurs,
 * MatchSolutionLine holds a line against that pattern, and FindFittingLine walks the store for the
 * first line that fits. Given the board as well, FindFittingLine also passes over lines whose
 * letters contradict the cipher. FillFromSolutionLine then copies letters, gaps and password marks
 * into the cells. Places in a pattern count from 1, while cells on the board count from 0.
 */
#include "files/SolutionSearch.h"
#include "files/Win1250.h"

#include "BoardSetup.h"
#include "TestFiles.h"

#include <QtTest>

using files::RepeatPattern;

namespace {

// Symbols standing for the letters of the worked board a f a a l a t t.
constexpr int A = 5, F = 9, L = 0, T = 17;
// The first symbol recurs in cells 2, 3 and 5, which are places 3, 4 and 6 in a pattern.
const std::vector<int> workedBoard = {A, F, A, A, L, A, T, T};

} // namespace

class TestSolutionSearch : public QObject {
    Q_OBJECT

private slots:
    void buildsRepeatPattern_data();
    void buildsRepeatPattern();
    void matchesLines_data();
    void matchesLines();
    void findsFirstFittingLine_data();
    void findsFirstFittingLine();
    void passesOverLinesThatContradictTheCipher_data();
    void passesOverLinesThatContradictTheCipher();
    void findsLinesWithAMaskedFirstCell_data();
    void findsLinesWithAMaskedFirstCell();
    void fillsWorkedExample();
    void fillKeepsWhatTheBoardHas();
    void fillStopsAtLastCell_data();
    void fillStopsAtLastCell();
};

void TestSolutionSearch::buildsRepeatPattern_data()
{
    QTest::addColumn<std::vector<int>>("symbols");
    QTest::addColumn<RepeatPattern>("pattern");

    // A pattern begins with the number of recurrences, followed by their places. Without any it is
    // the single entry 0, for an empty board too.
    QTest::newRow("no cells") << std::vector<int>{} << RepeatPattern{0};
    QTest::newRow("first symbol does not recur") << std::vector<int>{3, 1, 2} << RepeatPattern{0};
    // Three recurrences, at places 3, 4 and 6. The first 3 is the count and the second is a place.
    QTest::newRow("worked board") << workedBoard << RepeatPattern{3, 3, 4, 6};
    // Symbol 0 is an ordinary symbol here and must not be mistaken for an unset value.
    QTest::newRow("symbol 0 recurs at the end") << std::vector<int>{0, 1, 0} << RepeatPattern{1, 3};
}

void TestSolutionSearch::buildsRepeatPattern()
{
    QFETCH(std::vector<int>, symbols);
    QFETCH(RepeatPattern, pattern);

    board::Puzzle puzzle;
    testsupport::AppendSymbols(puzzle, symbols);
    QCOMPARE(files::BuildRepeatPattern(puzzle), pattern);
}

void TestSolutionSearch::matchesLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<RepeatPattern>("pattern");
    QTest::addColumn<bool>("fits");

    const RepeatPattern worked{3, 3, 4, 6};
    // Blanks are not counted: the letters are a f a a l a t t, and the key a recurs at 3, 4 and 6,
    // just as the pattern says.
    QTest::newRow("all recurrences") << "a fa alatt" << worked << true;
    QTest::newRow("password cell hides one") << "a f_ alatt" << worked << true;
    // The a recurs at place 4, which is in the pattern. That place 3 holds an m does not matter: a
    // missing recurrence is allowed, one at a wrong place is not.
    QTest::newRow("shorter line") << "alma" << worked << true;
    // The last a is at place 9, which the pattern does not list.
    QTest::newRow("a recurrence the pattern lacks") << "a fa alatt a" << worked << false;
    // The a recurs at 3, 6 and 8, and the 8 rules the line out.
    QTest::newRow("recurrences out of place") << "alatt a fa" << worked << false;
    // At least one recurrence is needed, so a line that merely avoids wrong places does not fit.
    QTest::newRow("no recurrence") << "a kert" << worked << false;
    QTest::newRow("empty line") << QString() << worked << false;
    QTest::newRow("case matters") << "A fa alatt" << worked << false;
    QTest::newRow("pattern without recurrence") << "aa" << RepeatPattern{0} << false;
    // The underscore recurs at place 3, which is allowed; in the next row it recurs at 5, which is
    // not.
    QTest::newRow("underscore as key") << "_ f_ alatt" << worked << true;
    QTest::newRow("underscore key out of place") << "_ fa a_att" << worked << false;
    // When the key is itself a blank, blanks do take places, and the second one is at place 3.
    QTest::newRow("space as key, counted at the spaces") << " a f" << RepeatPattern{1, 3} << true;
    QTest::newRow("space as key, out of place") << " a f" << RepeatPattern{1, 2} << false;
    // The line is converted to Windows-1250 first, where ő is one byte, so places count letters.
    // Here it recurs at 4, in the next row at 2.
    QTest::newRow("accented key") << QStringLiteral("őzző") << RepeatPattern{2, 2, 3} << false;
    QTest::newRow("accented key in place") << QStringLiteral("ő ő") << RepeatPattern{2, 2, 3} << true;
    QTest::newRow("recurrence at the last pattern position") << "abcdea" << RepeatPattern{2, 2, 6} << true;
    QTest::newRow("recurrence past the last pattern position") << "abcdefa" << RepeatPattern{2, 2, 6} << false;
}

void TestSolutionSearch::matchesLines()
{
    QFETCH(QString, line);
    QFETCH(RepeatPattern, pattern);
    QFETCH(bool, fits);

    QCOMPARE(files::MatchSolutionLine(testsupport::Win1250(line), pattern), fits);
}

void TestSolutionSearch::findsFirstFittingLine_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<RepeatPattern>("pattern");
    QTest::addColumn<QByteArray>("fitting");   // empty: none

    const RepeatPattern worked{3, 3, 4, 6};
    QTest::newRow("empty store") << QByteArray() << worked << QByteArray();
    QTest::newRow("nothing fits") << QByteArray("a kert\r\nalatt a fa\r\n") << worked << QByteArray();
    // The first fit wins, not the fullest: "alma" has one matching recurrence and stands before
    // the complete line.
    QTest::newRow("first of several that fit")
        << QByteArray("a kert\r\nalma\r\na fa alatt\r\n") << worked << QByteArray("alma");
    QTest::newRow("last line without end") << QByteArray("a kert\r\na f_ alatt") << worked << QByteArray("a f_ alatt");
    // Without LF counting as a line end, the whole store would be one line that fits nothing.
    QTest::newRow("a store of LF lines") << QByteArray("a kert\na f_ alatt\nalma\n") << worked
                                         << QByteArray("a f_ alatt");
    QTest::newRow("a store of CR lines") << QByteArray("a kert\ra f_ alatt\r") << worked
                                         << QByteArray("a f_ alatt");
    QTest::newRow("no recurrence in the cipher") << QByteArray("alma\r\n") << RepeatPattern{0} << QByteArray();
}

void TestSolutionSearch::findsFirstFittingLine()
{
    QFETCH(QByteArray, store);
    QFETCH(RepeatPattern, pattern);
    QFETCH(QByteArray, fitting);

    // The view owns no bytes, so store has to outlive found.
    const std::optional<QByteArrayView> found = files::FindFittingLine(store, pattern);
    QCOMPARE(found.has_value(), !fitting.isEmpty());
    if (found)
        QCOMPARE(found->toByteArray(), fitting);
}

// The worked board's cipher is A F A A L A T T. Every line below fits its repeat
// pattern; only the cells a line gives a letter to are held against the cipher.
void TestSolutionSearch::passesOverLinesThatContradictTheCipher_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QByteArray>("fitting");   // empty: none

    QTest::newRow("a line that agrees") << QByteArray("a f_ alatt\r\n") << QByteArray("a f_ alatt");
    // Place 6 has the o, but its symbol already has a from places 1, 3 and 4.
    QTest::newRow("one symbol, two letters") << QByteArray("a fa alot\r\n") << QByteArray();
    // The f stands at place 2 for symbol F and at places 7 and 8 for symbol T.
    QTest::newRow("one letter, two symbols") << QByteArray("a fa alaff\r\n") << QByteArray();
    QTest::newRow("the contradicting line is passed over for the next")
        << QByteArray("a fa alot\r\na kert\r\na fa alatt\r\n") << QByteArray("a fa alatt");
    // The underscores cover places 2 and 3, which are symbols F and A. Read as a letter, "_" would
    // belong to two symbols and the line would be refused.
    QTest::newRow("password cells of two symbols give no letter")
        << QByteArray("a __ alatt\r\n") << QByteArray("a __ alatt");
    QTest::newRow("a password cell hides the symbol's other letter")
        << QByteArray("a fa al_tt\r\n") << QByteArray("a fa al_tt");
    // The last l is at place 9 of an eight-cell board, so it is not compared with any symbol.
    QTest::newRow("a letter past the last cell gives none")
        << QByteArray("a fa alattl\r\n") << QByteArray("a fa alattl");
    QTest::newRow("a shorter line is held against the cells it reaches")
        << QByteArray("a fa al\r\n") << QByteArray("a fa al");
}

void TestSolutionSearch::passesOverLinesThatContradictTheCipher()
{
    QFETCH(QByteArray, store);
    QFETCH(QByteArray, fitting);
    board::Puzzle puzzle;
    testsupport::AppendSymbols(puzzle, workedBoard);
    const RepeatPattern pattern = files::BuildRepeatPattern(puzzle);
    const std::optional<QByteArrayView> found = files::FindFittingLine(store, pattern, puzzle);
    QCOMPARE(found.has_value(), !fitting.isEmpty());
    if (found)
        QCOMPARE(found->toByteArray(), fitting);
    // The fit rule alone takes each of these lines.
    QVERIFY(files::FindFittingLine(store, pattern).has_value());
}

// A line stored from a board whose first cells were password cells begins with
// "_": its key is its first letter, held against that cell's symbol.
void TestSolutionSearch::findsLinesWithAMaskedFirstCell_data()
{
    QTest::addColumn<std::vector<int>>("symbols");
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QByteArray>("fitting");   // empty: none

    // The key is the a at place 3, a cell with symbol A. It recurs at 4 and 6, also cells of A.
    QTest::newRow("first two cells masked, found by the a of cell 3")
        << workedBoard << QByteArray("_ _a alatt\r\n") << QByteArray("_ _a alatt");
    // The final a is at place 8, a cell with symbol T.
    QTest::newRow("its letter recurs where the cipher's symbol does not")
        << workedBoard << QByteArray("_ _a alata\r\n") << QByteArray();
    // The a agrees with the cipher, but the l stands at place 5 for symbol L and at place 8 for T.
    QTest::newRow("it fits but gives one letter to two symbols")
        << workedBoard << QByteArray("_ _a alatl\r\n") << QByteArray();
    // Without a letter there is no key, so the line cannot fit.
    QTest::newRow("nothing but password cells")
        << workedBoard << QByteArray("_ __ _____\r\n") << QByteArray();
    // The second line is masked too, but its key is the f at place 2, which does not recur. The
    // third line is therefore the first that fits, ahead of the unmasked one.
    QTest::newRow("the first fitting line, masked or not, in file order")
        << workedBoard << QByteArray("a kert\r\n_ fa alatt\r\n_ _a alatt\r\na fa alatt\r\n")
        << QByteArray("_ _a alatt");
    // The cipher's first symbol does not recur: only a masked line can fit.
    QTest::newRow("first symbol alone, a later one recurs")
        << std::vector<int>{A, F, L, F, T} << QByteArray("_fl_t\r\n_flft\r\n")
        << QByteArray("_flft");
}

void TestSolutionSearch::findsLinesWithAMaskedFirstCell()
{
    QFETCH(std::vector<int>, symbols);
    QFETCH(QByteArray, store);
    QFETCH(QByteArray, fitting);
    board::Puzzle puzzle;
    testsupport::AppendSymbols(puzzle, symbols);
    const RepeatPattern pattern = files::BuildRepeatPattern(puzzle);
    const std::optional<QByteArrayView> found = files::FindFittingLine(store, pattern, puzzle);
    QCOMPARE(found.has_value(), !fitting.isEmpty());
    if (found)
        QCOMPARE(found->toByteArray(), fitting);
}

void TestSolutionSearch::fillsWorkedExample()
{
    board::Puzzle puzzle;
    testsupport::AppendSymbols(puzzle, workedBoard);
    files::FillFromSolutionLine(puzzle, "a f_ alatt");

    QCOMPARE(puzzle.CellCount(), 8);
    // The masked cell 2 gets no letter: the line does not tell what it was.
    const QString letters = "af-alatt";
    // A blank in the line becomes the gap of the cell after it, here cells 1 and 3.
    const QList<bool> gaps{false, true, false, true, false, false, false, false};
    for (int c = 0; c < 8; ++c) {
        QCOMPARE(puzzle.CellAt(c).Letter, letters[c]);
        QCOMPARE(puzzle.CellAt(c).GapBefore, gaps[c]);
        QCOMPARE(puzzle.CellAt(c).InPassword, c == 2);
        QCOMPARE(puzzle.CellAt(c).Symbol, workedBoard[size_t(c)]);
    }
    // The table uses 0 for no entry, so a symbol first lettered in cell 0 still counts as open.
    // For A, cell 0 leaves 0, cell 2 is masked and has no letter, and cell 3 is the first to be
    // entered, giving 3.
    for (int s = 0; s < board::SymbolCount; ++s) {
        const int expected = s == A ? 3 : s == F ? 1 : s == L ? 4 : s == T ? 6 : 0;
        QCOMPARE(puzzle.FirstCellOfSymbol()[size_t(s)], expected);
    }
}

void TestSolutionSearch::fillKeepsWhatTheBoardHas()
{
    board::Puzzle puzzle;
    testsupport::AppendSymbols(puzzle, workedBoard);
    // Cell 0 has a password mark, cell 6 an x, and cell 7 a gap, a y and a mark. These are the
    // things the fill must leave alone.
    testsupport::DescribeCells(puzzle, "-*-----x y*");

    // The line reaches cells 0 to 2: b, a gap and c, then a masked cell.
    files::FillFromSolutionLine(puzzle, "b c_");

    const QString letters = "bc------";
    for (int c = 0; c < 6; ++c)
        QCOMPARE(puzzle.CellAt(c).Letter, letters[c]);
    QCOMPARE(puzzle.CellAt(6).Letter, u'x');   // beyond the line: kept
    QCOMPARE(puzzle.CellAt(7).Letter, u'y');
    QVERIFY(puzzle.CellAt(0).InPassword);      // a mark the line lacks stays
    QVERIFY(puzzle.CellAt(2).InPassword);
    QVERIFY(puzzle.CellAt(1).GapBefore);
    QVERIFY(puzzle.CellAt(7).GapBefore);       // a gap the line lacks stays
    QVERIFY(puzzle.CellAt(7).InPassword);
    // Rebuilt from the lettered cells only: cell 0 leaves the entry of A at 0.
    QCOMPARE(puzzle.FirstCellOfSymbol()[size_t(A)], 0);
    QCOMPARE(puzzle.FirstCellOfSymbol()[size_t(F)], 1);
    QCOMPARE(puzzle.FirstCellOfSymbol()[size_t(L)], 0);
    // Cells 6 and 7 have symbol T and keep x and y, yet T has no entry, because the line ends at
    // cell 2 and gave them nothing.
    QCOMPARE(puzzle.FirstCellOfSymbol()[size_t(T)], 0);
}

void TestSolutionSearch::fillStopsAtLastCell_data()
{
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("letters");

    QTest::newRow("longer line") << 3 << "abc d_ef" << "abc";
    // The d belongs to a fourth cell that does not exist, so the blank before it must not leave a
    // gap there.
    QTest::newRow("gap past the end") << 3 << "a bc d" << "abc";
    QTest::newRow("mark past the end") << 2 << "ab_" << "ab";
    // One letter more than the 400 cells, then a gap and a mark, none of which may be written
    // beyond the board.
    QTest::newRow("full board") << 400 << QString(401, u'z') + " _" << QString(400, u'z');
}

void TestSolutionSearch::fillStopsAtLastCell()
{
    QFETCH(int, cellCount);
    QFETCH(QString, line);
    QFETCH(QString, letters);

    board::Puzzle puzzle;
    // All cells share symbol 4, yet the rows expect different letters in them: the fill writes
    // cell by cell and does not check the line against the cipher.
    testsupport::AppendSymbols(puzzle, std::vector<int>(size_t(cellCount), 4));
    // With fewer than 400 cells there is still a cell behind the last one, and its state is copied
    // to show afterwards that the fill did not touch it. A full board has no such cell to read,
    // hence the guard here and at the end.
    const board::Cell pastEnd = cellCount < board::MaxCells ? puzzle.CellAt(cellCount) : board::Cell();

    files::FillFromSolutionLine(puzzle, line);

    QCOMPARE(puzzle.CellCount(), cellCount);
    for (int c = 0; c < cellCount; ++c)
        QCOMPARE(puzzle.CellAt(c).Letter, letters[c]);
    if (cellCount < board::MaxCells)
        QCOMPARE(puzzle.CellAt(cellCount), pastEnd);
}

QTEST_APPLESS_MAIN(TestSolutionSearch)
#include "tst_solutionsearch.moc"
