// The symbol overview in the free corner beside the specified controls: what it shows
// of the board, a click on an entry, its place and scrolling; and the used-letter bevel.
#include "CommandDriver.h"
#include "LargeScreen.h"
#include "TestWindow.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/window/Form1.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/overview/SymbolOverviewView.h"
#include "ui/widgets/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using ui::Form1;

namespace {

constexpr int CodeE = 101;
constexpr int CodeZ = 122;
constexpr int CodeT = 116;

int luminance(const QColor &c) { return (c.red() * 30 + c.green() * 59 + c.blue() * 11) / 100; }

} // namespace

class OverviewTest : public QObject, protected testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void overviewIsHiddenWithoutABoard();
    void overviewFollowsTheBoard_data();
    void overviewFollowsTheBoard();
    void clickOnAnEntrySelectsTheFirstCellOfItsSymbol();
    void tilesAreRedrawnWhenTheBoardChanges();
    void overviewKeepsToTheFreeCorner_data();
    void overviewKeepsToTheFreeCorner();
    void overviewScrollsWhenTheSymbolsDoNotFit();
    void usedLetterShowsASunkenBevelOnAGreyGround();

private:
    // Cells 0..5 as symbols 5 7 5 9 7 5.
    void importSmallBoard();

};

void OverviewTest::init()
{
    Open();
    if (QTest::currentTestFailed())
        return;
    window->QuitProgram = [] {};
}

void OverviewTest::cleanup()
{
    Close();
}

void OverviewTest::importSmallBoard()
{
    driver->ImportPage(testsupport::RoundPage({5, 7, 5, 9, 7, 5}, {3}));
    QCOMPARE(window->Puzzle().CellCount(), 6);
}

void OverviewTest::overviewIsHiddenWithoutABoard()
{
    QVERIFY(window->Overview);
    QVERIFY(!window->Overview->isVisible());
    importSmallBoard();
    QVERIFY(window->Overview->isVisible());
    // An import that finds no cells leaves an empty board and no overview.
    driver->ImportPage("<HTML>nincs benne kép</HTML>", "ures.htm");
    QCOMPARE(window->Puzzle().CellCount(), 0);
    QVERIFY(!window->Overview->isVisible());
}

void OverviewTest::overviewFollowsTheBoard_data()
{
    QTest::addColumn<QList<int>>("cells");   // cell, palette code pairs given in turn
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("status");

    QTest::newRow("imported") << QList<int>{} << QStringList{"5 3 -", "7 2 -", "9 1 -"}
                              << "0 / 3 jel";
    QTest::newRow("one letter given")
        << QList<int>{2, CodeE} << QStringList{"5 3 e", "7 2 -", "9 1 -"} << "1 / 3 jel";
    QTest::newRow("a letter replaced")
        << QList<int>{2, CodeE, 0, CodeT} << QStringList{"5 3 t", "7 2 -", "9 1 -"} << "1 / 3 jel";
    QTest::newRow("a letter taken off")
        << QList<int>{2, CodeE, 0, CodeE} << QStringList{"5 3 -", "7 2 -", "9 1 -"}
        << "0 / 3 jel";
    QTest::newRow("all given")
        << QList<int>{0, CodeE, 1, CodeZ, 3, CodeT} << QStringList{"5 3 e", "7 2 z", "9 1 t"}
        << "Kész: minden jel megfejtve";
}

void OverviewTest::overviewFollowsTheBoard()
{
    QFETCH(QList<int>, cells);
    QFETCH(QStringList, entries);
    QFETCH(QString, status);
    importSmallBoard();
    for (int k = 0; k + 1 < cells.size(); k += 2)
        GiveLetter(cells[k], cells[k + 1]);

    const board::SymbolOverview &shown = window->Overview->Shown();
    QStringList seen;
    for (const board::SymbolEntry &e : shown.Entries)
        seen << QStringLiteral("%1 %2 %3").arg(e.Symbol).arg(e.Count).arg(e.Letter);
    QCOMPARE(seen, entries);
    QCOMPARE(shown.StatusText(), status);

    // Every entry is drawn inside the overview, none over another.
    const QRect inside = window->Overview->contentsRect();
    for (int k = 0; k < shown.Distinct(); ++k) {
        QVERIFY(inside.contains(window->Overview->EntryRect(k)));
        for (int j = 0; j < k; ++j)
            QVERIFY(!window->Overview->EntryRect(k).intersects(window->Overview->EntryRect(j)));
    }
}

