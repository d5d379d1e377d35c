// Solving from the keyboard on the real widgets: moving the selection, typing
// letters, the keys that stand for the palette's buttons, undo and redo, and
// the highlight of the selection.

#include "CommandDriver.h"
#include "TestWindow.h"
#include "ScriptedDialogs.h"
#include "SessionSteps.h"
#include "TestFiles.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/window/Form1.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/widgets/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using ui::CellHighlight;
using ui::Form1;

namespace {

// Most tests here are written as short scripts of keys and mouse actions that run() plays on the
// real widgets, on a board of six cells that init() imports. After a script the test compares a
// one-line description of the board, the selected cell and whether the palette is away from its
// resting place. Undo is checked by comparing whole boards, either with a copy taken earlier or
// with a second run that leaves the undone steps out. The highlight is checked both as a state and
// as pixels grabbed from the window.
const QPoint PaletteRest(10695 - 3855, 9285 - 1095 - 1815);

// Six cells: symbol 0 in cells 0 and 2, symbol 1 in cells 1 and 4.
const QList<int> SixCells{0, 1, 0, 2, 1, 3};

// Goes from the letter to its place in the palette and from there to the code that is the key of
// Label3. The place is used as an index unchecked, so the letter must be one the palette has.
int code(QChar letter) { return board::Palette()[board::PalettePlaceOfLetter(letter)].Code; }

// Qt delivers a double click as press, release, double click and release, so the handlers of a
// single press run first here as they do for a user.
void doubleClick(QWidget *w)
{
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

// A key that types text, as a keyboard layout delivers it: QTest's own typing
// goes through Latin-1 and cannot type ő or ű.
void typeText(QWidget *w, const QString &text)
{
    // The key code says nothing, so the receiver has to go by the text. sendEvent() delivers at
    // once and does not take ownership, so events on the stack will do.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Grabs the box's rectangle out of the window, so x and y count from the box's own corner and (0,
// 0) is the outermost pixel of its frame. The geometry is used as window coordinates, which needs
// a parent whose origin is the window's.
QColor pixelOfBox(Form1 &window, int cell, int x, int y)
{
    const QImage image = window.grab(window.PictureBox[cell]->geometry()).toImage();
    return QColor(image.pixel(x, y));
}

} // namespace

// Beside the two shared symbols, cell 3 has symbol 2 and cell 5 has symbol 3, so four letters fill
// the board. In the descriptions that the tests compare, "-" is a cell without a letter, a space
// is a word gap and "*" follows a password cell.
class KeyboardEntryTest : public QObject, protected testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boardTakesFocusWhenShown();
    void keys_data();
    void keys();
    void letterTypedAfterSelecting_data();
    void letterTypedAfterSelecting();
    void refusedLetterChangesNothing_data();
    void refusedLetterChangesNothing();
    void undoneStepsMatchTheHandlers_data();
    void undoneStepsMatchTheHandlers();
    void searchFillIsOneStep();
    void historyStartsEmptyAfterImportAndLoad();
    void keysOnAnEmptyBoardDoNothing();
    void highlightIsDrawn();
    void highlightKeepsPasswordInkReadable();
    void selectCellSelectsWithoutThePalette();
    void tabLeavesTheBoardAtItsEnds_data();
    void tabLeavesTheBoardAtItsEnds();
    void undoInAListFieldStaysThere();

private:
    // Runs a script of keys and mouse actions; see the table of keys().
    void run(const QString &script);
    QWidget *focused() const;
    // There is no open flag to ask: the palette counts as open when its frame is anywhere but at
    // PaletteRest, both in twips.
    bool paletteOpen() const { return ui::TwipsGeometry(window->Frame3).topLeft() != PaletteRest; }

};

void KeyboardEntryTest::init()
{
    Open(Wait::Active);
    if (QTest::currentTestFailed())
        return;
    driver->ImportPage(testsupport::RoundPage(SixCells));
    QCOMPARE(window->Puzzle().CellCount(), 6);
    // A box during the import would mean that it asked or refused something, and the scripts would
    // start from another board.
    QVERIFY(dialogs->shown.isEmpty());
}

void KeyboardEntryTest::cleanup()
{
    Close();
}

// Falls back to the window when no widget has the focus, so keys always have a receiver, as on an
// empty board.
QWidget *KeyboardEntryTest::focused() const
{
    QWidget *w = QApplication::focusWidget();
    return w ? w : window.get();
}

// Plays the tokens from left to right on the board as it stands, so several calls in one test
// continue each other. Tokens are split at spaces, which is why the space key has a name of its
// own, and case counts: "^z" undoes while "^Z" redoes. An unknown token fails the test but returns
// from here only.
void KeyboardEntryTest::run(const QString &script)
{
    static const QHash<QString, Qt::Key> keys{
        {"left", Qt::Key_Left},   {"right", Qt::Key_Right},         {"up", Qt::Key_Up},
        {"down", Qt::Key_Down},   {"home", Qt::Key_Home},           {"end", Qt::Key_End},
        {"tab", Qt::Key_Tab},     {"backtab", Qt::Key_Backtab},     {"bksp", Qt::Key_Backspace},
        {"del", Qt::Key_Delete},  {"esc", Qt::Key_Escape},          {"space", Qt::Key_Space},
        {"f5", Qt::Key_F5},       {"enter", Qt::Key_Return},
    };
    for (const QString &token : script.split(u' ', Qt::SkipEmptyParts)) {
        // The focus is looked up anew for each token, because a letter or an arrow moves it to
        // another cell.
        if (keys.contains(token))
            QTest::keyClick(focused(), keys.value(token));
        else if (token.startsWith("t:"))
            typeText(focused(), token.mid(2));
        else if (token == "^z")
            QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
        else if (token == "^y")
            QTest::keyClick(focused(), Qt::Key_Y, Qt::ControlModifier);
        else if (token == "^Z")
            QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else if (token.startsWith("R"))
            testsupport::RightPress(window->PictureBox[token.mid(1).toInt()]);
        else if (token.startsWith("D"))
            doubleClick(window->PictureBox[token.mid(1).toInt()]);
        else if (token.startsWith("P:"))
            QTest::mouseClick(window->Label3.value(code(token.at(2))), Qt::LeftButton);
        else if (token == "jelszo")
            QTest::mouseClick(window->Command2[ui::PaletteButton::Password], Qt::LeftButton);
        else
            QFAIL(qPrintable("unknown token " + token));
    }
}

void KeyboardEntryTest::boardTakesFocusWhenShown()
{
    QVERIFY(qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget()));
    QCOMPARE(static_cast<ui::CellBoxWidget *>(QApplication::focusWidget())->Index(),
             window->State().SelectedCell);
}

