// Solving with the mouse on the real widgets, and the command frame with its
// exit confirmation.

#include "ScriptedDialogs.h"
#include "TestWindow.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/window/Form1.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/widgets/Twips.h"

#include <QPushButton>
#include <QTest>
#include <memory>

using ui::Form1;

namespace {

// Keys into Label3, the map of palette letters. They are the character codes of the letters, so
// clicking the label under 101 makes the cells print "e".
constexpr int CodeA = 97;
constexpr int CodeE = 101;
constexpr int CodeK = 107;

// Where the palette lies while it is closed, in twips: 10695 - 3855 = 6840 across and 9285 - 1095
// - 1815 = 6375 down. 3855 by 1815 is the palette's own size, so a change of that size moves this
// point too. Tests compare paletteAt() with it to tell closed from open.
const QPoint PaletteRest(10695 - 3855, 9285 - 1095 - 1815);

// A double click as Qt delivers it: press, release, then the second press as
// the double-click event, and its release.
void doubleClick(QWidget *w, Qt::MouseButton button)
{
    QTest::mousePress(w, button);
    QTest::mouseRelease(w, button);
    QTest::mouseDClick(w, button);
    QTest::mouseRelease(w, button);
}

// Whether any pixel of the box is in the ink of a password letter.
bool showsRedInk(QWidget *w)
{
    // The window draws its cell boxes, so the box is seen in the window.
    const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits leave some room around pure red (255, 0, 0) but keep out paler mixes. An
            // edge pixel blended half with white, about (255, 128, 128), does not count, so a
            // letter needs at least one nearly solid pixel.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

// The cursor of a command, seen from inside it while its box is open.
class CursorWatchingDialogs : public ScriptedDialogs {
public:
    // Null until init() sets it, because the window is built with a reference to these dialogs and
    // so comes after them. AskYesNo dereferences it without a check, so no question may come
    // before that.
    QWidget *window = nullptr;
    QList<Qt::CursorShape> cursors;
    bool AskYesNo(const QString &prompt, const QString &title) override
    {
        // Noted before the base class answers, so the list holds the cursor as it was when the
        // question came, one entry for each question asked through this overload.
        cursors << window->cursor().shape();
        return ScriptedDialogs::AskYesNo(prompt, title);
    }
};

} // namespace

// QTest runs init() before and cleanup() after each test and each data row, so every case starts
// with a new window and an empty board. A slot ending in _data fills the rows for the slot of the
// same name.
class SolvingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void letterGoesToEverySymbolCellThenIsReplacedThenTakenOff();
    void letterOfAnotherSymbolIsRefused();
    void lettersActOnlyWhileThePaletteIsOpen_data();
    void lettersActOnlyWhileThePaletteIsOpen();
    void paletteOpensBelowTheCellInsideTheWindow_data();
    void paletteOpensBelowTheCellInsideTheWindow();
    void passwordButtonMarksAndUnmarksTheSelectedCell();
    void leftDoubleClickTogglesTheGapOnce();
    void rightDoubleClickDoesNothing();

    void exitAnswered_data();
    void exitAnswered();
    void exitButtonAsksThroughTheCommandFrame();
    void indexWithoutCommandOnlyTurnsTheCursor_data();
    void indexWithoutCommandOnlyTurnsTheCursor();

private:
    // Symbol 5 in cells 2, 9 and 17; every other cell a symbol of its own.
    void placeBoard(int cells);
    QPoint paletteAt() const { return ui::TwipsGeometry(window->Frame3).topLeft(); }
    QStringList printed(const QList<int> &cells) const;

    // Declared before the window so that it is destroyed after it: the window calls these dialogs
    // by reference.
    std::unique_ptr<CursorWatchingDialogs> dialogs;
    std::unique_ptr<Form1> window;
    // Counts the calls of the window's QuitProgram hook, which stands in for ending the program.
    int quits = 0;
};

