// The flow layout of cells into rows, with word gaps and partial reflows.
#include "board/Puzzle.h"

#include <QtTest>

using board::Puzzle;

namespace {

// A board of `count` cells of symbol 0, with gaps before the listed cells.
void fill(Puzzle &p, int count, const QList<int> &gaps = {})
{
    p.ResetBoard();
    for (int i = 0; i < count; ++i)
        p.AppendCell(i % board::SymbolCount, gaps.contains(i));
}

void layoutAll(Puzzle &p, int innerWidth = board::DesignInnerWidth)
{
    int left = board::LeftMargin;
    p.LayoutCells(left, 0, innerWidth);
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void rowsOfPlainCells_data();
    void rowsOfPlainCells();
    void gapCellInTheRightMargin();
    void gapCellStartingARowLosesItsGap();
    void windowNarrowerThanOneCell();
    void partialReflowMovesOnlyLaterCells();
    void doubleClickTogglesGapAndReflows();
    void layoutShowsPictureOrLetter();
    void newBoardShowsNothingOfTheOldOne();
};

void LayoutTest::rowsOfPlainCells_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("row");
    // 3,000 - 100 - 375 = 2,525: a cell fits while its left edge is at most 2,525.
    QTest::newRow("first cell") << 0 << 100 << 100 << 1;
    QTest::newRow("second cell") << 1 << 475 << 100 << 1;
    QTest::newRow("last of row 1") << 6 << 2350 << 100 << 1;
    QTest::newRow("cell 7 wraps") << 7 << 100 << 740 << 2;
    QTest::newRow("row 2 second") << 8 << 475 << 740 << 2;
    QTest::newRow("row 3 start") << 14 << 100 << 1380 << 3;
    QTest::newRow("last cell") << 24 << 1225 << 2020 << 4;
}

void LayoutTest::rowsOfPlainCells()
{
    QFETCH(int, cell);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, row);
    Puzzle p;
    const int width = 3000;
    fill(p, 25);
    layoutAll(p, width);
    QCOMPARE(p.Box(cell).Left, left);
    QCOMPARE(p.Box(cell).Top, top);
    QCOMPARE(p.CellAt(cell).Row, row);
    QVERIFY(p.Box(cell).Visible);
    QVERIFY(!p.Box(25).Visible);
}

void LayoutTest::gapCellInTheRightMargin()
{
    Puzzle p;
    const int width = 2900;
    fill(p, 8, {6});
    layoutAll(p, width);
    // Cell 6 fits at 2,350 (at most 2,425) without its gap, so it stays and its gap
    // puts it at 2,450, reaching past 2,800 into the right margin.
    QCOMPARE(p.Box(6).Left, 2450);
    QCOMPARE(p.CellAt(6).Row, 1);
    QVERIFY(p.Box(6).Left + p.Box(6).Width > 2900 - board::RightMargin);
    QCOMPARE(p.Box(7).Left, 100);
    QCOMPARE(p.CellAt(7).Row, 2);
}

void LayoutTest::gapCellStartingARowLosesItsGap()
{
    Puzzle p;
    const int width = 3000;
    fill(p, 9, {7});
    layoutAll(p, width);
    QCOMPARE(p.Box(7).Left, 100);
    QCOMPARE(p.Box(7).Top, 740);
    QCOMPARE(p.Box(8).Left, 475);
}

void LayoutTest::windowNarrowerThanOneCell()
{
    Puzzle p;
    const int width = 500;   // less than 100 + 375 + 100
    fill(p, 3);
    layoutAll(p, width);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(p.Box(i).Left, 100);
        QCOMPARE(p.CellAt(i).Row, i + 2);
        QCOMPARE(p.Box(i).Top, board::RowTop(i + 2));
    }
}

void LayoutTest::partialReflowMovesOnlyLaterCells()
{
    Puzzle p;
    const int width = 3000;
    fill(p, 10);
    layoutAll(p, width);
    p.TakeChangedBoxes();
    // Cell 3 moves one gap to the right, as the double click asks.
    int left = p.Box(3).Left + board::WordGap;
    p.LayoutCells(left, 3, width);
    QCOMPARE(p.Box(2).Left, 850);
    QCOMPARE(p.Box(3).Left, 1325);
    QCOMPARE(p.Box(6).Left, 2450);
    QCOMPARE(p.Box(7).Left, 100);
    const auto changed = p.TakeChangedBoxes();
    for (int i = 0; i < 3; ++i)
        QVERIFY2(!changed.test(i), qPrintable(QString("box %1 moved").arg(i)));
    QVERIFY(changed.test(3));
}

void LayoutTest::doubleClickTogglesGapAndReflows()
{
    Puzzle p;
    fill(p, 10);
    layoutAll(p, 3000);
    QVERIFY(p.ToggleGap(6));
    QVERIFY(p.CellAt(6).GapBefore);
    QCOMPARE(p.Box(6).Left, 2450);
    // A second double click moves the cell back.
    QVERIFY(p.ToggleGap(6));
    QVERIFY(!p.CellAt(6).GapBefore);
    QCOMPARE(p.Box(6).Left, 2350);
    // A cell outside the board has no gap to toggle.
    QVERIFY(!p.ToggleGap(10));
    QVERIFY(!p.ToggleGap(-1));
    QVERIFY(!p.CellAt(10).GapBefore);
    // In a window where cell 6 only just fits, its new gap sends it to the next row
    // and the cells after it follow: the reflow keeps the width of the last layout.
    layoutAll(p, 2900);
    QVERIFY(p.ToggleGap(6));
    QVERIFY(p.CellAt(6).GapBefore);
    QCOMPARE(p.Box(6).Left, 100);
    QCOMPARE(p.CellAt(6).Row, 2);
    QCOMPARE(p.Box(7).Left, 475);
    QCOMPARE(p.Box(7).Top, 740);
}

void LayoutTest::layoutShowsPictureOrLetter()
{
    Puzzle p;
    p.SetSymbolSize(3, 450, 600);
    p.ResetBoard();
    p.AppendCell(3, false);
    p.AppendCell(4, false, u'k');
    layoutAll(p);
    QCOMPARE(p.Box(0).Image, 3);
    QCOMPARE(p.Box(0).Width, 450);   // the box took its picture's size
    QVERIFY(p.Box(0).Printed.isEmpty());
    QCOMPARE(p.Box(1).Image, -1);
    QCOMPARE(p.Box(1).Printed, QString("k"));
    QVERIFY(p.IsLetterInUse(u'k'));
}

void LayoutTest::newBoardShowsNothingOfTheOldOne()
{
    Puzzle p;
    fill(p, 3);
    p.ShowCellLetter(0, u'k');
    p.TogglePassword(1);   // prints a red "-" over the picture
    // The next puzzle's cells have no letters: their boxes show only their pictures.
    fill(p, 3);
    layoutAll(p);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(p.Box(i).Image, p.CellAt(i).Symbol);
        QVERIFY2(p.Box(i).Printed.isEmpty(), qPrintable(p.Box(i).Printed));
        QCOMPARE(p.Box(i).Colour, board::Ink::Black);
    }
    // A password cell without a letter keeps its red mark through a relayout.
    p.TogglePassword(2);
    layoutAll(p);
    QCOMPARE(p.Box(2).Printed, QString("-"));
    QCOMPARE(p.Box(2).Colour, board::Ink::Red);
}

QTEST_APPLESS_MAIN(LayoutTest)
#include "tst_layout.moc"
