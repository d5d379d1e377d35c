// What the window adds beside the specified controls: the symbol overview in the
// free corner, the used-letter bevel, the file lists' Enter and typing, Enter on
// the command buttons, Ctrl+C, and maximising.
#include "CommandDriver.h"
#include "TestWindow.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "ui/CellBoxWidget.h"
#include "ui/Form1.h"
#include "ui/PaletteLabel.h"
#include "ui/SymbolOverviewView.h"
#include "ui/Twips.h"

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

void rightPress(QWidget *w)
{
    QTest::mousePress(w, Qt::RightButton);
    QTest::mouseRelease(w, Qt::RightButton);
}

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

    void enterInAListRunsItsCommand_data();
    void enterInAListRunsItsCommand();
    void enterPressesAFocusedCommandButton_data();
    void enterPressesAFocusedCommandButton();
    void typedPrefixIsNotCompleted_data();
    void typedPrefixIsNotCompleted();
    void listsAreSortedByName();

    void ctrlCCopiesTheBoardText();
    void ctrlCInAListCopiesItsOwnText();
    void passwordCodeCanBeSelected();

    void maximiseLaysTheBoardOutInFewerRows();
    void minimiseAndRestoreKeepTheBoard();

private:
    // Cells 0..5 as symbols 5 7 5 9 7 5.
    void importSmallBoard();
    void give(int cell, int code);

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

void OverviewTest::give(int cell, int code)
{
    rightPress(window->PictureBox[cell]);
    QTest::mouseClick(window->Label3.value(code), Qt::LeftButton);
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
        give(cells[k], cells[k + 1]);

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

    give(0, CodeE);
    QVERIFY(tile(0) != bare);
    QVERIFY(heading() != progress);
    // Cells moving beneath the overview (a full relayout) do not change it.
    const QImage lettered = tile(0);
    window->ShowBoard();
    QCOMPARE(tile(0), lettered);

    give(0, CodeE);   // taken off again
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
    give(0, CodeE);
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
    give(0, CodeE);
    QVERIFY(!used->InUse());
    const QImage again = used->grab().toImage();
    QVERIFY(luminance(again.pixelColor(3, 3)) > 240);
    QVERIFY(luminance(again.pixelColor(w / 2, 1)) > 240);
    QVERIFY(luminance(again.pixelColor(1, h / 2)) > 240);
    QVERIFY(luminance(again.pixelColor(w / 2, h - 1)) < 140);
}

void OverviewTest::enterInAListRunsItsCommand_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the round list imports") << 0 << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the round list imports") << 0 << int(Qt::Key_Enter);
    QTest::newRow("Return in the saved-work list loads") << 1 << int(Qt::Key_Return);
}

void OverviewTest::enterInAListRunsItsCommand()
{
    QFETCH(int, list);
    QFETCH(int, key);
    driver->Write("kor.htm", testsupport::RoundPage({4, 4, 6}));
    driver->Write("munka.kod", testsupport::Win1250("<a1><-2>< a1><-3>\r\n"));
    window->RefreshFileLists();
    QComboBox *combo = window->Combo1[list];
    combo->setFocus();
    QTest::keyClicks(combo->lineEdit(), list == 0 ? "kor.htm" : "munka.kod");
    QCOMPARE(window->Puzzle().CellCount(), 0);
    QTest::keyClick(combo->lineEdit(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(window->Puzzle().CellCount(), list == 0 ? 3 : 4);
    QCOMPARE(window->Puzzle().CellAt(0).Symbol, list == 0 ? 4 : 1);
    QVERIFY(dialogs->shown.isEmpty());
}

void OverviewTest::enterPressesAFocusedCommandButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space, as before") << int(Qt::Key_Space);
}

void OverviewTest::enterPressesAFocusedCommandButton()
{
    QFETCH(int, key);
    // The save button with no board says so: a box shows the press.
    QPushButton *save = window->Command1[ui::Command::Save];
    save->setFocus();
    QVERIFY(save->hasFocus());
    QTest::keyClick(save, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].prompt, QStringLiteral("Nincs betöltött feladvány."));
    // The disabled help button stays silent.
    window->Command1[ui::Command::Help]->setFocus();
    QTest::keyClick(window->Command1[ui::Command::Help], Qt::Key(key));
    QCOMPARE(dialogs->shown.size(), 1);
}

void OverviewTest::typedPrefixIsNotCompleted_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("typed");
    QTest::newRow("round list, prefix of a longer name") << 0 << "fordulo1";
    QTest::newRow("saved-work list, prefix of a longer name") << 1 << "munka";
}

