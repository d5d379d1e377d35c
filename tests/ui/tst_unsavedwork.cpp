// Which work counts as unsaved, and the question an import or a load asks
// before it throws such work away.

#include "CommandDriver.h"
#include "TestWindow.h"
#include "ScriptedDialogs.h"
#include "SessionSteps.h"
#include "TestFiles.h"
#include "ui/window/Form1.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

using ui::Form1;

namespace {

// The exact wording the tests expect from import, from load and from closing the window. The Exit
// button asks with another text, so the tests of that button spell theirs out.
const QString Question = QStringLiteral("A nem mentett munkád elvész. Folytatod?");
// The symbol of each cell on the imported page. Symbols 0 to 3 first appear in cells 0, 1, 3 and
// 5, and the cells and letters used by "give" in run() depend on this order.
const QList<int> SixCells{0, 1, 0, 2, 1, 3};
const QString StoreName = QStringLiteral("megfejtések.txt");

} // namespace

// Each test brings the board into a state with a script for run(), empties the list of recorded
// boxes, then triggers one command or close and checks which boxes came up and what became of the
// board. Answers are queued before the step that may ask, because the scripted dialogs reply from
// the queue while the command is still running.
class UnsavedWorkTest : public QObject, protected testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unsavedAfter_data();
    void unsavedAfter();
    void guardAnswered_data();
    void guardAnswered();
    void noQuestionWithoutChanges_data();
    void noQuestionWithoutChanges();
    void exitQuestionKeepsYesAsDefault();
    void windowClosed_data();
    void windowClosed();
    void exitButtonAsksOnce();

private:
    // Runs the actions of a script: "give" a letter to the next symbol, "undo",
    // "save" (answered with work.kod), "savefail" (a save cancelled), "add" to the
    // store, "import" and "load" (both answered Yes if they ask), "mark" a
    // password cell.
    void run(const QString &script);

    // Counts the letters given since init() or the last import, and so picks the next symbol and
    // its letter.
    int given = 0;
};

void UnsavedWorkTest::init()
{
    Open();
    // A failed check inside Open() returns only from Open(), so the failure has to be asked for
    // here before the driver is used.
    if (QTest::currentTestFailed())
        return;
    driver->Write(QStringLiteral("lap.htm"), testsupport::RoundPage(SixCells));
    // A finished board, unlike the page: its fifth cell holds symbol 3 instead of 1. It reads
    // "ebektt", where the page solved by run() would read "ebekbt", so a test can tell a load from
    // an import.
    driver->Write(QStringLiteral("kesz.kod"), "<e0><b1><e0><k2><t3><t3>\r\n");
    given = 0;
}

void UnsavedWorkTest::cleanup()
{
    Close();
}

void UnsavedWorkTest::run(const QString &script)
{
    for (const QString &action : script.split(u' ', Qt::SkipEmptyParts)) {
        if (action == "give") {
            // The four symbols, in the order of their first cells, get e, b, k, t.
            static const int firstCells[] = {0, 1, 3, 5};
            static const char letters[] = "ebkt";
            // Takes the same path as a user: the press selects the symbol's first cell, then the
            // palette label is clicked by its code. A fifth letter would start again at the first
            // symbol.
            window->PictureBox_MouseDown(firstCells[given % 4], 2);
            window->Label3_Click(board::Palette()[board::PalettePlaceOfLetter(letters[given % 4])].Code);
            ++given;
        } else if (action == "mark") {
            // Cell 2 is the second cell of symbol 0. The add to the store is refused without such
            // a mark, even when every symbol has its letter.
            window->State().SelectedCell = 2;
            window->Command2_Click(ui::PaletteButton::Password);
        } else if (action == "undo") {
            window->Undo();
        } else if (action == "save") {
            dialogs->inputAnswers.enqueue(QStringLiteral("work.kod"));
            window->Command1_Click(ui::Command::Save);
        } else if (action == "savefail") {
            window->Command1_Click(ui::Command::Save);   // the name box cancelled
        } else if (action == "add") {
            window->Command1_Click(ui::Command::AddToStore);
        } else if (action == "import") {
            // The question comes only if there is unsaved work, so the queued Yes may stay unused.
            // It is cleared below, or it would answer a later question that the test means to
            // answer itself.
            dialogs->yesNoAnswers.enqueue(true);
            window->Combo1[ui::FileList::Rounds]->setEditText(QStringLiteral("lap.htm"));
            window->Command1_Click(ui::Command::Import);
            dialogs->yesNoAnswers.clear();
            // The imported board has no letters, so the next "give" starts from the first symbol
            // again.
            given = 0;
        } else if (action == "load") {
            dialogs->yesNoAnswers.enqueue(true);
            window->Combo1[ui::FileList::SavedWork]->setEditText(QStringLiteral("kesz.kod"));
            window->Command1_Click(ui::Command::Load);
            dialogs->yesNoAnswers.clear();
        } else {
            // This leaves only run(). The calling test goes on, but is already marked as failed.
            QFAIL(qPrintable("unknown action " + action));
        }
    }
}