void KeyboardEntryTest::keys_data()
{
    // Keys: arrows and the like by name, "t:x" types x, "^z" "^y" "^Z" are Ctrl+Z,
    // Ctrl+Y and Ctrl+Shift+Z; "R3" a right press on cell 3, "D3" a left double
    // click on it, "P:e" a click on the palette's e, "jelszo" the "Jelszó" button.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("cells");   // letters, " " gaps, "*" password cells
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("paletteOpen");

    // Cell 0 is selected at the start, so e goes to symbol 0 in cells 0 and 2, and the selection
    // moves to cell 1, the next one without a letter.
    QTest::newRow("a letter goes to its symbol, the selection on") << "t:e" << "e-e---" << 1 << false;
    QTest::newRow("upper case as lower case") << "t:E" << "e-e---" << 1 << false;
    QTest::newRow("á") << "t:á" << "á-á---" << 1 << false;
    QTest::newRow("ő as ö") << "t:ő" << "ö-ö---" << 1 << false;
    QTest::newRow("upper case Ű as ü") << "t:Ű" << "ü-ü---" << 1 << false;
    QTest::newRow("í as i") << "t:í" << "i-i---" << 1 << false;
    QTest::newRow("a comma") << "t:," << ",-,---" << 1 << false;
    // After e the selection is on cell 1, and a fills cells 1 and 4. Cell 2 already shows e, so
    // the selection passes it and stops at 3.
    QTest::newRow("the next cell without a letter") << "t:e t:a" << "eae-a-" << 3 << false;
    // a, b, c and d are typed on cells 0, 1, 3 and 5; after the last one no cell without a letter
    // is left to go to.
    QTest::newRow("all lettered: the selection stays") << "t:a t:b t:c t:d" << "abacbd" << 5 << false;
    // After e the selection is on cell 1; left brings it back to cell 0, where k takes the place
    // of e for the whole symbol.
    QTest::newRow("a letter replaced") << "t:e left t:k" << "k-k---" << 1 << false;
    QTest::newRow("the same letter takes it off, the selection stays") << "t:e left t:e" << "------"
                                                                        << 0 << false;
    QTest::newRow("backspace takes the letter off") << "t:e left bksp" << "------" << 0 << false;
    // Typing e leaves the selection on cell 1, right moves it to cell 2, and the deletion there
    // clears cell 0 as well, since both show symbol 0.
    QTest::newRow("delete on another cell of the symbol") << "t:e right del" << "------" << 2 << false;
    QTest::newRow("backspace without a letter does nothing") << "bksp" << "------" << 0 << false;
    // The star is an extra character after its cell, so six cells give seven characters here.
    QTest::newRow("space marks the password cell") << "space" << "-*-----" << 0 << false;
    QTest::newRow("space twice unmarks it") << "space space" << "------" << 0 << false;
    QTest::newRow("a letter on a password cell") << "space t:e" << "e*-e---" << 1 << false;
    QTest::newRow("other keys do nothing") << "t:1 t:- t:; t:ä f5 enter" << "------" << 0 << false;
    QTest::newRow("right and left") << "right right right left" << "------" << 2 << false;
    QTest::newRow("left at the first cell stays") << "left" << "------" << 0 << false;
    QTest::newRow("tab and shift tab") << "tab tab backtab" << "------" << 1 << false;
    QTest::newRow("end and home") << "end" << "------" << 5 << false;
    QTest::newRow("home after end") << "end home" << "------" << 0 << false;
    QTest::newRow("a right press opens the palette") << "R3" << "------" << 3 << true;
    QTest::newRow("escape closes it") << "R3 esc" << "------" << 3 << false;
    QTest::newRow("a move closes it") << "R3 right" << "------" << 4 << false;
    // The letter goes to cell 3, the one pressed, closes the palette and moves the selection on
    // just as it does without the palette.
    QTest::newRow("a letter typed into the open palette") << "R3 t:k" << "---k--" << 4 << false;
    // The board goes back but the selection does not: it stays on cell 3, where typing a had moved
    // it.
    QTest::newRow("undo") << "t:e t:a ^z" << "e-e---" << 3 << false;
    QTest::newRow("undo twice") << "t:e t:a ^z ^z" << "------" << 3 << false;
    QTest::newRow("redo with Ctrl+Y") << "t:e t:a ^z ^z ^y" << "e-e---" << 3 << false;
    QTest::newRow("redo with Ctrl+Shift+Z") << "t:e t:a ^z ^Z" << "eae-a-" << 3 << false;
    // A letter clicked on the palette does not move the selection on, unlike a typed one, so cell
    // 1 is still selected.
    QTest::newRow("undo of a palette click") << "R2 P:e R1 P:a ^z" << "e-e---" << 1 << false;
    QTest::newRow("undo of a password mark") << "t:e left space ^z" << "e-e---" << 0 << false;
    QTest::newRow("undo of the password button") << "R3 jelszo ^z" << "------" << 3 << false;
    // The double click does not select: cell 0 stays selected although cell 2 was clicked.
    QTest::newRow("undo of a word gap") << "D2 ^z" << "------" << 0 << false;
    // The gap stands before the clicked cell: cells 0 and 1, a space, then cells 2 to 5.
    QTest::newRow("a word gap redone") << "D2 ^z ^y" << "-- ----" << 0 << false;
    QTest::newRow("undo closes an open palette") << "t:e R3 ^z" << "------" << 3 << false;
}