void SolvingTest::init()
{
    // The same test object serves all the cases, so the count of the last one has to be cleared
    // here.
    quits = 0;
    dialogs = std::make_unique<CursorWatchingDialogs>();
    // The built program folder is only read here.
    window = std::make_unique<Form1>(QStringLiteral(TITKOS_APP_DIR), *dialogs);
    dialogs->window = window.get();
    // With the hook only counting, a confirmed exit leaves the window alive and the test can still
    // look at it afterwards.
    window->QuitProgram = [this] { ++quits; };
    window->Form_Load();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Loading must not open a box. The exit tests expect exactly one entry in this list and would
    // otherwise count a box from the start.
    QVERIFY(dialogs->shown.isEmpty());
}

void SolvingTest::cleanup()
{
    // The window goes first, as it still refers to the dialogs.
    window.reset();
    dialogs.reset();
}

void SolvingTest::placeBoard(int cells)
{
    for (int i = 0; i < cells; ++i) {
        // The other cells take (i + 10) % 32, so a 20-cell board uses numbers from 10 to 29 there
        // and none meets the 5. Cell 27 would come to 37 % 32 = 5 and gets 6 instead. Symbols stay
        // distinct up to 28 cells; the 40-cell board repeats some, which does not matter to the
        // layout test that uses it.
        const bool five = i == 2 || i == 9 || i == 17;
        window->RawPuzzleForTests().AppendCell(five ? 5 : (i + 10) % 32 == 5 ? 6 : (i + 10) % 32, false);
    }
    // The cells were put straight into the puzzle, so the window has to show the board before a
    // test may reach for PictureBox.
    window->ShowBoard();
}

QStringList SolvingTest::printed(const QList<int> &cells) const
{
    QStringList list;
    for (int i : cells)
        list << window->PictureBox[i]->Printed();
    return list;
}

void SolvingTest::letterGoesToEverySymbolCellThenIsReplacedThenTakenOff()
{
    placeBoard(20);
    const QList<int> fives = {2, 9, 17};
    const board::Puzzle &puzzle = window->Puzzle();

    // The right press selects the cell and opens the palette; the letter click then acts on that
    // cell's symbol. Pressing cell 9 must therefore also fill cells 2 and 17, which share symbol
    // 5.
    testsupport::RightPress(window->PictureBox[9]);
    QTest::mouseClick(window->Label3.value(CodeE), Qt::LeftButton);
    QCOMPARE(printed(fives), QStringList({"e", "e", "e"}));
    for (int i : fives)
        QVERIFY(!window->PictureBox[i]->HasPicture());
    // Cell 3 has another symbol, so it keeps its picture while the lettered cells lose theirs.
    QVERIFY(window->PictureBox[3]->HasPicture());
    QVERIFY(window->Label3.value(CodeE)->InUse());
    QCOMPARE(window->Label3.value(CodeE)->frameShadow(), QFrame::Sunken);
    QCOMPARE(paletteAt(), PaletteRest);
    QCOMPARE(window->State().MouseMode, 0);

    testsupport::RightPress(window->PictureBox[2]);
    QTest::mouseClick(window->Label3.value(CodeA), Qt::LeftButton);
    QCOMPARE(printed(fives), QStringList({"a", "a", "a"}));
    // Replacing a letter frees the old one. If "e" stayed in use here, it could not be given to
    // another symbol later.
    QVERIFY(!window->Label3.value(CodeE)->InUse());
    QVERIFY(window->Label3.value(CodeA)->InUse());

    // Choosing the letter the symbol already has takes it off again. Each round starts from a
    // different cell of the symbol, which shows that it does not matter which one is pressed.
    testsupport::RightPress(window->PictureBox[17]);
    QTest::mouseClick(window->Label3.value(CodeA), Qt::LeftButton);
    for (int i : fives) {
        QCOMPARE(window->PictureBox[i]->Printed(), QString());
        QVERIFY(window->PictureBox[i]->HasPicture());
        // The puzzle stores "-" for a cell without a letter, while its box prints nothing and
        // shows the picture again.
        QCOMPARE(puzzle.CellAt(i).Letter, QChar('-'));
    }
    QVERIFY(!window->Label3.value(CodeA)->InUse());
    QCOMPARE(window->Label3.value(CodeA)->frameShape(), QFrame::Box);
    QCOMPARE(paletteAt(), PaletteRest);
}

