// The main window as the user first sees it: its controls, their places after
// the first resize, start-up with its symbol pictures, and the two file lists.

#include "ScriptedDialogs.h"
#include "board/Palette.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/window/Form1.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/widgets/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using ui::Form1;

namespace {

// A program folder of its own for a test: the symbol pictures, less those a
// test wants missing.
void copyPictures(const QString &folder, const QStringList &leaveOut = {})
{
    // TITKOS_SOURCE_DIR has to be defined by the build as a string literal, because it is joined
    // to the rest of the path at compile time.
    const QDir source(QStringLiteral(TITKOS_SOURCE_DIR "/app/Pic"));
    // QFile::copy does not create folders. Making Pic before the loop also means it exists when
    // every picture is left out.
    QDir(folder).mkpath(QStringLiteral("Pic"));
    for (int n = 0; n < 32; ++n) {
        const QString name = QStringLiteral("t%1.gif").arg(n);
        // Names are compared exactly, so leaveOut must spell them as t7.gif. QFile::copy refuses
        // to overwrite, so copying twice into one folder would fail the check.
        if (!leaveOut.contains(name))
            QVERIFY(QFile::copy(source.filePath(name), folder + QStringLiteral("/Pic/") + name));
    }
}

void touch(const QString &path, const QByteArray &bytes = "x")
{
    // Opening for writing creates the file or empties an existing one, but the folder must already
    // exist. The bytes are on disk once f is destroyed at the end of the function.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Reads the entries of the drop-down, not the text in the edit field; the two are checked
// separately.
QStringList entries(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Takes its list by value, so the caller's list keeps its order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Most tests use the window that init builds, loads and shows on a folder with all the pictures;
// tests that need another folder call makeWindow again. Cells are put straight into the puzzle
// through RawPuzzleForTests and drawn with ShowBoard, and the results are read from the widgets,
// the puzzle and the recorded dialogs. Places are compared in twips, 15 to a pixel.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsFixedAtItsDesignSize();
    void firstResizePinsTheGroupsToTheBottom_data();
    void firstResizePinsTheGroupsToTheBottom();
    void paletteAtRestTouchesTheCommandBar();
    void resizeWithoutPuzzleMovesOnlyTheGroups();
    void resizeWithPuzzleReflowsTheBoard();
    void resizeTooNarrowForACellLeavesTheBoardAlone();

    void captionsAndTooltips_data();
    void captionsAndTooltips();
    void fontsAskForTheDesignFamiliesAtTheirSizes_data();
    void fontsAskForTheDesignFamiliesAtTheirSizes();
    void coloursOfLabelsAndWindow();
    void paletteLabels_data();
    void paletteLabels();
    void helpButtonIsDisabledWithItsIcon();
    void stackingPutsGroupsAboveEveryCell();
    void focusFollowsTheTabIndices();

    void loadShowsAnEmptyBoard();
    void resetAfterSolvingEmptiesTheBoardAgain();
    void unloadablePicturesAreNamedOnceAndReplaced_data();
    void unloadablePicturesAreNamedOnceAndReplaced();

    void cellPaintsOnlyInsideItsBox();
    void fileListsPickFilesByEnding_data();
    void fileListsPickFilesByEnding();
    void refreshTwiceListsEachFileOnce();
    void refreshKeepsTheRoundTextAndShowsTheLastSavedName();

private:
    void makeWindow(const QString &folder);

    // The window is declared last so that it is destroyed first, before the dialogs it was given
    // and the folder it works on.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> window;
};

void MainWindowTest::makeWindow(const QString &programFolder)
{
    // The old window goes first: the next line destroys the dialogs it was built with.
    window.reset();
    dialogs = std::make_unique<ScriptedDialogs>();
    // The window is neither loaded nor shown here. Callers choose whether to run Form_Load, so a
    // test can look at its boxes or work in a folder without pictures.
    window = std::make_unique<Form1>(programFolder, *dialogs);
    // Turns an unexpected request to quit into a test failure.
    window->QuitProgram = [] { QFAIL("the program must not end here"); };
}

void MainWindowTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    copyPictures(folder->path());
    makeWindow(folder->path());
    window->Form_Load();
    window->show();
    // Child widgets count as visible only once the window is shown, and many tests ask isVisible,
    // so init waits until it is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void MainWindowTest::cleanup()
{
    // The same order as in makeWindow: the window before what it uses.
    window.reset();
    dialogs.reset();
    folder.reset();
}

void MainWindowTest::windowIsFixedAtItsDesignSize()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Titkosírás megfejtő"));
    // At 15 twips per pixel this is 952 * 15 = 14280 by 619 * 15 = 9285, the two inner sizes
    // checked next.
    QCOMPARE(window->size(), QSize(952, 619));
    QCOMPARE(window->InnerWidthTwips(), 14280);
    QCOMPARE(window->InnerHeightTwips(), 9285);
    // Maximise is offered, so the window may grow; in the normal state a size
    // dragged at its edges springs back to the design size.
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(window->minimumSize(), QSize(952, 619));
    window->resize(1100, 700);
    // The larger size is really taken at first; the spring back comes later, through the event
    // loop. That is why the next check is a QTRY_COMPARE, which keeps handling events until the
    // size is right or time runs out.
    QCOMPARE(window->size(), QSize(1100, 700));
    QTRY_COMPARE(window->size(), QSize(952, 619));
    QCOMPARE(window->InnerWidthTwips(), 14280);
    QVERIFY(dialogs->shown.isEmpty());
}

void MainWindowTest::firstResizePinsTheGroupsToTheBottom_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");

