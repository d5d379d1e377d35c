// The window on small screens at the usual scales: it opens inside the screen's
// free area with every control inside it, the control groups apart, and the
// board scrolls so that the last of 400 cells can be brought into view.
#include "TestWindow.h"

#include "board/BoardScroll.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/overview/SymbolOverviewView.h"
#include "ui/widgets/Twips.h"
#include "ui/window/WindowOpening.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>

using testsupport::TestWindow;

namespace {

// Windows' taskbar is 40 device-independent pixels high at every scale.
constexpr int TaskbarHeight = 40;

// The free area of a screen of physical size at a scale, in device-independent pixels.
QRect availableArea(int screenWidth, int screenHeight, double scale)
{
    return QRect(0, 0, int(screenWidth / scale), int(screenHeight / scale) - TaskbarHeight);
}

void fillBoard(ui::Form1 &window, int cells)
{
    window.ResetBoard();
    for (int i = 0; i < cells; ++i)
        window.RawPuzzleForTests().AppendCell(i % board::SymbolCount, i % 5 == 0);
    window.ShowBoard();
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.Open(); }
    void cleanup() { fixture.Close(); }

    void everyControlInsideTheScreen_data();
    void everyControlInsideTheScreen();
    void designSizeOnALargeScreen();
    void lastCellScrollsIntoView();
    void wheelAndScrollBarMoveTheRows();
    void openPaletteFollowsTheScrolledCell();
    void scrollBarFollowsTheBoard_data();
    void scrollBarFollowsTheBoard();

private:
    TestWindow fixture;
};

void WindowFitTest::everyControlInsideTheScreen_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<double>("scale");
    for (const QSize screen : {QSize(1366, 768), QSize(1280, 720)})
        for (const double scale : {1.0, 1.25, 1.5, 2.0})
            QTest::addRow("%dx%d at %d%%", screen.width(), screen.height(), int(scale * 100))
                << screen.width() << screen.height() << scale;
}

void WindowFitTest::everyControlInsideTheScreen()
{
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(double, scale);
    ui::Form1 &window = *fixture.window;
    const QRect available = availableArea(screenWidth, screenHeight, scale);
    const board::WindowFit fit = ui::FitIntoArea(available);
    ui::OpenWindowIn(window, fit, available);
    QCOMPARE(window.InnerWidthTwips(), fit.InnerWidth);
    QCOMPARE(window.InnerHeightTwips(), fit.InnerHeight);
    fillBoard(window, board::MaxCells);

    // The window, zoomed and framed, inside the free area.
    const double zoom = fit.Zoom;
    QVERIFY2(window.width() * zoom + ui::FrameAllowanceWidth <= available.width(),
             qPrintable(QString::number(window.width() * zoom)));
    QVERIFY2(window.height() * zoom + ui::FrameAllowanceHeight <= available.height(),
             qPrintable(QString::number(window.height() * zoom)));

    // Every control inside the window.
    const QList<QWidget *> controls = {
        window.Command1[ui::Command::Exit], window.Command1[ui::Command::Import], window.Command1[ui::Command::Load], window.Command1[ui::Command::Save],
        window.Command1[ui::Command::Search], window.Command1[ui::Command::AddToStore], window.Command1[ui::Command::Help], window.Command2[ui::PaletteButton::Cancel],
        window.Command2[ui::PaletteButton::Password], window.Combo1[ui::FileList::Rounds],   window.Combo1[ui::FileList::SavedWork],   window.Label1,
        window.Label2,      window.Label4,      window.Label5,      window.Overview,
        window.BoardScrollBar};
    for (QWidget *control : controls) {
        QVERIFY(control->isVisible());
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        QVERIFY2(window.rect().contains(place),
                 qPrintable(control->metaObject()->className() + QStringLiteral(" at ")
                            + QString::number(place.x()) + QLatin1Char(',')
                            + QString::number(place.y())));
    }
    for (const QWidget *letter : window.Label3) {
        const QRect place(letter->mapTo(&window, QPoint(0, 0)), letter->size());
        QVERIFY(window.rect().contains(place));
    }
    // The groups lie apart: none covers another's controls.
    const QList<QWidget *> groups = {window.Frame1, window.Frame2, window.Frame3, window.KDX,
                                     window.Overview, window.Command1[ui::Command::Exit]};
    for (int a = 0; a < groups.size(); ++a)
        for (int b = a + 1; b < groups.size(); ++b)
            QVERIFY2(!groups[a]->geometry().intersects(groups[b]->geometry()),
                     qPrintable(QStringLiteral("groups %1 and %2 overlap").arg(a).arg(b)));
    // No shown cell reaches into the band.
    const int room = ui::TwipsToPixels(window.BoardRoomTwips());
    QVERIFY(room > 0);
    for (const ui::CellBoxWidget *box : window.PictureBox)
        if (box->isVisible())
            QVERIFY(box->geometry().bottom() < room + ui::TwipsToPixels(board::RowSpacing));
}