void OverviewTest::typedPrefixIsNotCompleted()
{
    QFETCH(int, list);
    QFETCH(QString, typed);
    for (const char *name : {"fordulo10.htm", "fordulo1.htm", "munka2.kod", "munka.kod"})
        driver->Write(name, "x");
    window->RefreshFileLists();
    QComboBox *combo = window->Combo1[list];
    combo->setFocus();
    QTest::keyClicks(combo->lineEdit(), typed);
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->lineEdit()->selectedText(), QString());
    // The drop-down still offers every file of the list.
    QCOMPARE(combo->count(), 2);
}

void OverviewTest::listsAreSortedByName()
{
    for (const char *name : {"fordulo10.htm", "fordulo2.htm", "Fordulo1.htm", "b.kod", "A.kod"})
        driver->Write(name, "x");
    window->RefreshFileLists();
    QStringList rounds;
    for (int i = 0; i < window->Combo1[ui::FileList::Rounds]->count(); ++i)
        rounds << window->Combo1[ui::FileList::Rounds]->itemText(i);
    QCOMPARE(rounds, (QStringList{"Fordulo1.htm", "fordulo2.htm", "fordulo10.htm"}));
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->itemText(0), QStringLiteral("A.kod"));
}

void OverviewTest::ctrlCCopiesTheBoardText()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText("korábbi");
    // An empty board leaves the clipboard alone.
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("korábbi"));

    importSmallBoard();
    give(0, CodeE);
    give(3, CodeT);
    window->PictureBox[4]->setFocus();
    QTest::keyClick(window->PictureBox[4], Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("e-e t-e"));
}

void OverviewTest::ctrlCInAListCopiesItsOwnText()
{
    importSmallBoard();
    QLineEdit *edit = window->Combo1[ui::FileList::Rounds]->lineEdit();
    edit->setFocus();
    edit->setText("sajat szoveg");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("sajat szoveg"));
}

void OverviewTest::passwordCodeCanBeSelected()
{
    QVERIFY(window->Label5->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Selecting by mouse does not put the code into the tab order.
    QVERIFY(!(window->Label5->focusPolicy() & Qt::TabFocus));
    importSmallBoard();
    give(0, CodeE);
    rightPress(window->PictureBox[0]);
    window->Command2_Click(ui::PaletteButton::Password);
    QCOMPARE(window->Label5->text(), QStringLiteral("6"));
    window->Label5->setSelection(0, window->Label5->text().size());
    window->Label5->setFocus();
    QTest::keyClick(window->Label5, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("6"));
}

void OverviewTest::maximiseLaysTheBoardOutInFewerRows()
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
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->width() > 952);
    QCOMPARE(window->State().InnerWidth, window->InnerWidthTwips());
    QVERIFY(window->Puzzle().CellAt(399).Row < rowsBefore);
    // The groups and the overview follow the new size.
    QCOMPARE(ui::TwipsGeometry(window->Frame1).top(),
             window->InnerHeightTwips() - ui::TwipsGeometry(window->Frame1).height());
    QVERIFY(!window->Overview->geometry().intersects(window->Command1[ui::Command::Exit]->geometry()));
    QVERIFY(window->Overview->geometry().right() < window->width());

    window->showNormal();
    QTRY_COMPARE(window->size(), QSize(952, 619));
    QCOMPARE(window->Puzzle().CellAt(399).Row, rowsBefore);
    QCOMPARE(window->PictureBox[399]->TwipsRect(), lastBefore);
}

void OverviewTest::minimiseAndRestoreKeepTheBoard()
{
    QList<int> symbols;
    for (int i = 0; i < 120; ++i)
        symbols << (i * 5) % 32;
    driver->ImportPage(testsupport::RoundPage(symbols));
    give(0, CodeE);
    std::array<QRect, 120> before;
    for (int i = 0; i < 120; ++i)
        before[size_t(i)] = window->PictureBox[i]->TwipsRect();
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

// Maximising needs a screen larger than the window's design size, and the
// offscreen platform's default screen is smaller: give it one of 1600 x 1000.
int main(int argc, char *argv[])
{
    // Named relative to the working folder: the platform's arguments are split at each
    // ':', and a Windows path has one after its drive letter.
    QTemporaryDir configFolder(QStringLiteral("tst_overview-XXXXXX"));
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && configFolder.isValid()) {
        const QString path =
            QDir::current().relativeFilePath(configFolder.filePath("screens.json"));
        QFile config(path);
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens":[{"name":"tests","x":0,"y":0,"width":1600,"height":1000,)"
                         R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
        }
    }
    QApplication app(argc, argv);
    OverviewTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_overview.moc"
