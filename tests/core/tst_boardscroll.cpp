// The board's rows in the room above the control band, and the window's fit to a
// screen: which rows show at a scroll, how far a row asks to scroll, and when the
// window opens smaller or is drawn smaller.
#include "board/BoardScroll.h"
#include "board/WindowFit.h"

#include <QTest>

class BoardScrollTest : public QObject {
    Q_OBJECT
private slots:
    void rowsInTheRoom_data();
    void rowsInTheRoom();
    void scrollToShowARow_data();
    void scrollToShowARow();
    void windowFit_data();
    void windowFit();
};

void BoardScrollTest::rowsInTheRoom_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("rows");
    // The design's room: the tenth row ends 25 twips under the band and is shown.
    QTest::newRow("design room") << 9285 - 2910 << 10;
    QTest::newRow("exactly three rows") << 3 * 640 << 3;
    QTest::newRow("three rows and a spacing under the band") << 3 * 640 - 100 << 3;
    QTest::newRow("one twip short of that") << 3 * 640 - 101 << 2;
    QTest::newRow("less than a row still shows one") << 200 << 1;
}

void BoardScrollTest::rowsInTheRoom()
{
    QFETCH(int, room);
    QFETCH(int, rows);
    QCOMPARE(board::RowsInView(room), rows);
    QCOMPARE(board::MostScroll(rows, room), 0);
    QCOMPARE(board::MostScroll(rows + 4, room), 4);
    QVERIFY(board::RowShown(rows, 0, room));
    QVERIFY(!board::RowShown(rows + 1, 0, room));
    QVERIFY(board::RowShown(rows + 1, 1, room));
    QVERIFY(!board::RowShown(1, 1, room));
}

void BoardScrollTest::scrollToShowARow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("wanted");
    // A room of four rows.
    QTest::newRow("in view stays") << 5 << 2 << 2;
    QTest::newRow("below: the least scroll that shows it last") << 12 << 2 << 8;
    QTest::newRow("above: it becomes the first") << 2 << 5 << 1;
    QTest::newRow("the first row scrolls to the top") << 1 << 7 << 0;
}

void BoardScrollTest::scrollToShowARow()
{
    QFETCH(int, row);
    QFETCH(int, scroll);
    QFETCH(int, wanted);
    const int room = 4 * 640;
    QCOMPARE(board::ScrollToShow(row, scroll, room), wanted);
    QVERIFY(board::RowShown(row, wanted, room));
}

void BoardScrollTest::windowFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("innerWidth");
    QTest::addColumn<int>("innerHeight");
    // Areas in twips, a frame of 240 by 720 twips (16 by 48 pixels).
    QTest::newRow("large screen: the design") << 1920 * 15 << 1040 * 15 << 1.0 << 14280 << 9285;
    QTest::newRow("just the design and its frame") << 14280 + 240 << 9285 + 720 << 1.0 << 14280
                                                   << 9285;
    QTest::newRow("lower: smaller, not drawn smaller")
        << 14280 + 240 << 7000 + 720 << 1.0 << 14280 << 7000;
    QTest::newRow("narrower: drawn smaller, as wide as the design")
        << 7140 + 240 << 9285 + 720 << 0.5 << 14280 << 9285;
    QTest::newRow("narrow and low: drawn smaller, and smaller")
        << 7140 + 240 << 4000 + 720 << 0.5 << 14280 << 8000;
    QTest::newRow("too low for the band: drawn smaller")
        << 14280 * 2 << board::LeastInnerHeight / 2 + 720 << 0.5 << 14280
        << board::LeastInnerHeight;
}

void BoardScrollTest::windowFit()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, zoom);
    QFETCH(int, innerWidth);
    QFETCH(int, innerHeight);
    const board::WindowFit fit = board::FitWindow(width, height, 240, 720);
    QCOMPARE(fit.Zoom, zoom);
    QCOMPARE(fit.InnerWidth, innerWidth);
    QCOMPARE(fit.InnerHeight, innerHeight);
    // Drawn at its zoom, the window and its frame stay inside the area.
    QVERIFY(fit.InnerWidth * fit.Zoom + 240 <= width);
    QVERIFY(fit.InnerHeight * fit.Zoom + 720 <= height);
}

QTEST_APPLESS_MAIN(BoardScrollTest)
#include "tst_boardscroll.moc"