// The rows show that unsaved means different from the last imported, loaded or saved board, not
// merely edited. Undoing the only letter after an import makes the board clean, while undoing past
// a save makes it unsaved again.
void UnsavedWorkTest::unsavedAfter_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("the program started") << "" << false;
    QTest::newRow("an import") << "import" << false;
    QTest::newRow("a letter") << "import give" << true;
    QTest::newRow("a password mark") << "import mark" << true;
    QTest::newRow("a letter undone: the imported board again") << "import give undo" << false;
    QTest::newRow("a save") << "import give save" << false;
    QTest::newRow("a letter after the save") << "import give save give" << true;
    QTest::newRow("undone to before the save") << "import give save undo" << true;
    QTest::newRow("a save cancelled") << "import give savefail" << true;
    QTest::newRow("an add of the finished board") << "import give give give give mark add" << false;
    QTest::newRow("an add refused: no password cell") << "import give give give give add" << true;
    QTest::newRow("a load") << "import give load" << false;
    QTest::newRow("a letter after a load") << "load give" << true;
    QTest::newRow("an import after a load") << "load give import" << false;
}

void UnsavedWorkTest::unsavedAfter()
{
    QFETCH(QString, script);
    QFETCH(bool, unsaved);
    run(script);
    QCOMPARE(window->HasUnsavedChanges(), unsaved);
}

void UnsavedWorkTest::guardAnswered_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("answer");
    QTest::newRow("import, No") << 1 << false;
    QTest::newRow("import, Yes") << 1 << true;
    QTest::newRow("load, No") << 2 << false;
    QTest::newRow("load, Yes") << 2 << true;
}

// Both file names are filled in beforehand, so the command number alone decides which one is used.
void UnsavedWorkTest::guardAnswered()
{
    QFETCH(int, command);
    QFETCH(bool, answer);
    run("import give give");
    window->Combo1[ui::FileList::Rounds]->setEditText(QStringLiteral("lap.htm"));
    window->Combo1[ui::FileList::SavedWork]->setEditText(QStringLiteral("kesz.kod"));
    // A copy, so that it keeps the old board while the command changes the window's own.
    const board::Puzzle before = window->Puzzle();
    const int steps = window->Session().StepCount();
    // Drops the boxes recorded while the script ran, so that the count below covers this command
    // alone.
    driver->TakeBoxes();

    dialogs->yesNoAnswers.enqueue(answer);
    window->Command1_Click(command);
    const QList<ScriptedDialogs::Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, ScriptedDialogs::Kind::YesNo);
    QCOMPARE(boxes[0].prompt, Question);
    QCOMPARE(boxes[0].title, QStringLiteral("Megerősítés"));
    QCOMPARE(boxes[0].defaultAnswer, ui::Dialogs::Answer::No);
    if (!answer) {
        QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
        QCOMPARE(window->Session().StepCount(), steps);
        QVERIFY(window->HasUnsavedChanges());
        // The undo history must survive a No as well. The script leaves "ebe-b-", and one undo
        // takes back the b from cells 1 and 4, which gives "e-e---".
        window->Undo();
        QCOMPARE(testsupport::DescribeBoard(window->Puzzle()), QStringLiteral("e-e---"));
    } else {
        QCOMPARE(testsupport::DescribeBoard(window->Puzzle()),
                 command == 1 ? QStringLiteral("------") : QStringLiteral("ebektt"));
        // After a Yes the history starts afresh, so no undo leads back to the discarded board.
        QCOMPARE(window->Session().StepCount(), 0);
        QVERIFY(!window->HasUnsavedChanges());
    }
}