    // The expected rectangles are written as sums so that each distance stays readable. Here the
    // left is 14280 - 300 - 1815 = 12165 and the top is 9285 - 250 - 495 = 8540.
    QTest::newRow("exit button 300 from the right, 250 from the bottom")
        << "Command1(0)" << QRect(14280 - 300 - 1815, 9285 - 250 - 495, 1815, 495);
    QTest::newRow("command bar on the bottom edge at left 0")
        << "Frame1" << QRect(0, 9285 - 1095, 10695, 1095);
    QTest::newRow("file lists above the command bar at left 0")
        << "Frame2" << QRect(0, 9285 - 1095 - 975, 4215, 975);
    // The palette's right edge meets the right end of the command bar: left 10695 - 3855 = 6840,
    // top 9285 - 1095 - 1815 = 6375, so its foot is at 8190, where the bar begins.
    QTest::newRow("palette at rest")
        << "Frame3" << QRect(0 + 10695 - 3855, 9285 - 1095 - 1815, 3855, 1815);
    // Starts 240 twips right of the file lists, at 4455, and 120 below their top, at 7335.
    QTest::newRow("code frame right of the file lists")
        << "KDX" << QRect(0 + 4215 + 240, 9285 - 1095 - 975 + 120, 2175, 735);
    // Controls inside a frame keep their design places.
    QTest::newRow("help button in the command bar") << "Command1(6)" << QRect(9960, 360, 495, 495);
    QTest::newRow("saved-work list") << "Combo1(1)" << QRect(2280, 480, 1695, 315);
    QTest::newRow("password button") << "Command2(1)" << QRect(120, 1440, 1335, 255);
    QTest::newRow("code label") << "Label5" << QRect(960, 240, 975, 375);
}

void MainWindowTest::firstResizePinsTheGroupsToTheBottom()
{
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    // The rows name controls by text because Qt Test runs the data function before init, when no
    // window exists yet. A new row needs its name in this map too, since value() gives a null
    // pointer for an unknown one.
    const QMap<QString, QWidget *> controls = {
        {"Command1(0)", window->Command1[ui::Command::Exit]}, {"Frame1", window->Frame1},
        {"Frame2", window->Frame2},           {"Frame3", window->Frame3},
        {"KDX", window->KDX},                 {"Command1(6)", window->Command1[ui::Command::Help]},
        {"Combo1(1)", window->Combo1[ui::FileList::SavedWork]},     {"Command2(1)", window->Command2[ui::PaletteButton::Password]},
        {"Label5", window->Label5},
    };
    QWidget *w = controls.value(control);
    QCOMPARE(ui::TwipsGeometry(w), twips);
    // And the widget really is there on screen, at 15 twips per pixel.
    QCOMPARE(w->pos(), QPoint(ui::TwipsToPixels(twips.left()), ui::TwipsToPixels(twips.top())));
}

void MainWindowTest::paletteAtRestTouchesTheCommandBar()
{
    // A palette opened under a cell goes back to rest on the next resize.
    window->RawPuzzleForTests().AppendCell(3, false);
    // The cell was added directly to the puzzle, so the window has to be told to draw it before
    // box 0 can be pressed.
    window->ShowBoard();
    QTest::mousePress(window->PictureBox[0], Qt::RightButton);
    // Shows that the palette really left its place of rest, where its top is at 6375; without this
    // the checks after the resize could pass with nothing having moved.
    QVERIFY(ui::TwipsGeometry(window->Frame3).top() < 1000);
    // Called directly: the size stays the same, and only the resize handling is wanted.
    window->Form_Resize();

    const QRect palette = ui::TwipsGeometry(window->Frame3);
    const QRect bar = ui::TwipsGeometry(window->Frame1);
    QCOMPARE(palette.left() + palette.width(), 10695);
    QCOMPARE(palette.top() + palette.height(), bar.top());
    // The same contact in pixels, where rounding could leave a gap. QRect::bottom() is the last
    // row inside the rectangle, hence the + 1.
    QCOMPARE(window->Frame3->geometry().bottom() + 1, window->Frame1->geometry().top());
    // The resize leaves the selection active.
    QCOMPARE(window->State().MouseMode, 2);
}