void OverviewTest::clickOnAnEntrySelectsTheFirstCellOfItsSymbol()
{
    driver->ImportPage(testsupport::RoundPage({3, 8, 8, 1, 8, 3}));
    ui::SymbolOverviewView *view = window->Overview;
    // Symbol 8 is the most frequent: its tile comes first, its first cell is 1.
    QCOMPARE(view->Shown().Entries.front().Symbol, 8);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->EntryRect(0).center());
    QCOMPARE(window->State().SelectedCell, 1);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->EntryRect(2).center());
    QCOMPARE(window->State().SelectedCell, 3);
    // A click beside the tiles selects nothing else.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->HeadingRect().center());
    QCOMPARE(window->State().SelectedCell, 3);
    // The palette stays at rest: the entry only selects.
    QCOMPARE(ui::TwipsGeometry(window->Frame3).topLeft(), QPoint(10695 - 3855, 9285 - 1095 - 1815));
}

void OverviewTest::tilesAreRedrawnWhenTheBoardChanges()
{
    importSmallBoard();
    ui::SymbolOverviewView *view = window->Overview;
    auto tile = [view](int k) { return view->grab(view->EntryRect(k)).toImage(); };
    auto heading = [view] { return view->grab(view->HeadingRect()).toImage(); };
    const QImage bare = tile(0);
    const QImage progress = heading();
    QCOMPARE(tile(1), tile(1));   // the picture is stable between two looks

    GiveLetter(0, CodeE);
    QVERIFY(tile(0) != bare);
    QVERIFY(heading() != progress);
    // Cells moving beneath the overview (a full relayout) do not change it.
    const QImage lettered = tile(0);
    window->ShowBoard();
    QCOMPARE(tile(0), lettered);

    GiveLetter(0, CodeE);   // taken off again
    QCOMPARE(tile(0), bare);
    QCOMPARE(heading(), progress);
}

void OverviewTest::overviewKeepsToTheFreeCorner_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(952, 619);
    QTest::newRow("larger window") << QSize(1400, 900);
}

