// Copying: Ctrl+C puts the board's text on the clipboard, a list's own text in a list,
// and the password code can be selected.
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

// Character codes as GiveLetter takes them: 101 is "e" and 116 is "t", which is how they read back
// in the copied text.
constexpr int CodeE = 101;
constexpr int CodeZ = 122;
constexpr int CodeT = 116;

} // namespace

// The fixture opens a fresh window before each test and closes it after. The tests send real key
// events to a chosen widget, then compare the clipboard, so what they check is which widget
// answers Ctrl+C.
class CopyTest : public QObject, protected testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ctrlCCopiesTheBoardText();
    void ctrlCInAListCopiesItsOwnText();
    void passwordCodeCanBeSelected();

private:
    // Cells 0..5 as symbols 5 7 5 9 7 5.
    void importSmallBoard();
};

void CopyTest::init()
{
    Open();
    // A failed check inside Open() returns from Open() alone, so init has to ask before it touches
    // the window.
    if (QTest::currentTestFailed())
        return;
    // An empty function, so that a quit asked for by the window cannot end the test process.
    window->QuitProgram = [] {};
}

void CopyTest::cleanup()
{
    Close();
}

void CopyTest::importSmallBoard()
{
    // The second list puts a gap before cell 3, which the copied text shows as a space.
    driver->ImportPage(testsupport::RoundPage({5, 7, 5, 9, 7, 5}, {3}));
    QCOMPARE(window->Puzzle().CellCount(), 6);
}

void CopyTest::ctrlCCopiesTheBoardText()
{
    QClipboard *clipboard = QApplication::clipboard();
    // A known text beforehand makes an unwanted copy visible.
    clipboard->setText("korábbi");
    // An empty board leaves the clipboard alone.
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("korábbi"));

    importSmallBoard();
    // A letter goes to every cell with the same symbol: "e" to cells 0, 2 and 5 (symbol 5), "t" to
    // cell 3 (symbol 9). Cells 1 and 4 (symbol 7) have none and copy as "-", which with the gap
    // gives "e-e t-e".
    GiveLetter(0, CodeE);
    GiveLetter(3, CodeT);
    window->PictureBox[4]->setFocus();
    QTest::keyClick(window->PictureBox[4], Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("e-e t-e"));
}

void CopyTest::ctrlCInAListCopiesItsOwnText()
{
    importSmallBoard();
    QLineEdit *edit = window->Combo1[ui::FileList::Rounds]->lineEdit();
    edit->setFocus();
    edit->setText("sajat szoveg");
    // A line edit copies its selection, so without this there would be nothing of its own to copy.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("sajat szoveg"));
}

void CopyTest::passwordCodeCanBeSelected()
{
    QVERIFY(window->Label5->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Selecting by mouse does not put the code into the tab order.
    QVERIFY(!(window->Label5->focusPolicy() & Qt::TabFocus));
    importSmallBoard();
    GiveLetter(0, CodeE);
    // Marks cell 0 for the password before the code is asked for. The cell has symbol 5 and the
    // expected code is 6, one more.
    testsupport::RightPress(window->PictureBox[0]);
    window->Command2_Click(ui::PaletteButton::Password);
    QCOMPARE(window->Label5->text(), QStringLiteral("6"));
    window->Label5->setSelection(0, window->Label5->text().size());
    window->Label5->setFocus();
    QTest::keyClick(window->Label5, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("6"));
}

int main(int argc, char *argv[])
{
    return testsupport::RunOnLargeScreen<CopyTest>(argc, argv, "tst_copy");
}

#include "tst_copy.moc"