void WindowFitTest::designSizeOnALargeScreen()
{
    ui::Form1 &window = *fixture.window;
    const QRect large(0, 0, 1920, 1040);
    const board::WindowFit fit = ui::FitIntoArea(large);
    QCOMPARE(fit.Zoom, 1.0);
    const QSize before = window.size();
    ui::OpenWindowIn(window, fit, large);
    QCOMPARE(window.size(), before);
    QCOMPARE(window.size(), QSize(952, 619));
    // Centred as before: the inner area's centre on the screen's.
    QCOMPARE(window.pos(), large.center() - window.rect().center());
    // A board of a few rows does not scroll, and keeps the whole width.
    fillBoard(window, 60);
    QVERIFY(window.BoardScrollBar->isHidden());
    QCOMPARE(window.State().InnerWidth, window.InnerWidthTwips());
}

void WindowFitTest::lastCellScrollsIntoView()
{
    ui::Form1 &window = *fixture.window;
    const QRect small = availableArea(1280, 720, 2.0);
    ui::OpenWindowIn(window, ui::FitIntoArea(small), small);
    fillBoard(window, board::MaxCells);
    ui::CellBoxWidget *last = window.PictureBox[board::MaxCells - 1];
    QVERIFY(!window.BoardScrollBar->isHidden());
    QVERIFY(!last->isVisible());
    // The layout leaves the bar its width.
    QVERIFY(window.State().InnerWidth < window.InnerWidthTwips());
    for (const ui::CellBoxWidget *box : window.PictureBox)
        if (box->isVisible())
            QVERIFY(box->geometry().right() < window.BoardScrollBar->geometry().left());

    window.SelectCell(board::MaxCells - 1);
    QVERIFY(last->isVisible());
    QVERIFY(last->hasFocus() || !window.isActiveWindow());
    QVERIFY(last->geometry().bottom()
            < ui::TwipsToPixels(window.BoardRoomTwips() + board::RowSpacing));
    QCOMPARE(window.BoardScroll(), window.BoardScrollBar->maximum());
    // Home goes back to the first row.
    window.SelectCell(0);
    QCOMPARE(window.BoardScroll(), 0);
    QVERIFY(window.PictureBox[0]->isVisible());
    QCOMPARE(window.PictureBox[0]->TwipsRect().top(), board::RowTop(1));
}

void WindowFitTest::wheelAndScrollBarMoveTheRows()
{
    ui::Form1 &window = *fixture.window;
    fillBoard(window, board::MaxCells);   // at the design size 400 cells run past the band
    QVERIFY(!window.BoardScrollBar->isHidden());
    const int rowOfFirst = window.Puzzle().CellAt(0).Row;
    QCOMPARE(rowOfFirst, 1);
    window.BoardScrollBar->setValue(2);
    QCOMPARE(window.BoardScroll(), 2);
    QVERIFY(!window.PictureBox[0]->isVisible());
    // A cell of row 3 is now in the first row's place.
    int third = 0;
    while (window.Puzzle().CellAt(third).Row < 3)
        ++third;
    QCOMPARE(window.PictureBox[size_t(third)]->TwipsRect().top(), board::RowTop(1));

    // One notch of the wheel up over the board: one row back. (Qt hands a wheel
    // turned over a cell on to the window, but not a synthesized one.)
    const QPointF at = window.PictureBox[size_t(third)]->geometry().center();
    QWheelEvent up(at, window.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &up);
    QCOMPARE(window.BoardScroll(), 1);
    QCOMPARE(window.BoardScrollBar->value(), 1);
}

void WindowFitTest::openPaletteFollowsTheScrolledCell()
{
    ui::Form1 &window = *fixture.window;
    fillBoard(window, board::MaxCells);
    window.BoardScrollBar->setValue(3);
    int shown = 0;
    while (!window.PictureBox[size_t(shown)]->isVisible())
        ++shown;
    window.PictureBox_MouseDown(shown, ui::CellBoxWidget::RightButton);
    const QRect cell = window.PictureBox[size_t(shown)]->geometry();
    QCOMPARE(window.Frame3->geometry().top(),
             ui::TwipsToPixels(window.PictureBox[size_t(shown)]->TwipsRect().top()
                               + board::CellHeight + board::RowSpacing));
    QVERIFY(window.Frame3->geometry().top() > cell.bottom());
    // Scrolling puts the palette back to rest, the selection kept.
    window.BoardScrollBar->setValue(2);
    QCOMPARE(window.State().SelectedCell, shown);
    QVERIFY(window.Frame3->geometry().bottom() < window.Frame1->geometry().top());
}