void MainWindowTest::resizeWithoutPuzzleMovesOnlyTheGroups()
{
    // Smaller than the minimum size, which a plain resize would respect; setFixedSize moves the
    // minimum as well. In twips the window is now 600 * 15 = 9000 by 500 * 15 = 7500.
    window->setFixedSize(600, 500);
    QCOMPARE(ui::TwipsGeometry(window->Frame1).topLeft(), QPoint(0, 7500 - 1095));
    QCOMPARE(ui::TwipsGeometry(window->Command1[ui::Command::Exit]).topLeft(),
             QPoint(9000 - 300 - 1815, 7500 - 250 - 495));
    // With no puzzle, a resize must not bring up any of the cell boxes.
    for (ui::CellBoxWidget *box : window->PictureBox)
        QVERIFY(!box->isVisible());
    QVERIFY(dialogs->shown.isEmpty());
}

void MainWindowTest::resizeWithPuzzleReflowsTheBoard()
{
    // At the design width all 25 cells fit in one row: 100 + 25 * 375 = 9475 of 14280 twips.
    for (int i = 0; i < 25; ++i)
        window->RawPuzzleForTests().AppendCell(i % 32, false);
    window->ShowBoard();
    QCOMPARE(window->PictureBox[7]->TwipsRect().topLeft(), QPoint(100 + 7 * 375, 100));

    // 3000 twips leave room for seven cells in a row.
    window->setFixedSize(200, 619);
    // 200 pixels * 15.
    QCOMPARE(window->State().InnerWidth, 3000);
    // The seventh cell starts at 100 + 6 * 375 = 2350 and ends at 2725. An eighth would end at
    // 3100, beyond the 3000 available, so it opens the next row.
    QCOMPARE(window->PictureBox[6]->TwipsRect().topLeft(), QPoint(2350, 100));
    // A row is 640 twips further down: the 540 of a cell's height and 100 between rows.
    QCOMPARE(window->PictureBox[7]->TwipsRect().topLeft(), QPoint(100, 740));
    // The last cell is now in the fourth row (indices 21 to 27) and must not have been lost on the
    // way.
    QVERIFY(window->PictureBox[24]->isVisible());
    // The groups sit at negative lefts now; that is allowed.
    QCOMPARE(ui::TwipsGeometry(window->Command1[ui::Command::Exit]).left(), 3000 - 300 - 1815);
}

void MainWindowTest::resizeTooNarrowForACellLeavesTheBoardAlone()
{
    // 400 cells use every box there is, so the last box is the one most easily misplaced by a
    // wrong row count.
    for (int i = 0; i < 400; ++i)
        window->RawPuzzleForTests().AppendCell(i % 32, false);
    window->ShowBoard();
    const QRect last = window->PictureBox[399]->TwipsRect();

    // One cell with its left margin already needs 100 + 375 = 475 twips, so no row could hold even
    // one cell, and a layout that divided by the cells per row would have zero to divide by.
    window->setFixedSize(30, 619);   // 450 twips: not one cell between the margins
    QCOMPARE(window->PictureBox[399]->TwipsRect(), last);
    // Rows are counted from 1, and the cell keeps the row it had before the narrow size.
    QCOMPARE(window->Puzzle().CellAt(0).Row, 1);

    // Back at the design size the layout must come out exactly as at first.
    window->setFixedSize(952, 619);
    QCOMPARE(window->PictureBox[399]->TwipsRect(), last);
    QCOMPARE(window->PictureBox[0]->TwipsRect().topLeft(), QPoint(100, 100));
}

