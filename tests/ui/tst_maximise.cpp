// Maximising lays the board out again in fewer rows; minimising and restoring keep it.
#include "LargeScreen.h"
#include "CommandDriver.h"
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

// Character codes for GiveLetter: 101 is 'e', the letter the restore test later looks for on the
// board.
constexpr int CodeE = 101;
constexpr int CodeZ = 122;
constexpr int CodeT = 116;

} // namespace

// TestWindow is a base here, so window and driver are used directly; init and cleanup run around
// each test, so none inherits another's board.
class MaximiseTest : public QObject, protected testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void maximiseLaysTheBoardOutInFewerRows();
    void minimiseAndRestoreKeepTheBoard();

private:
};

void MaximiseTest::init()
{
    Open();
    // A failed check inside Open returns only from Open, so init has to stop here itself before it
    // touches window.
    if (QTest::currentTestFailed())
        return;
    window->QuitProgram = [] {};
}

void MaximiseTest::cleanup()
{
    Close();
}

void MaximiseTest::maximiseLaysTheBoardOutInFewerRows()
{
    QList<int> symbols;
    for (int i = 0; i < 400; ++i)
        symbols << (i * 7) % 32;
    driver->ImportPage(testsupport::RoundPage(symbols));
    const int rowsBefore = window->Puzzle().CellAt(399).Row;
    const QRect lastBefore = window->PictureBox[399]->TwipsRect();

    QVERIFY2(window->screen()->availableGeometry().width() > 1200,
             "the test needs a screen wider than the window");
    window->showMaximized();
    // The window system applies the state and the new size in its own time, so both are polled;
    // 952 is the normal width.
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->width() > 952);
    QCOMPARE(window->State().InnerWidth, window->InnerWidthTwips());
    QVERIFY(window->Puzzle().CellAt(399).Row < rowsBefore);
    // The groups and the overview follow the new size.
    QCOMPARE(ui::TwipsGeometry(window->Frame1).top(),
             window->InnerHeightTwips() - ui::TwipsGeometry(window->Frame1).height());
    QVERIFY(!window->Overview->geometry().intersects(window->Command1[ui::Command::Exit]->geometry()));
    // QRect::right() is left + width - 1, so a strict comparison keeps the last pixel column
    // inside the window.
    QVERIFY(window->Overview->geometry().right() < window->width());

    window->showNormal();
    QTRY_COMPARE(window->size(), QSize(952, 619));
    // Exact equality with the first layout shows that a trip through the maximised size leaves
    // nothing behind.
    QCOMPARE(window->Puzzle().CellAt(399).Row, rowsBefore);
    QCOMPARE(window->PictureBox[399]->TwipsRect(), lastBefore);
}

void MaximiseTest::minimiseAndRestoreKeepTheBoard()
{
    QList<int> symbols;
    for (int i = 0; i < 120; ++i)
        symbols << (i * 5) % 32;
    driver->ImportPage(testsupport::RoundPage(symbols));
    GiveLetter(0, CodeE);
    std::array<QRect, 120> before;
    for (int i = 0; i < 120; ++i)
        before[size_t(i)] = window->PictureBox[i]->TwipsRect();
    // That is (6840, 6375) in twips, checked before and after so the group cannot drift.
    QCOMPARE(ui::TwipsGeometry(window->Frame3).topLeft(), QPoint(10695 - 3855, 9285 - 1095 - 1815));

    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    window->showNormal();
    QTRY_VERIFY(!window->isMinimized());
    QCOMPARE(window->size(), QSize(952, 619));
    QCOMPARE(ui::TwipsGeometry(window->Frame3).topLeft(), QPoint(10695 - 3855, 9285 - 1095 - 1815));
    for (int i = 0; i < 120; ++i)
        QCOMPARE(window->PictureBox[i]->TwipsRect(), before[size_t(i)]);
    QCOMPARE(window->PictureBox[0]->Printed(), QStringLiteral("e"));
}

// A main of its own replaces QTEST_MAIN, because the maximise test fails on a screen 1200 pixels
// wide or less.
int main(int argc, char *argv[])
{
    return testsupport::RunOnLargeScreen<MaximiseTest>(argc, argv, "tst_maximise");
}

#include "tst_maximise.moc"