void KeyboardEntryTest::keys()
{
    QFETCH(QString, script);
    QFETCH(QString, cells);
    QFETCH(int, selected);
    QFETCH(bool, paletteOpen);
    run(script);
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), cells);
    QCOMPARE(window->State().SelectedCell, selected);
    // The fetched column hides the method of the same name, so the call needs this->.
    QCOMPARE(this->paletteOpen(), paletteOpen);
    // The boxes show what the board says they show.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(window->PictureBox[i]->Printed(), window->Puzzle().Box(i).Printed);
        // An image number below zero means that the box shows no picture.
        QCOMPARE(window->PictureBox[i]->HasPicture(), window->Puzzle().Box(i).Image >= 0);
    }
}

// Each row ends on cell 2 in its own way, for example from 5 by three steps to the left, so that
// one set of checks serves them all.
void KeyboardEntryTest::letterTypedAfterSelecting_data()
{
    QTest::addColumn<QString>("select");
    QTest::newRow("a right press") << "R2";
    QTest::newRow("an arrow move") << "right right";
    QTest::newRow("end and arrows back") << "end left left left";
    QTest::newRow("tab") << "tab tab";
}

void KeyboardEntryTest::letterTypedAfterSelecting()
{
    QFETCH(QString, select);
    run(select);
    // Checked before typing, so a wrong selection is not taken for a wrong letter.
    QCOMPARE(window->State().SelectedCell, 2);
    run("t:e");
    // The letter replaces the picture in both cells of symbol 0, not just in the selected one.
    for (int i : {0, 2}) {
        QCOMPARE(window->PictureBox[i]->Printed(), QStringLiteral("e"));
        QVERIFY(!window->PictureBox[i]->HasPicture());
    }
    for (int i : {1, 3, 4, 5})
        QVERIFY(window->PictureBox[i]->HasPicture());
    QVERIFY(window->Label3.value(code(u'e'))->InUse());
    QVERIFY(!paletteOpen());
    QCOMPARE(window->State().MouseMode, 0);
    // The next cell after 2 without a letter.
    QCOMPARE(window->State().SelectedCell, 3);
    // One key is one step, although two cells changed.
    QCOMPARE(window->Session().StepCount(), 1);
    QVERIFY(window->HasUnsavedChanges());
}

