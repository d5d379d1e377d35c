// The file lists and the command buttons from the keyboard: Enter in a list runs its
// command, Enter presses a focused button, a typed prefix is not completed, and the
// lists are sorted by name.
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

// Each case runs on a fresh window that init opens through the TestWindow base, which supplies
// window, driver and dialogs. A case writes files, refreshes the lists, sends key events to a line
// edit or a button, and then reads the puzzle or the recorded boxes, so the path from key to
// command is covered as a whole.
class ListKeysTest : public QObject, protected testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterInAListRunsItsCommand_data();
    void enterInAListRunsItsCommand();
    void enterPressesAFocusedCommandButton_data();
    void enterPressesAFocusedCommandButton();
    void typedPrefixIsNotCompleted_data();
    void typedPrefixIsNotCompleted();
    void listsAreSortedByName();
};

void ListKeysTest::init()
{
    Open();
    // A failed check inside Open returns only from Open, so init has to ask before it uses window.
    if (QTest::currentTestFailed())
        return;
    // Replaced by nothing, so that a command which quits cannot end the test run.
    window->QuitProgram = [] {};
}

void ListKeysTest::cleanup()
{
    Close();
}

void ListKeysTest::enterInAListRunsItsCommand_data()
{
    // The number is the index into Combo1: 0 for the rounds, 1 for the saved work.
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the round list imports") << 0 << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the round list imports") << 0 << int(Qt::Key_Enter);
    QTest::newRow("Return in the saved-work list loads") << 1 << int(Qt::Key_Return);
}

void ListKeysTest::enterInAListRunsItsCommand()
{
    QFETCH(int, list);
    QFETCH(int, key);
    // The two files differ in cell count (3 and 4) and in first symbol (4 and 1), so a key that
    // ran the other list's command would show.
    driver->Write("kor.htm", testsupport::RoundPage({4, 4, 6}));
    driver->Write("munka.kod", testsupport::Win1250("<a1><-2>< a1><-3>\r\n"));
    window->RefreshFileLists();
    QComboBox *combo = window->Combo1[list];
    combo->setFocus();
    QTest::keyClicks(combo->lineEdit(), list == 0 ? "kor.htm" : "munka.kod");
    // Typing the name must not run anything yet; the board is still empty until the key below.
    QCOMPARE(window->Puzzle().CellCount(), 0);
    // Return and keypad Enter are two different key codes in Qt, and a real keypad press also
    // carries the keypad modifier.
    QTest::keyClick(combo->lineEdit(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(window->Puzzle().CellCount(), list == 0 ? 3 : 4);
    QCOMPARE(window->Puzzle().CellAt(0).Symbol, list == 0 ? 4 : 1);
    QVERIFY(dialogs->shown.isEmpty());
}

void ListKeysTest::enterPressesAFocusedCommandButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space, as before") << int(Qt::Key_Space);
}

void ListKeysTest::enterPressesAFocusedCommandButton()
{
    QFETCH(int, key);
    // The save button with no board says so: a box shows the press.
    QPushButton *save = window->Command1[ui::Command::Save];
    save->setFocus();
    // A widget has focus only in an active window, so this secures the premise before the key is
    // sent.
    QVERIFY(save->hasFocus());
    QTest::keyClick(save, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].prompt, QStringLiteral("Nincs betöltött feladvány."));
    // The disabled help button stays silent.
    window->Command1[ui::Command::Help]->setFocus();
    // The count stays at the one box from the save button above.
    QTest::keyClick(window->Command1[ui::Command::Help], Qt::Key(key));
    QCOMPARE(dialogs->shown.size(), 1);
}

void ListKeysTest::typedPrefixIsNotCompleted_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("typed");
    // Both fordulo1.htm and fordulo10.htm begin with this text, so a completer would have
    // something to offer.
    QTest::newRow("round list, prefix of a longer name") << 0 << "fordulo1";
    QTest::newRow("saved-work list, prefix of a longer name") << 1 << "munka";
}

void ListKeysTest::typedPrefixIsNotCompleted()
{
    QFETCH(int, list);
    QFETCH(QString, typed);
    for (const char *name : {"fordulo10.htm", "fordulo1.htm", "munka2.kod", "munka.kod"})
        driver->Write(name, "x");
    window->RefreshFileLists();
    QComboBox *combo = window->Combo1[list];
    combo->setFocus();
    QTest::keyClicks(combo->lineEdit(), typed);
    // Inline completion would turn fordulo1 into a longer name with the added part selected; this
    // check and the next rule out both signs of it.
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->lineEdit()->selectedText(), QString());
    // The drop-down still offers every file of the list.
    QCOMPARE(combo->count(), 2);
}

void ListKeysTest::listsAreSortedByName()
{
    // Written out of order on purpose. A plain character sort would put fordulo10 before fordulo2;
    // the expected order takes the digits as numbers, 1, 2, 10, and ignores the capital F.
    for (const char *name : {"fordulo10.htm", "fordulo2.htm", "Fordulo1.htm", "b.kod", "A.kod"})
        driver->Write(name, "x");
    window->RefreshFileLists();
    QStringList rounds;
    for (int i = 0; i < window->Combo1[ui::FileList::Rounds]->count(); ++i)
        rounds << window->Combo1[ui::FileList::Rounds]->itemText(i);
    QCOMPARE(rounds, (QStringList{"Fordulo1.htm", "fordulo2.htm", "fordulo10.htm"}));
    // b.kod was written first, so A.kod at the top is not just the order of writing.
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->itemText(0), QStringLiteral("A.kod"));
}

// RunOnLargeScreen stands where QTEST_MAIN would otherwise supply main, and is handed the test
// class and its name.
int main(int argc, char *argv[])
{
    return testsupport::RunOnLargeScreen<ListKeysTest>(argc, argv, "tst_listkeys");
}

#include "tst_listkeys.moc"