void SolvingTest::letterOfAnotherSymbolIsRefused()
{
    placeBoard(20);
    testsupport::RightPress(window->PictureBox[9]);
    QTest::mouseClick(window->Label3.value(CodeE), Qt::LeftButton);

    testsupport::RightPress(window->PictureBox[0]);
    const QPoint open = paletteAt();
    // Cell 0 lies at (100, 100) and the palette opens 640 twips lower, at (100, 740).
    QCOMPARE(open, QPoint(100, 740));
    QTest::mouseClick(window->Label3.value(CodeE), Qt::LeftButton);
    QCOMPARE(window->PictureBox[0]->Printed(), QString());
    // A refused letter leaves the palette open and MouseMode at 2, so the user can pick another
    // letter without a new right press.
    QCOMPARE(paletteAt(), open);
    QCOMPARE(window->State().MouseMode, 2);
    QCOMPARE(printed({2, 9, 17}), QStringList({"e", "e", "e"}));

    // A free letter then works at once.
    QTest::mouseClick(window->Label3.value(CodeK), Qt::LeftButton);
    QCOMPARE(window->PictureBox[0]->Printed(), QStringLiteral("k"));
    QCOMPARE(paletteAt(), PaletteRest);
}

void SolvingTest::lettersActOnlyWhileThePaletteIsOpen_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("after a left press") << "left";
    QTest::newRow("after a middle press") << "middle";
    QTest::newRow("after the cancel button") << "cancel";
    // This value matches no branch of the test, so the letter is clicked with no cell ever
    // pressed.
    QTest::newRow("before any press") << "nothing";
}

void SolvingTest::lettersActOnlyWhileThePaletteIsOpen()
{
    QFETCH(QString, before);
    placeBoard(20);
    if (before == "left") {
        testsupport::RightPress(window->PictureBox[4]);
        QTest::mouseClick(window->PictureBox[4], Qt::LeftButton);
    } else if (before == "middle") {
        testsupport::RightPress(window->PictureBox[4]);
        QTest::mouseClick(window->PictureBox[4], Qt::MiddleButton);
        // The middle press leaves a mode of its own, 4, and letters must be dead in that one as
        // well.
        QCOMPARE(window->State().MouseMode, 4);
    } else if (before == "cancel") {
        testsupport::RightPress(window->PictureBox[4]);
        QTest::mouseClick(window->Command2[ui::PaletteButton::Cancel], Qt::LeftButton);
        QCOMPARE(paletteAt(), PaletteRest);
    }
    // QTest sends the click straight to the label, wherever the palette lies, so it is the window
    // that has to ignore it.
    QTest::mouseClick(window->Label3.value(CodeK), Qt::LeftButton);
    for (ui::CellBoxWidget *box : window->PictureBox)
        QCOMPARE(box->Printed(), QString());
    QVERIFY(!window->Label3.value(CodeK)->InUse());
}

void SolvingTest::paletteOpensBelowTheCellInsideTheWindow_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("cellAt");
    QTest::addColumn<QPoint>("paletteAt");

    // 37 cells of 375 fit the first row of the 14280 window.
    QTest::newRow("first cell of the first row") << 0 << QPoint(100, 100) << QPoint(100, 740);
    QTest::newRow("first cell of the second row") << 37 << QPoint(100, 740) << QPoint(100, 1380);
    QTest::newRow("left edge just inside") << 27 << QPoint(10225, 100) << QPoint(10225, 740);
    QTest::newRow("near the right edge")
        << 30 << QPoint(11350, 100) << QPoint(14280 - 3855, 740);
    QTest::newRow("last cell of a row") << 36 << QPoint(13600, 100) << QPoint(14280 - 3855, 740);
}