void KeyboardEntryTest::refusedLetterChangesNothing_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<bool>("paletteOpen");
    QTest::newRow("after an arrow move") << "right right" << false;
    QTest::newRow("after a right press") << "R4" << true;
}

// A letter that another symbol already has is refused. That differs from typing a symbol's own
// letter again, which takes it off, so the selection must be on a symbol other than 0 when e comes
// the second time.
void KeyboardEntryTest::refusedLetterChangesNothing()
{
    QFETCH(QString, select);
    QFETCH(bool, paletteOpen);
    run("t:e");   // symbol 0, cells 0 and 2
    // Typing e left the selection on cell 1, so the arrow row goes to cell 3; the other row goes
    // to cell 4. Neither has symbol 0.
    run(select);
    // Copies of the board and the state, as the live ones would follow any change and compare
    // equal to themselves.
    const board::Puzzle before = window->Puzzle();
    const board::WindowState stateBefore = window->State();
    const QPoint palette = ui::TwipsGeometry(window->Frame3).topLeft();
    const int steps = window->Session().StepCount();
    run("t:e");
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    QCOMPARE(window->State().SelectedCell, stateBefore.SelectedCell);
    QCOMPARE(window->State().MouseMode, stateBefore.MouseMode);
    QCOMPARE(ui::TwipsGeometry(window->Frame3).topLeft(), palette);
    QCOMPARE(this->paletteOpen(), paletteOpen);
    QCOMPARE(window->Session().StepCount(), steps);
    // The symbol holding the letter flashes, then the flash is gone.
    QCOMPARE(window->HighlightOf(0), CellHighlight::Clash);
    QCOMPARE(window->HighlightOf(2), CellHighlight::Clash);
    QCOMPARE(window->HighlightOf(5), CellHighlight::None);
    QCOMPARE(pixelOfBox(*window, 0, 0, 0), QColor::fromRgb(ui::ClashFrame));
    // The flash ends by itself after a while, so this check polls; the selection's own highlight
    // must still be there afterwards.
    QTRY_COMPARE(window->HighlightOf(0), CellHighlight::None);
    QCOMPARE(window->HighlightOf(stateBefore.SelectedCell), CellHighlight::Selected);
}