void MainWindowTest::captionsAndTooltips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");

    // The code's frame says what the code is and which keys put a cell into it.
    const QString codeTip = QStringLiteral(
        "A jelszó kódja: a piros jelszócellák betűinek sorszáma a betűk tárában (????, amíg "
        "nincs jelszócella). Cellát a Jelszó gombbal vagy a szóközzel sorolsz a jelszóhoz, "
        "vagy veszel ki belőle. A kód egérrel kijelölhető és másolható.");
    QTest::newRow("Label4") << "Label4" << "KDX" << codeTip;
    QTest::newRow("Label5") << "Label5" << "????" << codeTip;
    QTest::newRow("Label1") << "Label1" << "Válassz fordulót" << "";
    QTest::newRow("Label2") << "Label2" << "Válassz egy elmentett kódot" << "";
    // An empty third column is a check too: the control must have no tooltip.
    QTest::newRow("Command1(0)") << "Command1(0)" << "Exit" << "";
    QTest::newRow("Command1(1)")
        << "Command1(1)" << "Titkosírás megjelenítése"
        << "Ha a választott fordulóban van feladvány, akkor megjeleníti azt.";
    QTest::newRow("Command1(2)")
        << "Command1(2)" << "Elmentett feladvány betöltése"
        << "Egy korábban megkezdett megfejtést folytathatsz. A fenti listából tudsz választani, "
           "a *.kod kiterjesztésű állományok közül.";
    QTest::newRow("Command1(3)")
        << "Command1(3)" << "Feladvány mentése"
        << "A megfejtésed mentheted le egy *.kod kiterjesztésű szövegfájlba. Ezt később bármikor "
           "visszatöltheted, de csak az alk. mappájából. Ha létező állományt választasz, kérdés "
           "nélkül FELÜLÍRJA azt !";
    QTest::newRow("Command1(4)") << "Command1(4)" << "Keresés a megfejtések között" << "";
    QTest::newRow("Command1(5)") << "Command1(5)" << "Megfejtést felvesz a szövegtárba" << "";
    // The help button shows an icon only, so its caption is expected to be empty.
    QTest::newRow("Command1(6)") << "Command1(6)" << "" << "Pár szó a használatról";
    QTest::newRow("Command2(0)") << "Command2(0)" << "Mégsem" << "Kitöltés megszakítása";
    QTest::newRow("Command2(1) has a tooltip of its own")
        << "Command2(1)" << "Jelszó" << "A kijelölt cellát a jelszóhoz sorolja, vagy kiveszi belőle";
}

void MainWindowTest::captionsAndTooltips()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    QWidget *w = nullptr;
    QString shown;
    if (control.startsWith("Label")) {
        // Any label name other than 1, 2 and 4 ends at Label5, so a misspelt row would test Label5
        // without saying so.
        QLabel *l = control == "Label1"   ? window->Label1
                    : control == "Label2" ? window->Label2
                    : control == "Label4" ? window->Label4
                                          : window->Label5;
        w = l;
        shown = l->text();
    } else {
        // Takes the one digit after the bracket: in Command1(3) the bracket is at 8, so mid(9, 1)
        // gives 3. One digit is enough for the indices used here.
        const int index = control.mid(control.indexOf('(') + 1, 1).toInt();
        QPushButton *b = control.startsWith("Command1") ? window->Command1[index]
                                                        : window->Command2[index];
        w = b;
        shown = b->text();
    }
    QCOMPARE(shown, text);
    QCOMPARE(w->toolTip(), tooltip);
}

void MainWindowTest::fontsAskForTheDesignFamiliesAtTheirSizes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QStringList>("standIns");

    // The families that may really be drawn when the one asked for is not installed. The requested
    // family is in each list as well, for machines that have it.
    const QStringList sans = {"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"};
    const QStringList serif = {"Times New Roman", "Liberation Serif", "DejaVu Serif"};
    QTest::newRow("Label4") << "Label4" << "MS Sans Serif" << 12.0 << sans;
    QTest::newRow("Label5") << "Label5" << "MS Sans Serif" << 12.0 << sans;
    QTest::newRow("palette letter") << "Label3" << "MS Sans Serif" << 12.0 << sans;
    QTest::newRow("cell box") << "PictureBox" << "Times New Roman" << 21.75 << serif;
}

void MainWindowTest::fontsAskForTheDesignFamiliesAtTheirSizes()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QStringList, standIns);
    // The widgets have different pointer types, and a conditional expression needs a common one;
    // the casts make each branch a QWidget pointer.
    const QWidget *w = control == "Label4"   ? static_cast<QWidget *>(window->Label4)
                       : control == "Label5" ? window->Label5
                       : control == "Label3" ? static_cast<QWidget *>(window->Label3.value(board::PaletteCodeOfLetter(u'é')))
                                             : window->PictureBox[17];
    // The cell boxes print in the font they share with each other.
    const QFont font = control == "PictureBox" ? window->PictureBox[17]->PrintFont() : w->font();
    // QFont gives back the request, whatever the machine has installed.
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSizeF(), points);
    QVERIFY(font.bold());
    // QFontInfo tells which font the system actually found, so this is where a missing substitute
    // would show as some unrelated family.
    const QFontInfo resolved(font);
    QVERIFY2(standIns.contains(resolved.family()), qPrintable(resolved.family()));
    QVERIFY(resolved.bold());
}