void SolvingTest::paletteOpensBelowTheCellInsideTheWindow()
{
    QFETCH(int, cell);
    QFETCH(QPoint, cellAt);
    QFETCH(QPoint, paletteAt);
    placeBoard(40);
    QCOMPARE(window->PictureBox[cell]->TwipsRect().topLeft(), cellAt);
    testsupport::RightPress(window->PictureBox[cell]);
    // The fetched column hides the method of the same name, hence the "this".
    QCOMPARE(this->paletteAt(), paletteAt);
    QCOMPARE(ui::TwipsGeometry(window->Frame3).size(), QSize(3855, 1815));
    QCOMPARE(window->State().SelectedCell, cell);
    QCOMPARE(window->State().MouseMode, 2);
    // The palette never reaches past the window's right edge.
    QVERIFY(window->Frame3->geometry().right() < window->width());
}

void SolvingTest::passwordButtonMarksAndUnmarksTheSelectedCell()
{
    placeBoard(20);
    const board::Puzzle &puzzle = window->Puzzle();
    QCOMPARE(window->Label5->text(), QStringLiteral("????"));

    // An unlettered cell gets a red "-" over its picture.
    testsupport::RightPress(window->PictureBox[3]);
    QTest::mouseClick(window->Command2[ui::PaletteButton::Password], Qt::LeftButton);
    ui::CellBoxWidget *three = window->PictureBox[3];
    QCOMPARE(three->Printed(), QStringLiteral("-"));
    QCOMPARE(three->Ink(), QColor(255, 0, 0));
    QVERIFY(three->HasPicture());
    QVERIFY(showsRedInk(three));
    QVERIFY(puzzle.CellAt(3).InPassword);
    QCOMPARE(window->Label5->text(), puzzle.PasswordCaption());
    QVERIFY(window->Label5->text() != QStringLiteral("????"));
    QCOMPARE(paletteAt(), PaletteRest);
    QCOMPARE(window->State().MouseMode, 0);

    // A lettered cell counts with its palette number, "k" being 13.
    testsupport::RightPress(window->PictureBox[9]);
    QTest::mouseClick(window->Label3.value(CodeK), Qt::LeftButton);
    // Placing the letter closed the palette, so the cell is pressed again before it is marked.
    testsupport::RightPress(window->PictureBox[9]);
    QTest::mouseClick(window->Command2[ui::PaletteButton::Password], Qt::LeftButton);
    QCOMPARE(window->PictureBox[9]->Printed(), QStringLiteral("k"));
    QVERIFY(showsRedInk(window->PictureBox[9]));
    // Cell 2 has the same symbol and so the same "k", but the password mark belongs to a single
    // cell and must not spread as letters do.
    QVERIFY(!showsRedInk(window->PictureBox[2]));
    QVERIFY(window->Label5->text().contains("13"));

    // Pressed again, both marks come off; the unlettered cell keeps a black "-".
    QTest::mouseClick(window->Command2[ui::PaletteButton::Password], Qt::LeftButton);
    testsupport::RightPress(three);
    QTest::mouseClick(window->Command2[ui::PaletteButton::Password], Qt::LeftButton);
    QVERIFY(!puzzle.CellAt(3).InPassword);
    QVERIFY(!puzzle.CellAt(9).InPassword);
    QCOMPARE(three->Printed(), QStringLiteral("-"));
    // The "-" is printed both with and without the mark, so it is the ink that tells the two
    // apart.
    QCOMPARE(three->Ink(), QColor(Qt::black));
    QVERIFY(!showsRedInk(three));
    QVERIFY(!showsRedInk(window->PictureBox[9]));
    QCOMPARE(window->Label5->text(), QStringLiteral("????"));
}