// The second script leads to the board that the first must have after its undo. For example "t:e
// t:a ^z" has to equal "t:e", as if a had never been typed.
void KeyboardEntryTest::undoneStepsMatchTheHandlers_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("undoneScript");   // the same steps without the undone ones
    QTest::newRow("a letter") << "t:e t:a ^z" << "t:e";
    QTest::newRow("a replaced letter") << "t:e left t:k ^z" << "t:e left";
    QTest::newRow("a letter taken off") << "t:e left bksp ^z" << "t:e left";
    QTest::newRow("a password mark") << "t:e space ^z" << "t:e";
    QTest::newRow("a word gap") << "t:e D3 ^z" << "t:e";
    QTest::newRow("a gap taken away") << "D3 D3 ^z" << "D3";
    QTest::newRow("redone") << "t:e t:a ^z ^y" << "t:e t:a";
}

void KeyboardEntryTest::undoneStepsMatchTheHandlers()
{
    QFETCH(QString, script);
    QFETCH(QString, undoneScript);
    run(undoneScript);
    // A copy of the board that the handlers alone produce, kept while the same page is imported
    // again for the full script.
    const board::Puzzle expected = window->Puzzle();
    // The same page again, and the whole script.
    dialogs->yesNoAnswers.enqueue(true);
    // The board may have changes by now, so a yes is queued before the import in case it asks
    // whether to drop them.
    driver->ImportPage(testsupport::RoundPage(SixCells));
    // With an empty history, an undo in the script cannot reach back into the steps of the first
    // run.
    QCOMPARE(window->Session().StepCount(), 0);
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("------"));
    // Scripts count their moves from cell 0, so the second run has to start there like the first.
    window->SelectCell(0);
    run(script);
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), expected), QString());
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(window->PictureBox[i]->Printed(), expected.Box(i).Printed);
        QCOMPARE(window->PictureBox[i]->HasPicture(), expected.Box(i).Image >= 0);
        // A word gap moves the boxes after it, so an undone gap has to put them back where they
        // were.
        QCOMPARE(window->PictureBox[i]->TwipsRect().topLeft(),
                 QPoint(expected.Box(i).Left, expected.Box(i).Top));
    }
    // Goes through the whole palette, so a letter left marked as in use after the undo is found as
    // well as one that lost its mark.
    for (const board::PaletteLetter &l : board::Palette())
        QCOMPARE(window->Label3.value(l.Code)->InUse(), expected.IsLetterInUse(l.Letter));
    QCOMPARE(window->Label5->text(), expected.PasswordCaption());
}

// A fill from the store changes letters, a word gap, the password mark and the caption at once,
// and a single undo must take all of that back.
void KeyboardEntryTest::searchFillIsOneStep()
{
    // In the stored line "_" stands at the password cell, whose letter comes from the same symbol
    // elsewhere. Cell 1 shares symbol 1 with cell 4, where the line has b, so cell 1 becomes b
    // with the mark.
    driver->Write(QStringLiteral("megfejtések.txt"), testsupport::Win1250(u"e_e kbt\r\n"_qs));
    // This k is in the way of the e in the stored line. The fill replaces it, and the first undo
    // has to bring it back.
    run("t:k");   // symbol 0
    const board::Puzzle before = window->Puzzle();
    window->Command1_Click(ui::Command::Search);
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("eb*e kbt"));
    QCOMPARE(window->Label5->text(), QStringLiteral("3"));
    run("^z");
    // The board is compared in full, as equal letters alone would not show a gap or mark left
    // behind.
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    QCOMPARE(window->Label5->text(), QStringLiteral("????"));
    run("^z");
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("------"));
    // The first redo brings back k and the second the whole fill.
    run("^y ^y");
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("eb*e kbt"));
}