void MainWindowTest::coloursOfLabelsAndWindow()
{
    QCOMPARE(window->Label4->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(window->Label5->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    const ui::PaletteLabel *letter = window->Label3.value(board::PaletteCodeOfLetter(u'a'));
    QCOMPARE(letter->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(letter->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(letter->alignment(), Qt::AlignCenter);
    // A cell box's ground is white, around its picture. The box is looked at
    // unselected: the selected cell's frame lies on its edge.
    window->RawPuzzleForTests().AppendCell(0, false);
    // Only cell 0 exists, so selecting index 1 leaves it without the selection frame.
    window->State().SelectedCell = 1;
    window->ShowBoard();
    // The grab goes through the window, so it holds the box as it is composed on screen, and the
    // two opposite corners show its ground.
    const QImage box = window->grab(window->PictureBox[0]->geometry()).toImage();
    QCOMPARE(QColor(box.pixel(0, 0)), QColor(Qt::white));
    QCOMPARE(QColor(box.pixel(box.width() - 1, box.height() - 1)), QColor(Qt::white));

    // The window's own ground, in a corner that no control covers.
    const QImage shot = window->grab().toImage();
    QCOMPARE(QColor(shot.pixel(shot.width() - 3, 3)), QColor(200, 200, 200));
}

void MainWindowTest::paletteLabels_data()
{
    // The key of the label in Label3, a character code: 97 for a, 44 for the comma, 246 for ö.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QPoint>("place");

    // The tooltip is the letter's number, ten to a row, in steps of 360 twips from (120, 240). For
    // ö, number 18, that is the second row and eighth column: 120 + 7 * 360 = 2640 and 240 + 360 =
    // 600. The labels are 375 wide, so neighbours overlap by 15 twips, one pixel.
    QTest::newRow("ö") << 246 << "ö" << "18" << QPoint(2640, 600);
    // The comma does not follow that count: number 32 stands in the fourth row, but in its sixth
    // column, 120 + 5 * 360 = 1920.
    QTest::newRow(",") << 44 << "," << "32" << QPoint(1920, 1320);
    QTest::newRow("a") << 97 << "a" << "1" << QPoint(120, 240);
    QTest::newRow("z") << 122 << "z" << "30" << QPoint(3360, 960);
    QTest::newRow("ü") << 252 << "ü" << "25" << QPoint(1560, 960);
}

void MainWindowTest::paletteLabels()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QPoint, place);
    QCOMPARE(window->Label3.size(), 32);
    const ui::PaletteLabel *label = window->Label3.value(code);
    // value() gives a null pointer for a code without a label, which the lines below would
    // dereference.
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->toolTip(), tooltip);
    // The places in the table are relative to the palette frame, so the parent is part of what is
    // tested.
    QCOMPARE(label->parentWidget(), window->Frame3);
    QCOMPARE(ui::TwipsGeometry(label), QRect(place, QSize(375, 375)));
    QVERIFY(!label->InUse());
    // The box frame is the look of a letter not in use; the reset test expects it to come back.
    QCOMPARE(label->frameShape(), QFrame::Box);
}

void MainWindowTest::helpButtonIsDisabledWithItsIcon()
{
    QPushButton *help = window->Command1[ui::Command::Help];
    QVERIFY(!help->isEnabled());
    QVERIFY(!help->icon().isNull());
    QCOMPARE(help->iconSize(), QSize(16, 16));
    // A disabled button must swallow the click: no box comes up and the window's cursor stays the
    // plain arrow.
    QTest::mouseClick(help, Qt::LeftButton);
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void MainWindowTest::stackingPutsGroupsAboveEveryCell()
{
    // From the bottom up: the cell boxes 0..399, then the command bar, the file
    // lists, the palette, the exit button and the code frame.
    const QObjectList &children = window->children();
    QList<QWidget *> order;
    for (ui::CellBoxWidget *box : window->PictureBox)
        order << box;
    order << window->Frame1 << window->Frame2 << window->Frame3 << window->Command1[ui::Command::Exit]
          << window->KDX;
    // Comparing neighbours is enough to prove the whole order; the message gives the position
    // where it breaks.
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(children.indexOf(order[i - 1]) < children.indexOf(order[i]), qPrintable(
                     QString::number(i)));

    // Seen from the user's side: a cell under the palette frame is covered by it.
    for (int i = 0; i < 80; ++i)
        window->RawPuzzleForTests().AppendCell(i % 32, false);
    window->ShowBoard();
    QTest::mousePress(window->PictureBox[0], Qt::RightButton);
    // The design width holds 37 cells in a row (the 37th ends at 100 + 37 * 375 = 13975, a 38th
    // would need 14350), so index 37 is the first cell of the second row, right below the pressed
    // cell 0, where the palette opens.
    const QPoint underPalette = window->PictureBox[37]->geometry().center();
    QVERIFY(window->PictureBox[37]->isVisible());
    QWidget *top = window->childAt(underPalette);
    // childAt returns the innermost widget, which may be a letter label inside the palette instead
    // of the frame itself.
    QVERIFY(top && (top == window->Frame3 || window->Frame3->isAncestorOf(top)));
}

void MainWindowTest::focusFollowsTheTabIndices()
{
    // The cell boxes come first, in index order, followed by the buttons and lists in their tab
    // order.
    QList<QWidget *> expected;
    for (ui::CellBoxWidget *box : window->PictureBox)
        expected << box;
    expected << window->Command1[ui::Command::AddToStore] << window->Command1[ui::Command::Search] << window->Command1[ui::Command::Save]
             << window->Command1[ui::Command::Load] << window->Command1[ui::Command::Import] << window->Combo1[ui::FileList::Rounds]
             << window->Combo1[ui::FileList::SavedWork] << window->Command2[ui::PaletteButton::Cancel] << window->Command1[ui::Command::Exit]
             << window->Command1[ui::Command::Help] << window->Command2[ui::PaletteButton::Password];
    QList<QWidget *> chain;
    QWidget *w = window->PictureBox[0];
    // The focus chain is a ring, so the walk ends when it is back at its start. It also passes
    // widgets that are not tab stops of interest, such as labels and the inner edit fields of the
    // lists; those are skipped.
    do {
        if (expected.contains(w) && !chain.contains(w))
            chain << w;
        w = w->nextInFocusChain();
    } while (w != window->PictureBox[0]);
    QCOMPARE(chain, expected);
    // Being in the chain does not make a widget reachable with Tab; its focus policy has to allow
    // it as well.
    QVERIFY(window->PictureBox[0]->focusPolicy() & Qt::TabFocus);
}

void MainWindowTest::loadShowsAnEmptyBoard()
{
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(window->Puzzle().CellCount(), 0);
    for (int i = 0; i < 400; ++i) {
        ui::CellBoxWidget *box = window->PictureBox[i];
        QVERIFY(!box->isVisible());
        // The tooltip counts cells from 1, while PictureBox counts from 0.
        QCOMPARE(box->toolTip(), QString::number(i + 1));
        QCOMPARE(box->Ink(), QColor(Qt::black));
    }
    for (const ui::PaletteLabel *label : std::as_const(window->Label3))
        QVERIFY(!label->InUse());
    QCOMPARE(window->Label5->text(), QStringLiteral("????"));
}

void MainWindowTest::resetAfterSolvingEmptiesTheBoardAgain()
{
    // A reference to the window's own puzzle, so after the reset it shows the emptied board.
    board::Puzzle &puzzle = window->RawPuzzleForTests();
    puzzle.AppendCell(4, false);
    puzzle.AppendCell(6, false);
    window->ShowBoard();
    // The right press opens the palette for this cell, and the click on k then gives it that
    // letter.
    QTest::mousePress(window->PictureBox[1], Qt::RightButton);
    QTest::mouseClick(window->Label3.value(board::PaletteCodeOfLetter(u'k')), Qt::LeftButton);
    // The palette is opened a second time, for the password button.
    QTest::mousePress(window->PictureBox[1], Qt::RightButton);
    QTest::mouseClick(window->Command2[ui::PaletteButton::Password], Qt::LeftButton);
    // These three checks prove that letter, code and ink had really changed; otherwise the checks
    // after the reset would also pass if the clicks had done nothing.
    QVERIFY(window->Label3.value(board::PaletteCodeOfLetter(u'k'))->InUse());
    QVERIFY(window->Label5->text() != QStringLiteral("????"));
    QCOMPARE(window->PictureBox[1]->Ink(), QColor(255, 0, 0));

    window->ResetBoard();
    QCOMPARE(puzzle.CellCount(), 0);
    QVERIFY(!window->PictureBox[0]->isVisible());
    QVERIFY(!window->PictureBox[1]->isVisible());
    // The box is hidden now, but it is used again for the next puzzle, so the red of the password
    // cell must not stay on it.
    QCOMPARE(window->PictureBox[1]->Ink(), QColor(Qt::black));
    QVERIFY(!window->Label3.value(board::PaletteCodeOfLetter(u'k'))->InUse());
    QCOMPARE(window->Label3.value(board::PaletteCodeOfLetter(u'k'))->frameShape(), QFrame::Box);
    QCOMPARE(window->Label5->text(), QStringLiteral("????"));
}

void MainWindowTest::unloadablePicturesAreNamedOnceAndReplaced_data()
{
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("broken");
    QTest::addColumn<QStringList>("oversized");   // far larger than any cell

    QTest::newRow("one picture missing") << QStringList{"t7.gif"} << QStringList{} << QStringList{};
    QTest::newRow("one missing, one not a picture")
        << QStringList{"t0.gif"} << QStringList{"t31.gif"} << QStringList{};
    QStringList all;
    for (int n = 0; n < 32; ++n)
        all << QStringLiteral("t%1.gif").arg(n);
    // Even with no picture at all the start must end with one box and a usable board.
    QTest::newRow("every picture missing") << all << QStringList{} << QStringList{};
    QTest::newRow("one picture 4000 by 3000, one missing")
        << QStringList{"t3.gif"} << QStringList{} << QStringList{"t12.gif"};
}

void MainWindowTest::unloadablePicturesAreNamedOnceAndReplaced()
{
    QFETCH(QStringList, missing);
    QFETCH(QStringList, broken);
    QFETCH(QStringList, oversized);
    QTemporaryDir other;
    // All three groups are left out of the copy; the loops below then put the broken and oversized
    // files in place under the free names.
    copyPictures(other.path(), missing + broken + oversized);
    for (const QString &name : broken)
        touch(other.path() + "/Pic/" + name, "not a picture");
    for (const QString &name : oversized) {
        QImage huge(4000, 3000, QImage::Format_RGB32);
        huge.fill(Qt::darkRed);
        // Qt has no GIF writer, so the huge picture is stored as PNG data under its .gif name.
        QVERIFY(huge.save(other.path() + "/Pic/" + name, "PNG"));
    }
    // From here on broken means everything present but unusable; oversized keeps its own list for
    // counting the words about size.
    broken += oversized;
    makeWindow(other.path());
    window->Form_Load();

    // One box for all the pictures together, not one for each.
    QCOMPARE(dialogs->shown.size(), 1);
    const ScriptedDialogs::Box box = dialogs->shown.first();
    QCOMPARE(box.kind, ScriptedDialogs::Kind::Message);
    // The box shows paths with the system's own separator, so the expected text is converted the
    // same way.
    for (const QString &name : missing + broken)
        QVERIFY2(box.prompt.contains(QDir::toNativeSeparators("Pic/" + name)), qPrintable(name));
    // Every name was found above, so an equal total means that each is named once and no good
    // picture is named at all.
    QCOMPARE(box.prompt.count(".gif"), (missing + broken).size());
    QCOMPARE(box.prompt.count(QStringLiteral("túl nagy")), oversized.size());

    // Every symbol can still be shown, the unloadable ones by a stand-in of the usual size.
    window->show();
    // One cell per symbol, in order, so box n shows symbol n and a picture's number is also the
    // index of its box.
    for (int n = 0; n < 32; ++n)
        window->RawPuzzleForTests().AppendCell(n, false);
    window->ShowBoard();
    for (const QString &name : missing + broken) {
        // Cuts the number out of the name: in t12.gif the dot is at 3, so mid(1, 2) gives 12.
        const int n = name.mid(1, name.indexOf('.') - 1).toInt();
        const ui::CellBoxWidget *cell = window->PictureBox[n];
        QVERIFY(cell->isVisible());
        QVERIFY(cell->HasPicture());
        QCOMPARE(cell->Picture().size(), QSize(25, 36));
        QCOMPARE(ui::TwipsGeometry(cell).size(), QSize(375, 540));
    }
    QCOMPARE(window->Puzzle().CellCount(), 32);
}

// Whatever picture a cell is given, it paints nothing beyond its own box: the
// cells beside it and the controls stay as they were.
void MainWindowTest::cellPaintsOnlyInsideItsBox()
{
    QWidget parent;
    parent.resize(200, 200);
    ui::CellBoxWidget cell(0, QFont(), &parent);
    // Place takes twips, while the check below uses the same box in pixels, (40, 50) with 25 by
    // 36.
    cell.Place(QRect(ui::PixelsToTwips(40), ui::PixelsToTwips(50), ui::PixelsToTwips(25),
                     ui::PixelsToTwips(36)));
    // Larger than the box and than the whole canvas, so without clipping it would cover pixels
    // outside the box.
    QPixmap huge(400, 300);
    huge.fill(Qt::darkRed);
    cell.SetPicture(huge);
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // The painter has no offset set, so the cell has to paint at its place in the parent, not
        // at the canvas corner.
        cell.PaintInto(painter);
    }
    const QRect box(40, 50, 25, 36);
    QCOMPARE(cell.geometry(), box);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            // Checks both sides of the edge: inside, the picture must fill the whole box; outside,
            // the white must be untouched.
            const QRgb expected = box.contains(x, y) ? QColor(Qt::darkRed).rgb() : QColor(Qt::white).rgb();
            if (canvas.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is wrong").arg(x).arg(y)));
        }
}

void MainWindowTest::fileListsPickFilesByEnding_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("rounds");
    QTest::addColumn<QStringList>("saved");

    QTest::newRow("upper-case .HTM is listed as spelled")
        << QStringList{"Forduló3.HTM"} << QStringList{} << QStringList{"Forduló3.HTM"}
        << QStringList{};
    QTest::newRow(".html is not a round page")
        << QStringList{"page.html", "page.htm"} << QStringList{} << QStringList{"page.htm"}
        << QStringList{};
    // Nothing stands before the dot. On Unix such a file counts as hidden, so a listing that skips
    // hidden files would miss it.
    QTest::newRow("a file named only .kod")
        << QStringList{".kod"} << QStringList{} << QStringList{} << QStringList{".kod"};
    QTest::newRow("each ending feeds its own list")
        << QStringList{"a.htm", "b.kod", "c.KOD", "d.txt", "megfejtések.txt"} << QStringList{}
        << QStringList{"a.htm"} << QStringList{"b.kod", "c.KOD"};
    // Folders can carry the same endings, so matching by name alone would list them.
    QTest::newRow("a subfolder named like a page is not listed")
        << QStringList{"real.htm"} << QStringList{"x.htm", "y.kod"} << QStringList{"real.htm"}
        << QStringList{};
    QTest::newRow("files in a subfolder are not listed")
        << QStringList{"sub/inner.htm"} << QStringList{"sub"} << QStringList{} << QStringList{};
}

