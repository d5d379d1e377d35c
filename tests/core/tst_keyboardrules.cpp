// The keyboard's rules on the board: where the selection moves, where it goes
// after a letter, and which palette letter a typed text is taken as.
#include "BoardSetup.h"
#include "board/Keyboard.h"
#include "board/Palette.h"

#include <QtTest>

using board::Move;

namespace {

// Ten cells in a window that holds four per row; a word gap before cell 2 pushes
// cell 3 to the second row: rows 0 1 2 / 3 4 5 6 / 7 8 9.
void threeRows(board::Puzzle &p)
{
    // Worked out with margins and gap of 100 and cells 375 wide: the window is 1,700, so a cell
    // fits while its left edge is at most 1,225. Cells 0 and 1 stand at 100 and 475, and the gap
    // moves cell 2 from 850 to 950. Cell 3 would start at 1,325 and wraps. Cells 3 to 6 then fill
    // the second row up to 1,225, and 7 to 9 stand at 100, 475 and 850.
    p.ResetBoard();
    for (int i = 0; i < 10; ++i)
        p.AppendCell(i, i == 2);
    int left = board::LeftMargin;
    p.LayoutCells(left, 0, board::LeftMargin + 4 * 375 + board::RightMargin);
}

} // namespace

class KeyboardRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the fixture itself: the expected cells in moves_data() hold only for these rows, so a
    // change in the layout shows up here first.
    void rowsOfTheFixture();
    void moves_data();
    void moves();
    void movesOnAnEmptyBoard();
    void nextUnletteredCell_data();
    void nextUnletteredCell();
    void typedText_data();
    void typedText();
};

void KeyboardRulesTest::rowsOfTheFixture()
{
    board::Puzzle p;
    threeRows(p);
    // Rows count from 1.
    const QList<int> rows{1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(p.CellAt(i).Row, rows[i]);
}

// Next and Previous go by cell number and cross row ends; Up and Down pick the cell of the
// neighbouring row that lies nearest sideways. A move with nowhere to go leaves the selection
// where it is.
void KeyboardRulesTest::moves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("expected");
    // The move travels through the table as an int, and moves() casts it back.
    const auto row = [](const char *name, int from, Move move, int expected) {
        QTest::newRow(name) << from << int(move) << expected;
    };
    row("next", 4, Move::Next, 5);
    row("next across a row end", 2, Move::Next, 3);
    row("next at the last cell stays", 9, Move::Next, 9);
    row("previous", 4, Move::Previous, 3);
    row("previous at the first cell stays", 0, Move::Previous, 0);
    row("first", 6, Move::First, 0);
    row("last", 1, Move::Last, 9);
    row("up to the cell straight above", 4, Move::Up, 1);
    // Cell 5 stands at 850. Cell 2 at 950 is 100 away and cell 1 at 475 is 375 away, so the gap
    // makes cell 2 the nearest.
    row("up to the nearest, past the gap", 5, Move::Up, 2);
    row("up from beyond the row above's end", 6, Move::Up, 2);
    row("up from the first row stays", 1, Move::Up, 1);
    // From 950, cell 5 at 850 is 100 away and cell 6 at 1,225 is 275 away.
    row("down to the nearest", 2, Move::Down, 5);
    // Cell 6 stands at 1,225, past the last row's end, so its last cell, at 850, is the nearest.
    row("down from beyond the row below's end", 6, Move::Down, 9);
    row("down to the cell straight below", 3, Move::Down, 7);
    row("down from the last row stays", 8, Move::Down, 8);
    // With no valid cell to start from, Next, Up and Previous give the first cell, while Last
    // still gives the last one.
    row("next from a selection off the board", 25, Move::Next, 0);
    row("up from a selection off the board", 25, Move::Up, 0);
    row("last from a selection off the board", 25, Move::Last, 9);
    row("previous from a negative selection", -1, Move::Previous, 0);
}

void KeyboardRulesTest::moves()
{
    QFETCH(int, from);
    QFETCH(int, move);
    QFETCH(int, expected);
    board::Puzzle p;
    threeRows(p);
    QCOMPARE(board::MoveSelection(p, from, Move(move)), expected);
}

// With no cell to select the answer is -1, not 0, so a caller has to check it before using it as a
// cell number.
void KeyboardRulesTest::movesOnAnEmptyBoard()
{
    board::Puzzle p;
    p.ResetBoard();
    for (Move m : {Move::Next, Move::Previous, Move::Up, Move::Down, Move::First, Move::Last})
        QCOMPARE(board::MoveSelection(p, 0, m), -1);
    QCOMPARE(board::NextUnletteredCell(p, 0), -1);
}