void KeyboardEntryTest::historyStartsEmptyAfterImportAndLoad()
{
    run("t:e t:a");
    dialogs->inputAnswers.enqueue(QStringLiteral("munka.kod"));
    window->Command1_Click(ui::Command::Save);
    QVERIFY(!window->HasUnsavedChanges());
    // Saving clears the unsaved flag but not the history: the two letters can still be undone.
    QCOMPARE(window->Session().StepCount(), 2);
    // A change after the save, so the board to be loaded differs from the one shown; the queued
    // yes lets the load drop it.
    run("t:k");

    dialogs->yesNoAnswers.enqueue(true);
    window->Combo1[ui::FileList::SavedWork]->setEditText(QStringLiteral("munka.kod"));
    window->Command1_Click(ui::Command::Load);
    // The k typed after the save is gone, which shows that the board came from the file.
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("eae-a-"));
    QCOMPARE(window->Session().StepCount(), 0);
    const board::Puzzle loaded = window->Puzzle();
    run("^z");
    // Undo right after a load must not bring back steps that belonged to the board before it.
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), loaded), QString());

    run("t:k");
    dialogs->yesNoAnswers.enqueue(true);
    driver->ImportPage(testsupport::RoundPage(SixCells));
    QCOMPARE(window->Session().StepCount(), 0);
    const board::Puzzle imported = window->Puzzle();
    // Redo is tried as well, because steps from the old board must be gone in both directions.
    run("^z ^y");
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), imported), QString());
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("------"));
}

void KeyboardEntryTest::keysOnAnEmptyBoardDoNothing()
{
    window->ResetBoard();
    // All boxes are looked at, not just the six used before, as a highlight must not outlive its
    // cells.
    for (int i = 0; i < board::MaxCells; ++i)
        QCOMPARE(window->HighlightOf(i), CellHighlight::None);
    run("t:e right end space bksp ^z ^y");
    // A hidden box that is sent keys all the same.
    typeText(window->PictureBox[0], QStringLiteral("e"));
    // Sent straight to the box, past the focus, so its handlers themselves have to cope with a
    // board without cells.
    QTest::keyClick(window->PictureBox[0], Qt::Key_Space);
    QTest::keyClick(window->PictureBox[0], Qt::Key_End);
    QCOMPARE(window->Puzzle().CellCount(), 0);
    // Four question marks are the caption while no password cell is marked.
    QCOMPARE(window->Puzzle().PasswordCaption(), QStringLiteral("????"));
    for (const board::PaletteLetter &l : board::Palette())
        QVERIFY(!window->Label3.value(l.Code)->InUse());
}

void KeyboardEntryTest::highlightIsDrawn()
{
    run("right");   // cell 1, symbol 1, which is also in cell 4
    QCOMPARE(window->HighlightOf(1), CellHighlight::Selected);
    QCOMPARE(window->HighlightOf(4), CellHighlight::SameSymbol);
    for (int i : {0, 2, 3, 5})
        QCOMPARE(window->HighlightOf(i), CellHighlight::None);
    QCOMPARE(pixelOfBox(*window, 1, 0, 0), QColor::fromRgb(ui::SelectedFrame));
    // The frame of the selected cell is at least two pixels wide, so the second pixel on the
    // diagonal has its colour too.
    QCOMPARE(pixelOfBox(*window, 1, 1, 1), QColor::fromRgb(ui::SelectedFrame));
    QCOMPARE(pixelOfBox(*window, 4, 0, 0), QColor::fromRgb(ui::SameSymbolFrame));
    // A cell without a highlight has no frame, so even its outermost pixel is white.
    QCOMPARE(pixelOfBox(*window, 3, 0, 0), QColor(Qt::white));

    // With a letter instead of the picture, and after the selection has moved on.
    run("t:a");   // symbol 1 gets a, the selection goes to cell 2
    QCOMPARE(window->State().SelectedCell, 2);
    QCOMPARE(window->HighlightOf(1), CellHighlight::None);
    // The highlight now follows symbol 0, because the selection has moved to cell 2, and cell 0 is
    // the other cell with that symbol.
    QCOMPARE(window->HighlightOf(0), CellHighlight::SameSymbol);
    QCOMPARE(pixelOfBox(*window, 1, 0, 0), QColor(Qt::white));
    QCOMPARE(pixelOfBox(*window, 2, 0, 0), QColor::fromRgb(ui::SelectedFrame));
    run("left");
    QCOMPARE(window->HighlightOf(1), CellHighlight::Selected);
    // The frame is drawn in the same way around a letter as it was around the picture.
    QCOMPARE(pixelOfBox(*window, 1, 0, 0), QColor::fromRgb(ui::SelectedFrame));
    QCOMPARE(pixelOfBox(*window, 4, 0, 0), QColor::fromRgb(ui::SameSymbolFrame));

    // Gone with the board.
    window->ResetBoard();
    QCOMPARE(window->HighlightOf(1), CellHighlight::None);
}