void SolvingTest::leftDoubleClickTogglesTheGapOnce()
{
    placeBoard(20);
    const board::Puzzle &puzzle = window->Puzzle();
    const QPoint fifth = window->PictureBox[5]->TwipsRect().topLeft();
    const QPoint sixth = window->PictureBox[6]->TwipsRect().topLeft();
    const QPoint fourth = window->PictureBox[4]->TwipsRect().topLeft();

    // The double click carries two presses. If each of them toggled the gap, the second would undo
    // the first and nothing would seem to happen.
    doubleClick(window->PictureBox[5], Qt::LeftButton);
    QVERIFY(puzzle.CellAt(5).GapBefore);
    // A gap moves its cell and the ones after it in the row by 100 twips: cell 5 goes from 1975 to
    // 2075 and cell 6 from 2350 to 2450, while cell 4 before it stays.
    QCOMPARE(window->PictureBox[5]->TwipsRect().topLeft(), fifth + QPoint(100, 0));
    QCOMPARE(window->PictureBox[6]->TwipsRect().topLeft(), sixth + QPoint(100, 0));
    QCOMPARE(window->PictureBox[4]->TwipsRect().topLeft(), fourth);
    QCOMPARE(window->State().MouseMode, 0);
    // Checks the real widget position in pixels too, not just the twips rectangle the box reports.
    QCOMPARE(window->PictureBox[5]->x(), ui::TwipsToPixels(fifth.x() + 100));

    doubleClick(window->PictureBox[5], Qt::LeftButton);
    QVERIFY(!puzzle.CellAt(5).GapBefore);
    QCOMPARE(window->PictureBox[5]->TwipsRect().topLeft(), fifth);
    QCOMPARE(window->PictureBox[6]->TwipsRect().topLeft(), sixth);
}

void SolvingTest::rightDoubleClickDoesNothing()
{
    placeBoard(20);
    const QPoint fifth = window->PictureBox[5]->TwipsRect().topLeft();
    doubleClick(window->PictureBox[5], Qt::RightButton);
    QVERIFY(!window->Puzzle().CellAt(5).GapBefore);
    QCOMPARE(window->PictureBox[5]->TwipsRect().topLeft(), fifth);
    // The palette is left open, just as after a single right press.
    QCOMPARE(window->State().MouseMode, 2);
}

void SolvingTest::exitAnswered_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("quits");
    QTest::newRow("No keeps everything") << false << 0;
    QTest::newRow("Yes ends the program") << true << 1;
}

void SolvingTest::exitAnswered()
{
    QFETCH(bool, yes);
    QFETCH(int, quits);
    placeBoard(20);
    testsupport::RightPress(window->PictureBox[9]);
    QTest::mouseClick(window->Label3.value(CodeE), Qt::LeftButton);

    // The answer has to be queued first, because the question is asked and answered inside
    // Command1_Click.
    dialogs->yesNoAnswers.enqueue(yes);
    window->Command1_Click(ui::Command::Exit);

    QCOMPARE(dialogs->shown.size(), 1);
    const ScriptedDialogs::Box box = dialogs->shown.first();
    QCOMPARE(box.kind, ScriptedDialogs::Kind::YesNo);
    QCOMPARE(box.prompt, QStringLiteral("Minden nem mentett munkád el fog veszni. Biztosan kilépsz?"));
    QCOMPARE(box.title, QStringLiteral("Megerősítés"));
    // The wait cursor is on while the question is open, and the arrow is back once the command
    // returns, whether the answer was Yes or No.
    QCOMPARE(dialogs->cursors, QList<Qt::CursorShape>{Qt::WaitCursor});
    // The member counts the real calls; the fetched column of the same name holds the expected
    // number.
    QCOMPARE(this->quits, quits);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    // Nothing of the work is touched by the question itself.
    QCOMPARE(window->Puzzle().CellCount(), 20);
    QCOMPARE(printed({2, 9, 17}), QStringList({"e", "e", "e"}));
}

void SolvingTest::exitButtonAsksThroughTheCommandFrame()
{
    dialogs->yesNoAnswers.enqueue(true);
    // Goes through the button itself, where exitAnswered() calls the handler directly, so this
    // also covers the connection between the two.
    QTest::mouseClick(window->Command1[ui::Command::Exit], Qt::LeftButton);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(quits, 1);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void SolvingTest::indexWithoutCommandOnlyTurnsTheCursor_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("the help button's index") << 6;
    QTest::newRow("beyond the buttons") << 7;
    QTest::newRow("negative") << -1;
}

void SolvingTest::indexWithoutCommandOnlyTurnsTheCursor()
{
    QFETCH(int, index);
    window->Command1_Click(index);
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(quits, 0);
    // An index without a command must still reach the code that puts the arrow back, or the window
    // would keep a wait cursor.
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(window->Puzzle().CellCount(), 0);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(SolvingTest)
#include "tst_solving.moc"
