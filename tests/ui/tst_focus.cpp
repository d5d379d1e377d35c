// Keyboard focus after the user's actions: the board takes it back after every
// command, F5 and a closed box, so Enter confirms and letters type there; with
// no puzzle the round list holds it, so Enter imports.
#include "TestWindow.h"
#include "ui/widgets/CellBoxWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each test drives a real, active window with key and mouse events and then asks QApplication
// which widget has the focus. init() opens the window and cleanup() closes it, so no test sees
// another's board. Tests that need cells call importPage() first, while the others stay in the
// start state without a puzzle. TakeBoxes() hands over the boxes shown so far and empties the
// record, so a test calls it before an action whose boxes it wants to count.
class FocusTest : public QObject, testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { Close(); }

    void theBoardHasTheKeysAfterACommand_data();
    void theBoardHasTheKeysAfterACommand();
    void aClickedButtonTakesNoEnter();
    void f5FromAListGivesTheKeysToTheBoard();
    void atStartEnterInTheRoundListImports();
    void withoutAPuzzleTheRoundListTakesTheKeysBack();
    void aNameTypedInTheSavedWorkListKeepsItsField();

private:
    // The cell box that has focus, or -1.
    int focusedCell() const;
    void importPage();
};

void FocusTest::init()
{
    Open(Wait::Active);
    // A check that fails in a called function returns from that function only, so init() asks for
    // the failure itself before it touches window.
    if (QTest::currentTestFailed())
        return;
    window->QuitProgram = [] {};
}

int FocusTest::focusedCell() const
{
    // qobject_cast gives null for a null pointer as well as for another kind of widget, so no
    // focus at all and focus in a list or button both come back as -1.
    auto *box = qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget());
    return box ? box->Index() : -1;
}

void FocusTest::importPage()
{
    // Symbol 1 is in cells 0 and 3, symbol 2 in cells 1 and 4, and symbols 3 and 4 have one cell
    // each.
    driver->ImportPage(testsupport::RoundPage({1, 2, 3, 1, 2, 4}));
    QCOMPARE(window->Puzzle().CellCount(), 6);
    driver->TakeBoxes();
}

void FocusTest::theBoardHasTheKeysAfterACommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("byMouse");   // else reached with Tab and pressed with Space
    // The number is the index into Command1; the name tells how the command ends.
    const QList<QPair<int, const char *>> commands{
        {0, "exit, declined"},          {1, "import"},
        {2, "load, nothing chosen"},    {3, "save, cancelled"},
        {4, "search, no store"},        {5, "add, letters missing"}};
    for (const auto &[command, name] : commands) {
        QTest::newRow(qPrintable(QStringLiteral("%1 by mouse").arg(name))) << command << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 by Space").arg(name))) << command << false;
    }
}

void FocusTest::theBoardHasTheKeysAfterACommand()
{
    QFETCH(int, command);
    QFETCH(bool, byMouse);
    importPage();
    window->Combo1[ui::FileList::SavedWork]->setEditText(QString());
    window->SelectCell(4);
    QPushButton *button = window->Command1[size_t(command)];
    if (byMouse) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        // A button reached from the keyboard takes Space as a press.
        button->setFocus(Qt::TabFocusReason);
        // keyClick() sends Space to the button whether it has the focus or not, so only this check
        // shows that the row really starts from a focused button.
        QVERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key_Space);
    }
    // A box is the proof that the command ran; only the import may finish without one. The call
    // also empties the record for the last check.
    QVERIFY2(!driver->TakeBoxes().isEmpty() || command == 1, "the command ran");
    QVERIFY(window->Puzzle().CellCount() > 0);
    // Checked on its own, so that -1 on both sides of the next comparison could not pass.
    QVERIFY(focusedCell() >= 0);
    QCOMPARE(focusedCell(), window->State().SelectedCell);
    // Enter now belongs to the board: the button does not run again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(driver->TakeBoxes().isEmpty());
}

void FocusTest::aClickedButtonTakesNoEnter()
{
    importPage();
    window->SelectCell(2);
    QTest::mouseClick(window->Command1[ui::Command::Save], Qt::LeftButton);
    QCOMPARE(driver->TakeBoxes().size(), 1);   // the save box, cancelled
    QVERIFY(!window->Command1[ui::Command::Save]->hasFocus());
    // The key goes to whichever widget has the focus, as a real key press would, and not to the
    // button by name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(driver->TakeBoxes().isEmpty(), "Enter opened the save box again");
}

void FocusTest::f5FromAListGivesTheKeysToTheBoard()
{
    importPage();
    window->SelectCell(3);
    window->Combo1[ui::FileList::Rounds]->setFocus();
    QVERIFY(window->Combo1[ui::FileList::Rounds]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QCOMPARE(focusedCell(), 3);
    // The search that F5 asked for need not be over yet, so it is cancelled before cleanup()
    // closes the window.
    window->CancelSuggestion();
}

void FocusTest::atStartEnterInTheRoundListImports()
{
    QCOMPARE(QApplication::focusWidget(), window->Combo1[ui::FileList::Rounds]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QList<ScriptedDialogs::Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Nincs betölthető forduló"));
    QCOMPARE(QApplication::focusWidget(), window->Combo1[ui::FileList::Rounds]);
}

void FocusTest::withoutAPuzzleTheRoundListTakesTheKeysBack()
{
    window->Command1[ui::Command::AddToStore]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->Command1[ui::Command::AddToStore], Qt::Key_Return);
    QCOMPARE(driver->TakeBoxes().size(), 1);
    QCOMPARE(QApplication::focusWidget(), window->Combo1[ui::FileList::Rounds]);
    // A failed import leaves no puzzle either: the list keeps the keys for the next name.
    QTest::keyClicks(window->Combo1[ui::FileList::Rounds]->lineEdit(), QStringLiteral("nincs.htm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(driver->TakeBoxes().size(), 1);
    QCOMPARE(QApplication::focusWidget(), window->Combo1[ui::FileList::Rounds]);
}

void FocusTest::aNameTypedInTheSavedWorkListKeepsItsField()
{
    QLineEdit *field = window->Combo1[ui::FileList::SavedWork]->lineEdit();
    window->Combo1[ui::FileList::SavedWork]->setFocus();
    QTest::keyClicks(field, QStringLiteral("nincs.kod"));
    QTest::keyClick(field, Qt::Key_Return);
    const QList<ScriptedDialogs::Box> boxes = driver->TakeBoxes();
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes[0].prompt, QStringLiteral("A fájl nem található, válassz egy másikat!"));
    // The text field of an editable combo box has the combo as its focus proxy, so the focus
    // widget is the combo although the keys were sent to the field.
    QCOMPARE(QApplication::focusWidget(), window->Combo1[ui::FileList::SavedWork]);
}

QTEST_MAIN(FocusTest)
#include "tst_focus.moc"