using WindowStep = std::function<void(ui::Form1 &)>;

void WindowFitTest::scrollBarFollowsTheBoard_data()
{
    QTest::addColumn<QList<WindowStep>>("steps");
    const WindowStep full = [](ui::Form1 &w) { fillBoard(w, board::MaxCells); };
    const WindowStep few = [](ui::Form1 &w) { fillBoard(w, 60); };
    const WindowStep toTheEnd = [](ui::Form1 &w) { w.ScrollBoardTo(w.BoardScrollBar->maximum()); };
    const auto sized = [](int innerHeight, int innerWidth = board::DesignInnerWidth) {
        return WindowStep([=](ui::Form1 &w) { w.SetNormalSize(innerWidth, innerHeight); });
    };
    const int lower = board::LeastInnerHeight;
    QTest::newRow("a full board") << QList<WindowStep>{full};
    QTest::newRow("a full board, then one of a few rows") << QList<WindowStep>{full, few};
    QTest::newRow("a board of a few rows, then a full one") << QList<WindowStep>{few, full};
    QTest::newRow("a full board, then a lower window") << QList<WindowStep>{full, sized(lower)};
    QTest::newRow("a full board in a lower window, then the design height")
        << QList<WindowStep>{sized(lower), full, sized(board::DesignInnerHeight)};
    QTest::newRow("a full board, then a window high enough for every row")
        << QList<WindowStep>{full, sized(3 * board::DesignInnerHeight)};
    QTest::newRow("a full board, then a wider window")
        << QList<WindowStep>{full, sized(board::DesignInnerHeight, 2 * board::DesignInnerWidth)};
    QTest::newRow("scrolled to the end, then a higher window")
        << QList<WindowStep>{sized(lower), full, toTheEnd, sized(board::DesignInnerHeight)};
    QTest::newRow("scrolled to the end, then a board of a few rows")
        << QList<WindowStep>{full, toTheEnd, few};
}

// Whatever changed the board or the room, the bar shows exactly when rows lie
// past the room, the rows in the room and only those are shown, the last row can
// be scrolled to the room's bottom and no further, and a page is the rows the
// room holds.
void WindowFitTest::scrollBarFollowsTheBoard()
{
    QFETCH(QList<WindowStep>, steps);
    ui::Form1 &window = *fixture.window;
    for (const WindowStep &step : steps)
        step(window);
    QCoreApplication::processEvents();

    const QScrollBar *bar = window.BoardScrollBar;
    const int room = window.BoardRoomTwips();
    const int rowsInView = board::RowsInView(room);
    const int cells = window.Puzzle().CellCount();
    const int lastRow = window.Puzzle().CellAt(cells - 1).Row;
    QCOMPARE(bar->isHidden(), lastRow <= rowsInView);
    QCOMPARE(bar->value(), window.BoardScroll());
    for (int i = 0; i < cells; ++i) {
        const int row = window.Puzzle().CellAt(i).Row;
        const bool inRoom = row > window.BoardScroll() && row <= window.BoardScroll() + rowsInView;
        QVERIFY2(window.PictureBox[size_t(i)]->isVisible() == (bar->isHidden() || inRoom),
                 qPrintable(QStringLiteral("cell %1 of row %2").arg(i).arg(row)));
    }
    if (bar->isHidden()) {
        // Every row shown, across the whole width.
        QCOMPARE(window.BoardScroll(), 0);
        QCOMPARE(window.State().InnerWidth, window.InnerWidthTwips());
        return;
    }
    QCOMPARE(bar->pageStep(), rowsInView);
    QCOMPARE(bar->geometry(), QRect(window.width() - bar->width(), 0, bar->width(),
                                    ui::TwipsToPixels(room)));
    window.ScrollBoardTo(bar->maximum() + 1);
    QCOMPARE(window.BoardScroll(), bar->maximum());
    QVERIFY(window.PictureBox[size_t(cells - 1)]->isVisible());
    QCOMPARE(lastRow - window.BoardScroll(), rowsInView);
}

QTEST_MAIN(WindowFitTest)
#include "tst_windowfit.moc"