// One character per cell: a letter, or "-" for none; "*" marks the cell before it as a password
// cell. The search starts after "from", goes round past the end and tries the starting cell last,
// so "ab-ab" from 2 gives 2 again and only a fully lettered board gives -1.
void KeyboardRulesTest::nextUnletteredCell_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");
    QTest::newRow("the cell after") << "a-a-b" << 0 << 1;
    QTest::newRow("lettered cells skipped") << "ab-ab-" << 0 << 2;
    QTest::newRow("round past the end") << "-ab-ab" << 4 << 0;
    QTest::newRow("round past the end, skipping") << "a-bab" << 3 << 1;
    QTest::newRow("a password cell without a letter counts") << "ab-*ab" << 1 << 2;
    QTest::newRow("every symbol has a letter") << "abcab" << 2 << -1;
    QTest::newRow("the only one left is the cell itself") << "ab-ab" << 2 << 2;
    QTest::newRow("from off the board: the first cell first") << "-ab" << 30 << 0;
}

void KeyboardRulesTest::nextUnletteredCell()
{
    QFETCH(QString, cells);
    QFETCH(int, from);
    QFETCH(int, expected);
    board::Puzzle p;
    p.ResetBoard();
    // The "*" is no cell of its own: "ab-*ab" has six characters but makes five cells.
    const int count = int(QString(cells).remove(u'*').size());
    // A symbol of its own for each cell, so no two cells are tied together by a shared symbol.
    for (int i = 0; i < count; ++i)
        p.AppendCell(i, false);
    testsupport::DescribeCells(p, cells);
    QCOMPARE(board::NextUnletteredCell(p, from), expected);
}

// Upper case is taken as lower case. The palette has á and é themselves, while í, ó, ú, ő and ű go
// to i, o, u, ö and ü. Other accented vowels are not reduced to their base letter: ä gives
// nothing.
void KeyboardRulesTest::typedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("letter");   // the palette letter it is taken as, or none
    QTest::newRow("a") << "a" << "a";
    QTest::newRow("z") << "z" << "z";
    QTest::newRow("q, on the palette too") << "q" << "q";
    QTest::newRow("upper case A") << "A" << "a";
    QTest::newRow("á") << "á" << "á";
    QTest::newRow("upper case É") << "É" << "é";
    QTest::newRow("ö") << "ö" << "ö";
    QTest::newRow("upper case Ü") << "Ü" << "ü";
    QTest::newRow("full stop") << "." << ".";
    QTest::newRow("comma") << "," << ",";
    QTest::newRow("í as i") << "í" << "i";
    QTest::newRow("upper case Í as i") << "Í" << "i";
    QTest::newRow("ó as o") << "ó" << "o";
    QTest::newRow("ú as u") << "ú" << "u";
    QTest::newRow("upper case Ú as u") << "Ú" << "u";
    QTest::newRow("ő as ö") << "ő" << "ö";
    QTest::newRow("upper case Ő as ö") << "Ő" << "ö";
    QTest::newRow("ű as ü") << "ű" << "ü";
    QTest::newRow("upper case Ű as ü") << "Ű" << "ü";
    QTest::newRow("nothing typed") << "" << "";
    // A longer text is refused whole; its first letter is not taken.
    QTest::newRow("two characters") << "ab" << "";
    QTest::newRow("a digit") << "1" << "";
    // The mark stands for a cell without a letter, so typing it must not count as giving one.
    QTest::newRow("the no-letter mark") << "-" << "";
    QTest::newRow("a blank") << " " << "";
    QTest::newRow("a tab") << "\t" << "";
    QTest::newRow("ä, not Hungarian") << "ä" << "";
    QTest::newRow("ô, not Hungarian") << "ô" << "";
    QTest::newRow("semicolon") << ";" << "";
}

void KeyboardRulesTest::typedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, letter);
    // The result is a palette code, not an index: it has to go through PalettePlaceOfCode() before
    // it can pick an entry of Palette().
    const int code = board::PaletteCodeOfTypedText(typed);
    if (letter.isEmpty()) {
        QCOMPARE(code, -1);
        return;
    }
    const int place = board::PalettePlaceOfCode(code);
    // Must come before the cast below, which would turn a negative place into a huge index.
    QVERIFY(place >= 0);
    QCOMPARE(QString(board::Palette()[size_t(place)].Letter), letter);
}

QTEST_GUILESS_MAIN(KeyboardRulesTest)
#include "tst_keyboardrules.moc"