void MainWindowTest::fileListsPickFilesByEnding()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, rounds);
    QFETCH(QStringList, saved);
    QTemporaryDir other;
    // The folders come first, since a file such as sub/inner.htm can be written only when sub
    // exists.
    for (const QString &name : folders)
        QVERIFY(QDir(other.path()).mkpath(name));
    for (const QString &name : files)
        touch(other.path() + "/" + name);
    // This folder has no pictures, so Form_Load is not run; filling the lists does not need it.
    makeWindow(other.path());
    window->RefreshFileLists();
    // Both sides are sorted because only the set of names matters here.
    QCOMPARE(sorted(entries(window->Combo1[ui::FileList::Rounds])), sorted(rounds));
    QCOMPARE(sorted(entries(window->Combo1[ui::FileList::SavedWork])), sorted(saved));
}

void MainWindowTest::refreshTwiceListsEachFileOnce()
{
    touch(folder->path() + "/one.htm");
    touch(folder->path() + "/two.kod");
    window->RefreshFileLists();
    // The second call must rebuild the lists; adding to what is there would show each name twice.
    window->RefreshFileLists();
    QCOMPARE(entries(window->Combo1[ui::FileList::Rounds]), QStringList{"one.htm"});
    QCOMPARE(entries(window->Combo1[ui::FileList::SavedWork]), QStringList{"two.kod"});
}