void UnsavedWorkTest::noQuestionWithoutChanges_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("command");
    QTest::newRow("import after an import") << "import" << 1;
    QTest::newRow("load after a save") << "import give save" << 2;
    QTest::newRow("import after an undo back to the start") << "import give undo" << 1;
    QTest::newRow("load on the empty board") << "" << 2;
}

// No answer is queued here, since no box at all may appear.
void UnsavedWorkTest::noQuestionWithoutChanges()
{
    QFETCH(QString, script);
    QFETCH(int, command);
    run(script);
    driver->TakeBoxes();
    window->Combo1[ui::FileList::Rounds]->setEditText(QStringLiteral("lap.htm"));
    window->Combo1[ui::FileList::SavedWork]->setEditText(QStringLiteral("kesz.kod"));
    window->Command1_Click(command);
    QCOMPARE(driver->TakeBoxes().size(), 0);
    // Both files hold six cells. In the row that starts from the empty board, this shows that the
    // load really took place.
    QCOMPARE(window->Puzzle().CellCount(), 6);
}

void UnsavedWorkTest::exitQuestionKeepsYesAsDefault()
{
    run("import give");
    int quits = 0;
    // Counts the calls instead of ending the test program.
    window->QuitProgram = [&quits] { ++quits; };
    window->Command1_Click(ui::Command::Exit);
    const QList<ScriptedDialogs::Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt,
             QStringLiteral("Minden nem mentett munkád el fog veszni. Biztosan kilépsz?"));
    QCOMPARE(boxes[0].defaultAnswer, ui::Dialogs::Answer::Yes);
    // No answer was queued, and the program must not quit then, although the box offers Yes as its
    // default.
    QCOMPARE(quits, 0);
}

// The rows without a question queue a No, so a question asked by mistake would also show as a
// window that stayed open.
void UnsavedWorkTest::windowClosed_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::newRow("unsaved, No: the work stays") << "import give give" << false << true << false;
    QTest::newRow("unsaved, Yes") << "import give give" << true << true << true;
    QTest::newRow("saved") << "import give save" << false << false << true;
    QTest::newRow("undone to the imported board") << "import give undo" << false << false << true;
    QTest::newRow("the empty board") << "" << false << false << true;
}

void UnsavedWorkTest::windowClosed()
{
    // The window system's close, as the title bar's button and Alt+F4 send it.
    QFETCH(QString, script);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    run(script);
    const board::Puzzle before = window->Puzzle();
    const int steps = window->Session().StepCount();
    driver->TakeBoxes();

    dialogs->yesNoAnswers.enqueue(answer);
    // Closing through the window handle reports whether the window accepted it, so a No to the
    // question comes back as false.
    QCOMPARE(window->windowHandle()->close(), closed);
    const QList<ScriptedDialogs::Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(boxes[0].kind, ScriptedDialogs::Kind::YesNo);
        QCOMPARE(boxes[0].prompt, Question);
        QCOMPARE(boxes[0].title, QStringLiteral("Megerősítés"));
        QCOMPARE(boxes[0].defaultAnswer, ui::Dialogs::Answer::No);
    }
    QCOMPARE(window->isVisible(), !closed);
    if (!closed) {
        QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
        QCOMPARE(window->Session().StepCount(), steps);
        QVERIFY(window->HasUnsavedChanges());
    }
}

void UnsavedWorkTest::exitButtonAsksOnce()
{
    // The Exit button's own question covers the close that follows its Yes.
    run("import give");
    // Quitting closes the window here, which sends it through the same close handling as the title
    // bar. With unsaved work still on the board, that would normally ask again.
    window->QuitProgram = [this] { window->close(); };
    // One answer for one question. A second box would raise the count checked below.
    dialogs->yesNoAnswers.enqueue(true);
    window->Command1_Click(ui::Command::Exit);
    const QList<ScriptedDialogs::Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt,
             QStringLiteral("Minden nem mentett munkád el fog veszni. Biztosan kilépsz?"));
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(UnsavedWorkTest)
#include "tst_unsavedwork.moc"