// Counts pixels of the password ink in a selected cell, since a highlight drawn over the letter
// would hide or tint them.
void KeyboardEntryTest::highlightKeepsPasswordInkReadable()
{
    run("t:e left space");   // cell 0: e, red, selected
    QCOMPARE(window->HighlightOf(0), CellHighlight::Selected);
    const QImage image = window->grab(window->PictureBox[0]->geometry()).toImage();
    int red = 0;
    // Two pixels are left out on each side, so that the frame is not counted.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only strong red counts; the blended pixels at the edges of the letter fall outside
            // these limits.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++red;
        }
    QVERIFY2(red > 10, qPrintable(QString::number(red)));
}

void KeyboardEntryTest::selectCellSelectsWithoutThePalette()
{
    window->SelectCell(4);
    QCOMPARE(window->State().SelectedCell, 4);
    QVERIFY(!paletteOpen());
    QCOMPARE(window->HighlightOf(4), CellHighlight::Selected);
    QCOMPARE(window->HighlightOf(1), CellHighlight::SameSymbol);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(static_cast<QWidget *>(window->PictureBox[4]), QApplication::focusWidget());
    // Symbol 1 gets o in cells 1 and 4, and the selection goes on from 4 to 5, the value that the
    // last check expects.
    run("t:o");
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("-o--o-"));
    // Outside the board nothing changes.
    window->SelectCell(6);
    // 6 is the first index past the board and -1 the last before it; both calls must be ignored
    // and not clamped to an end.
    window->SelectCell(-1);
    QCOMPARE(window->State().SelectedCell, 5);
}

void KeyboardEntryTest::tabLeavesTheBoardAtItsEnds_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("onBoard");
    QTest::newRow("tab inside the board") << "end left tab" << true;
    QTest::newRow("tab on the last cell") << "end tab" << false;
    QTest::newRow("shift tab inside the board") << "right backtab" << true;
    QTest::newRow("shift tab on the first cell") << "home backtab" << false;
}

// Tab moves between the cells and leaves the board only from the last one, or from the first one
// backwards, so the keyboard can reach the other controls.
void KeyboardEntryTest::tabLeavesTheBoardAtItsEnds()
{
    QFETCH(QString, script);
    QFETCH(bool, onBoard);
    // Plays all tokens but the last and notes the selection. For "end left tab" that is "end
    // left", which ends on cell 4, and the tab is then played on its own.
    const int before = [&] {
        run(script.section(u' ', 0, -2));
        return window->State().SelectedCell;
    }();
    run(script.section(u' ', -1));
    const bool focusOnBoard = qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget());
    QCOMPARE(focusOnBoard, onBoard);
    // Leaving the board moves only the focus; the selected cell stays the same for the way back.
    if (!onBoard)
        QCOMPARE(window->State().SelectedCell, before);
}

void KeyboardEntryTest::undoInAListFieldStaysThere()
{
    run("t:e");
    QLineEdit *field = window->Combo1[ui::FileList::Rounds]->lineEdit();
    field->setFocus();
    QTest::keyClicks(field, "xy");
    // A focused text field uses Ctrl+Z for its own undo, so the key must not get through to the
    // board's.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("e-e---"));
    // The field may take back the typing in one go or in part, so the test asks only that "xy" is
    // no longer complete at its end.
    QVERIFY(!field->text().endsWith(QStringLiteral("xy")));
    // Undo from a command button is the board's.
    window->Command1[ui::Command::Save]->setFocus();
    // A button has no undo of its own, so here the key takes back the e typed at the start.
    QTest::keyClick(window->Command1[ui::Command::Save], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("------"));
}

QTEST_MAIN(KeyboardEntryTest)
#include "tst_keyboardentry.moc"