void MainWindowTest::refreshKeepsTheRoundTextAndShowsTheLastSavedName()
{
    touch(folder->path() + "/a.htm");
    touch(folder->path() + "/b.htm");
    touch(folder->path() + "/first.kod");
    window->RefreshFileLists();
    // A QComboBox selects its first entry when an empty one is filled, so the empty text shows
    // that refreshing clears that choice again.
    QCOMPARE(window->Combo1[ui::FileList::Rounds]->currentText(), QString());
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->currentText(), QString());

    // The two lists are treated differently: what was typed for the rounds has to survive a
    // refresh, while the saved-work text gives way to LastSavedName.
    QTest::keyClicks(window->Combo1[ui::FileList::Rounds]->lineEdit(), "typed by hand");
    window->Combo1[ui::FileList::SavedWork]->setEditText("not kept");
    window->LastSavedName = "mentes.kod";
    // The file is written as well, so that the name shown is also an entry of the list.
    touch(folder->path() + "/mentes.kod");
    window->RefreshFileLists();
    QCOMPARE(window->Combo1[ui::FileList::Rounds]->currentText(), QStringLiteral("typed by hand"));
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->currentText(), QStringLiteral("mentes.kod"));
    QVERIFY(entries(window->Combo1[ui::FileList::SavedWork]).contains("mentes.kod"));
    // The text typed by hand is kept in the edit field only; the drop-down still has just a.htm
    // and b.htm.
    QCOMPARE(entries(window->Combo1[ui::FileList::Rounds]).size(), 2);
}

// The test class is declared in this source file, so the moc output has to be included at its end;
// without it the class has no meta-object and the program does not link.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