void OverviewTest::overviewKeepsToTheFreeCorner()
{
    QFETCH(QSize, size);
    importSmallBoard();
    if (size != window->size())
        window->setFixedSize(size);
    const QRect view = ui::TwipsGeometry(window->Overview);
    const QRect bar = ui::TwipsGeometry(window->Frame1);
    const QRect palette = ui::TwipsGeometry(window->Frame3);
    const QRect exitButton = ui::TwipsGeometry(window->Command1[ui::Command::Exit]);
    // Right of the command bar and the palette at rest, from the palette's top
    // down to the exit button, inside the window.
    QVERIFY(view.left() >= bar.left() + bar.width());
    QVERIFY(view.left() >= palette.left() + palette.width());
    QCOMPARE(view.top(), palette.top());
    QVERIFY(view.top() + view.height() <= exitButton.top());
    QVERIFY(view.left() + view.width() <= window->InnerWidthTwips());
    // It covers none of the specified controls, and no board row above the band.
    for (QWidget *w : {static_cast<QWidget *>(window->Frame1), static_cast<QWidget *>(window->Frame2),
                       static_cast<QWidget *>(window->Frame3), static_cast<QWidget *>(window->KDX),
                       static_cast<QWidget *>(window->Command1[ui::Command::Exit])})
        QVERIFY2(!window->Overview->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
    QVERIFY(window->Overview->geometry().top() >= window->Frame3->geometry().top());
    // Roomy enough to read: at least two rows of four tiles.
    QVERIFY(window->Overview->width() >= 4 * ui::SymbolOverviewView::TileWidth);
    QVERIFY(window->Overview->height() >= 2 * ui::SymbolOverviewView::TileHeight + 30);
}

void OverviewTest::overviewScrollsWhenTheSymbolsDoNotFit()
{
    QList<int> symbols;
    for (int i = 0; i < 64; ++i)
        symbols << i % 32;
    driver->ImportPage(testsupport::RoundPage(symbols));
    ui::SymbolOverviewView *view = window->Overview;
    QCOMPARE(view->Shown().Distinct(), 32);
    QVERIFY(view->ScrollBar()->isVisible());
    const QRect last = view->EntryRect(31);
    QVERIFY(last.bottom() > view->contentsRect().bottom());
    view->ScrollBar()->setValue(view->ScrollBar()->maximum());
    QVERIFY(view->contentsRect().contains(view->EntryRect(31)));
    // The last tile, scrolled into view, is clickable.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->EntryRect(31).center());
    QCOMPARE(window->State().SelectedCell, view->Shown().Entries.back().FirstCell);
    // A board with few symbols needs no scroll bar.
    importSmallBoard();
    QVERIFY(!view->ScrollBar()->isVisible());
    QCOMPARE(view->ScrollBar()->value(), 0);
}

void OverviewTest::usedLetterShowsASunkenBevelOnAGreyGround()
{
    importSmallBoard();
    GiveLetter(0, CodeE);
    ui::PaletteLabel *used = window->Label3.value(CodeE);
    ui::PaletteLabel *free = window->Label3.value(CodeT);
    QVERIFY(used->InUse());
    const QImage u = used->grab().toImage();
    const QImage f = free->grab().toImage();
    const int w = u.width();
    const int h = u.height();
    // Two dark lines along the top and left, two light ones along the bottom and
    // right, and inside the grey of a pressed key, far from the free letters' white.
    for (int d : {0, 1}) {
        QVERIFY(luminance(u.pixelColor(w / 2, d)) < 140);
        QVERIFY(luminance(u.pixelColor(d, h / 2)) < 140);
        QVERIFY(luminance(u.pixelColor(w / 2, h - 1 - d)) > 180);
        QVERIFY(luminance(u.pixelColor(w - 1 - d, h / 2)) > 180);
    }
    QCOMPARE(u.pixelColor(3, 3), QColor::fromRgb(ui::PaletteLabel::UsedGround));
    QVERIFY(luminance(f.pixelColor(3, 3)) - luminance(u.pixelColor(3, 3)) >= 45);
    // The caption stays as dark on the grey as on the white: the letter reads as well.
    auto darkest = [](const QImage &image) {
        int least = 255;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                least = std::min(least, luminance(image.pixelColor(x, y)));
        return least;
    };
    QVERIFY(darkest(u) < 40);
    QCOMPARE(darkest(u), darkest(f));
    // The free letter: one thin dark line all round, the ground from the second pixel.
    QVERIFY(luminance(f.pixelColor(w / 2, 0)) < 140);
    QVERIFY(luminance(f.pixelColor(w / 2, h - 1)) < 140);
    QVERIFY(luminance(f.pixelColor(w / 2, 1)) > 240);
    QVERIFY(luminance(f.pixelColor(1, h / 2)) > 240);
    // Taken off again, the letter is flat and white once more.
    GiveLetter(0, CodeE);
    QVERIFY(!used->InUse());
    const QImage again = used->grab().toImage();
    QVERIFY(luminance(again.pixelColor(3, 3)) > 240);
    QVERIFY(luminance(again.pixelColor(w / 2, 1)) > 240);
    QVERIFY(luminance(again.pixelColor(1, h / 2)) > 240);
    QVERIFY(luminance(again.pixelColor(w / 2, h - 1)) < 140);
}

int main(int argc, char *argv[])
{
    return testsupport::RunOnLargeScreen<OverviewTest>(argc, argv, "tst_overview");
}

#include "tst_overview.moc"
