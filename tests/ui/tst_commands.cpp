// The file commands through the window: importing a round page, saving and
// loading work, adding to and searching the solution store.

#include "BoardSetup.h"
#include "CommandDriver.h"
#include "TestWindow.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "files/Win1250.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/window/Form1.h"

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using ui::Form1;
using Box = ScriptedDialogs::Box;

namespace {

// These texts are compared whole with the prompt of the box, so a reworded message in the program
// needs the same change here, down to the punctuation. Unsuitable and BadFormat both stand for
// unusable content; the rows of loadRefusals_data pin which of the two each kind of damage gives.
const QString NotFound = QStringLiteral("A fájl nem található, válassz egy másikat!");
const QString Unsuitable = QStringLiteral("A fájl tartalma nem megfelelő.");
const QString BadFormat = QStringLiteral("a betöltendő fájl tartalma nem megfelelő formátumú.");
const QString NoMatch = QStringLiteral("Sajnos a feladvány nem egyezik egyetlen megfejtéssel sem.");
// Used both as a file name in the test's folder and, in searchRefusals, inside the path that a
// prompt shows.
const QString StoreName = QStringLiteral("megfejtések.txt");

// One line of the demo data: the page to import, its solution with blanks between the words, and
// for each letter the number of the symbol that stands for it in the page.
struct DemoPage {
    QString fileName;
    QString plaintext;
    QMap<QChar, int> key;
};

// An unreadable data file gives an empty list rather than a failure here; the caller's check for
// at least two pages turns that into a failed test.
QList<DemoPage> demoPages()
{
    QFile f(QStringLiteral(TITKOS_SOURCE_DIR "/tests/data/demo_pages.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<DemoPage> pages;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.split('\t');
        // value() gives an empty string for a column that is not there, so a short line yields an
        // entry with missing parts instead of an index out of range.
        DemoPage p{columns.value(0), columns.value(1), {}};
        // A pair is one letter, one separating character and a number. The character at index 1 is
        // skipped unread, and mid(2) takes the rest: a letter, a separator and "12" give that
        // letter the symbol 12. A pair must not be shorter than one character, and text that is no
        // number becomes symbol 0.
        for (const QString &pair : columns.value(2).split(' ', Qt::SkipEmptyParts))
            p.key.insert(pair.at(0), pair.mid(2).toInt());
        pages << p;
    }
    return pages;
}

} // namespace

// QObject has to stay the first base, as moc requires. The second base lends its folder, dialogs,
// window and driver to the tests, and since init() and cleanup() run around each test function and
// each data row, no row sees the files or the board of another.
class CommandsTest : public QObject, protected testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoPagesBecomeTheirCiphers();
    void importRefusals_data();
    void importRefusals();
    void importWithoutChoiceKeepsTheBoard();

    void saveWritesIntoTheProgramFolder();
    void saveOffersADefaultName_data();
    void saveOffersADefaultName();
    void saveCancelledOrFailedChangesNothing_data();
    void saveCancelledOrFailedChangesNothing();
    void saveThenLoadGivesTheSameBoard();
    void loadRefusals_data();
    void loadRefusals();

    void addChecksInOrder_data();
    void addChecksInOrder();
    void addCreatesAndExtendsTheStore();
    void searchFillsTheBoard();
    void searchFindsALineBeginningWithAPasswordCell();
    void searchRefusals_data();
    void searchRefusals();

private:

};

void CommandsTest::init()
{
    // A QVERIFY that fails inside Open() only returns from Open(), so the failure has to be asked
    // for here; without that the next line could use dialogs before it was made.
    Open();
    if (QTest::currentTestFailed())
        return;
    // Starting on a folder with nothing but the symbol pictures must raise no box. The tests count
    // boxes exactly, so one left over from the start would upset them.
    QVERIFY(dialogs->shown.isEmpty());
}

void CommandsTest::cleanup()
{
    // Close() drops the driver before the window and the window before the dialogs, as each was
    // built on references to the later ones. Resetting a pointer that was never filled does
    // nothing, so it also fits an Open() that stopped halfway.
    Close();
}

void CommandsTest::demoPagesBecomeTheirCiphers()
{
    const QList<DemoPage> pages = demoPages();
    QVERIFY(pages.size() >= 2);
    window->RefreshFileLists();
    for (const DemoPage &demo : pages) {
        // QFile::copy does not overwrite, and the folder stays the same for the whole loop, so
        // each page may be listed only once in the demo data.
        QVERIFY(QFile::copy(QStringLiteral(TITKOS_APP_DIR "/") + demo.fileName,
                            folder->filePath(demo.fileName)));
        // The list was last filled before this page was copied in, so it has to be read again
        // before findText can see the name.
        window->RefreshFileLists();
        QVERIFY(window->Combo1[ui::FileList::Rounds]->findText(demo.fileName) >= 0);
        window->Combo1[ui::FileList::Rounds]->setEditText(demo.fileName);
        window->Command1_Click(ui::Command::Import);
        QVERIFY(driver->TakeBoxes().isEmpty());

        const board::Puzzle &p = window->Puzzle();
        int cell = 0;
        bool gap = false;
        // Blanks are no cells: a blank is only remembered and then expected as GapBefore on the
        // next letter. For "a fa" the cells are a without a gap, f with one, and a without one,
        // and the counter ends at 3.
        for (QChar c : demo.plaintext) {
            if (c == ' ') {
                gap = true;
                continue;
            }
            // A letter missing from the key would be compared as symbol 0, the default of value(),
            // so the key has to cover the whole solution.
            QCOMPARE(p.CellAt(cell).Symbol, demo.key.value(c));
            QCOMPARE(p.CellAt(cell).GapBefore, gap);
            QVERIFY(window->PictureBox[cell]->isVisible());
            gap = false;
            ++cell;
        }
        // The counter now equals the number of letters. The box just past the end must be hidden,
        // which also catches boxes left visible by a longer page imported earlier in the loop.
        QCOMPARE(p.CellCount(), cell);
        QVERIFY(!window->PictureBox[cell]->isVisible());
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    }
}

void CommandsTest::importRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("prompt");
    QList<int> many;
    // The remainder keeps the symbols within 0 to 31, which are all valid, so the number of cells
    // is the only thing wrong with this page.
    for (int i = 0; i < 401; ++i)
        many << i % 32;
    QTest::newRow("symbol 32") << testsupport::RoundPage({1, 32, 2}) << Unsuitable;
    QTest::newRow("401 references") << testsupport::RoundPage(many) << Unsuitable;
    // The picture's name does stand in this page, but as plain text and not in an image tag.
    QTest::newRow("no cipher line") << QByteArray("<html>pic/t3.gif</html>\r\n") << Unsuitable;
    QTest::newRow("empty page") << QByteArray() << Unsuitable;
}

void CommandsTest::importRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, prompt);
    // A good board comes first, so that the empty board and the three hidden boxes checked below
    // can only be the work of the refused import.
    driver->ImportPage(testsupport::RoundPage({4, 5, 6}));
    driver->TakeBoxes();
    driver->ImportPage(bytes);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt, prompt);
    QCOMPARE(boxes[0].title, QStringLiteral("Válassz másik fájlt"));
    QCOMPARE(window->Puzzle().CellCount(), 0);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!window->PictureBox[i]->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void CommandsTest::importWithoutChoiceKeepsTheBoard()
{
    driver->ImportPage(testsupport::RoundPage({4, 5, 6}));
    // An empty choice is refused before the board is touched, so the three cells remain. That
    // differs from the second half of the test, where a name was chosen and the board is cleared
    // although its file cannot be read.
    window->Combo1[ui::FileList::Rounds]->setEditText(QString());
    window->Command1_Click(ui::Command::Import);
    QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Nincs betölthető forduló"));
    QCOMPARE(window->Puzzle().CellCount(), 3);

    // A page that vanished after the lists were filled: the board is gone, the lists refreshed.
    window->RefreshFileLists();
    QVERIFY(window->Combo1[ui::FileList::Rounds]->findText("lap.htm") >= 0);
    QVERIFY(QFile::remove(folder->filePath("lap.htm")));
    // The list is not refreshed after the file was removed, so it still offers the name, as it
    // would to a user.
    window->Combo1[ui::FileList::Rounds]->setEditText("lap.htm");
    window->Command1_Click(ui::Command::Import);
    boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt, NotFound);
    QCOMPARE(boxes[0].title, QStringLiteral("Hiba"));
    QCOMPARE(window->Puzzle().CellCount(), 0);
    // The test does not refresh the lists after the command, so the name can only have gone
    // because the failed import read the folder again.
    QCOMPARE(window->Combo1[ui::FileList::Rounds]->findText("lap.htm"), -1);
}

void CommandsTest::saveWritesIntoTheProgramFolder()
{
    driver->ImportPage(testsupport::RoundPage({12, 3, 7}, {1}));
    // Sets the letter on the board directly, without the palette, so that the saved file holds a
    // cell with a letter beside cells without one.
    window->RawPuzzleForTests().ShowCellLetter(0, u'\u00e9');
    dialogs->inputAnswers.enqueue("munka.kod");
    window->Command1_Click(ui::Command::Save);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt, QStringLiteral("Milyen néven mentsem?"));
    QCOMPARE(boxes[0].title, QStringLiteral("Feladvány mentése"));
    // Inside the signs come an optional blank for a word gap, the letter or "-" for none, and the
    // symbol number: "< -3>" is a gap, no letter, symbol 3. The byte E9 is é in Windows-1250. The
    // literal is split in two because the digits of 12 would otherwise be read as part of the hex
    // escape.
    QCOMPARE(driver->Read("munka.kod"), QByteArray("<\xe9" "12>< -3><-7>\r\n"));
    QCOMPARE(window->LastSavedName, QStringLiteral("munka.kod"));
    QVERIFY(window->Combo1[ui::FileList::SavedWork]->findText("munka.kod") >= 0);
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->currentText(), QStringLiteral("munka.kod"));

    // A name without any extension gets the work file's ending, so the list shows it.
    dialogs->inputAnswers.enqueue("proba1");
    window->Command1_Click(ui::Command::Save);
    QCOMPARE(driver->Read("proba1.kod"), QByteArray("<\xe9" "12>< -3><-7>\r\n"));
    // "(missing)" is what the driver's Read gives for a file that is not there: the ending was
    // added to the name, and no second file was written under the bare one.
    QCOMPARE(driver->Read("proba1"), QByteArray("(missing)"));
    QCOMPARE(window->LastSavedName, QStringLiteral("proba1.kod"));
    QVERIFY(window->Combo1[ui::FileList::SavedWork]->findText("proba1.kod") >= 0);
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->currentText(), QStringLiteral("proba1.kod"));

    // A name with another extension is used as given.
    dialogs->inputAnswers.enqueue("vazlat.txt");
    window->Command1_Click(ui::Command::Save);
    QCOMPARE(driver->Read("vazlat.txt"), QByteArray("<\xe9" "12>< -3><-7>\r\n"));
    QCOMPARE(driver->Read("vazlat.txt.kod"), QByteArray("(missing)"));
    // The file is on the disk under the name given, yet the saved-work list does not offer it.
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->findText("vazlat.txt"), -1);
}

void CommandsTest::saveOffersADefaultName_data()
{
    QTest::addColumn<QString>("savedWorkText");
    QTest::addColumn<QString>("offered");
    QTest::newRow("round page name with .kod") << QString() << "lap.kod";
    QTest::newRow("the saved-work text wins") << "regi.kod" << "regi.kod";
}

// No answer is queued, so the input box is cancelled and nothing is saved; the test only looks at
// the text the box was opened with.
void CommandsTest::saveOffersADefaultName()
{
    QFETCH(QString, savedWorkText);
    QFETCH(QString, offered);
    driver->ImportPage(testsupport::RoundPage({1, 2}));
    window->Combo1[ui::FileList::SavedWork]->setEditText(savedWorkText);
    window->Command1_Click(ui::Command::Save);   // answered with a cancel
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].initial, offered);
}

void CommandsTest::saveCancelledOrFailedChangesNothing_data()
{
    QTest::addColumn<QString>("answer");
    // One box is the question for the name alone; two are the question followed by the error.
    QTest::addColumn<int>("boxes");
    QTest::newRow("cancelled") << QString() << 1;
    QTest::newRow("name of a folder") << "mappa" << 2;
    QTest::newRow("folder that does not exist") << "nincs/itt.kod" << 2;
}

void CommandsTest::saveCancelledOrFailedChangesNothing()
{
    QFETCH(QString, answer);
    QFETCH(int, boxes);
    QVERIFY(QDir(folder->path()).mkdir("mappa"));
    // A bare "mappa" is saved as "mappa.kod": that name is a folder too.
    QVERIFY(QDir(folder->path()).mkdir("mappa.kod"));
    driver->ImportPage(testsupport::RoundPage({1, 2}));
    // A name that no row uses, so that any change to it by a cancelled or failed save shows.
    window->LastSavedName = "elozo.kod";
    dialogs->inputAnswers.enqueue(answer);
    window->Command1_Click(ui::Command::Save);
    const QList<Box> shown = driver->TakeBoxes();
    QCOMPARE(shown.size(), boxes);
    if (boxes == 2)
        QCOMPARE(shown[1].title, QStringLiteral("Hiba"));
    QCOMPARE(window->LastSavedName, QStringLiteral("elozo.kod"));
    QVERIFY(QFileInfo(folder->filePath("mappa")).isDir());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void CommandsTest::saveThenLoadGivesTheSameBoard()
{
    QList<int> symbols;
    QList<int> gaps;
    // 7 and 32 have no common divisor, so the first 32 cells hold each symbol exactly once and the
    // last eight repeat some: cell 32 is symbol 0 again, cell 33 symbol 7. The gaps fall before
    // cells 1, 6, 11 and so on up to 36.
    for (int i = 0; i < 40; ++i) {
        symbols << (i * 7) % 32;
        if (i % 5 == 1)
            gaps << i;
    }
    driver->ImportPage(testsupport::RoundPage(symbols, gaps));
    const board::Puzzle &p = window->Puzzle();
    // Every palette letter on the board, through the palette itself.
    for (int k = 0; k < board::PaletteSize; ++k) {
        // The state is set by hand in place of a click on the cell, so that Label3_Click gives its
        // letter to the first cell of symbol k.
        window->State().MouseMode = 2;
        window->State().SelectedCell = symbols.indexOf(k);
        // 5 and 32 have no common divisor either, so each symbol gets a different letter and none
        // is taken from another: symbol 1 gets place 5, symbol 7 gets place 3 (35 less 32).
        window->Label3_Click(board::Palette()[(k * 5) % 32].Code);
    }
    // Kept as a list of its own, because the next import replaces the board.
    const std::vector<board::Cell> before = testsupport::AllCells(p);
    dialogs->inputAnswers.enqueue("teljes.kod");
    window->Command1_Click(ui::Command::Save);
    QCOMPARE(driver->TakeBoxes().size(), 1);   // only the input box
    // A board of one cell in between, so that a load which did nothing could not pass.
    driver->ImportPage(testsupport::RoundPage({1}));
    window->Combo1[ui::FileList::SavedWork]->setEditText("teljes.kod");
    window->Command1_Click(ui::Command::Load);
    QVERIFY(driver->TakeBoxes().isEmpty());
    QCOMPARE(p.CellCount(), 40);
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(p.CellAt(i).Symbol, before[i].Symbol);
        QCOMPARE(p.CellAt(i).Letter, before[i].Letter);
        QCOMPARE(p.CellAt(i).GapBefore, before[i].GapBefore);
        QCOMPARE(window->PictureBox[i]->Printed(), QString(before[i].Letter));
    }
    // The letters in use are not in the file as such; the load has to mark them again from the
    // cells.
    for (int k = 0; k < board::PaletteSize; ++k)
        QVERIFY(p.LetterInUse(k));
}

void CommandsTest::loadRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("prompt");
    QByteArray many;
    for (int i = 0; i < 401; ++i)
        many += "<a1>";
    QTest::newRow("empty file") << QByteArray() << BadFormat;
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n") << BadFormat;
    // The first cell is not closed before the next one opens. This is the one row that expects the
    // other prompt.
    QTest::newRow("no closing sign") << QByteArray("<a12<b3\r\n") << Unsuitable;
    QTest::newRow("401 cells") << many << BadFormat;
    // One past the highest symbol, 31; the good cell before it must not be kept either.
    QTest::newRow("symbol 32") << QByteArray("<a1><b32>\r\n") << BadFormat;
    QTest::newRow("symbol x") << QByteArray("<a1><bx>\r\n") << BadFormat;
    QTest::newRow("nothing between the signs") << QByteArray("<>\r\n") << BadFormat;
}

void CommandsTest::loadRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, prompt);
    driver->Write("rossz.kod", content);
    // Three cells are on the board before the load, so the count of 0 below shows that a refused
    // load clears it.
    driver->ImportPage(testsupport::RoundPage({1, 2, 3}));
    window->Combo1[ui::FileList::SavedWork]->setEditText("rossz.kod");
    window->Command1_Click(ui::Command::Load);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt, prompt);
    QCOMPARE(window->Puzzle().CellCount(), 0);
    QVERIFY(!window->PictureBox[0]->isVisible());
    QCOMPARE(driver->Read("rossz.kod"), content);   // the file is never touched
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void CommandsTest::addChecksInOrder_data()
{
    QTest::addColumn<QString>("letters");   // "" for no puzzle, "-" for a cell without letter
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("no puzzle") << "" << QList<int>{} << "Nincs betöltött feladvány."
                               << "Előbb keress egy titkosírást!";
    // The password mark is missing here as well, yet the prompt speaks of the solution: the
    // letters are checked before the mark.
    QTest::newRow("a missing letter before a missing mark")
        << "ab-" << QList<int>{} << "Nincs bejelölve a megfejtés. Addig nem menthető." << "";
    QTest::newRow("a marked cell without a letter")
        << "a-c" << QList<int>{1} << "Nincs bejelölve a megfejtés. Addig nem menthető." << "";
    QTest::newRow("no password mark")
        << "abc" << QList<int>{} << "Nincs bejelölve a jelszó. Addig nem menthető." << "";
}

void CommandsTest::addChecksInOrder()
{
    QFETCH(QString, letters);
    QFETCH(QList<int>, marked);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    if (!letters.isEmpty()) {
        driver->ImportPage(testsupport::RoundPage({1, 2, 3}));
        // Only the letters before the first "-" are given: "ab-" gives "ab", while "a-c" gives
        // just "a", so its last cell has no letter either. Without a "-" all three are given.
        driver->Solve(letters.left(letters.indexOf('-') < 0 ? 3 : letters.indexOf('-')), marked);
    }
    window->Command1_Click(ui::Command::AddToStore);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt, prompt);
    QCOMPARE(boxes[0].title, title);
    // A refused add must not leave even an empty store behind.
    QVERIFY(!QFile::exists(folder->filePath(StoreName)));
}

void CommandsTest::addCreatesAndExtendsTheStore()
{
    // a f a a l a t t with gaps before cells 1 and 3, cell 2 marked.
    driver->ImportPage(testsupport::RoundPage({0, 1, 0, 0, 2, 0, 3, 3}, {1, 3}));
    // One letter per cell, and cells of one symbol must agree: symbol 0 is a, 1 is f, 2 is l and 3
    // is t.
    driver->Solve("afaalatt", {2});
    window->Command1_Click(ui::Command::AddToStore);
    QVERIFY(driver->TakeBoxes().isEmpty());
    // The gaps split the cells into "a", "fa" and "alatt", and the marked cell 2 is written as
    // "_", which gives "a f_ alatt".
    QCOMPARE(driver->Read(StoreName), QByteArray("a f_ alatt\r\n"));

    // The same board again is a duplicate.
    window->Command1_Click(ui::Command::AddToStore);
    QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt, QStringLiteral("A feladvány már szerepel a megfejtések között."));
    QCOMPARE(driver->Read(StoreName), QByteArray("a f_ alatt\r\n"));

    // A store edited by hand, its last line without an end: the new line starts a line of its own.
    driver->Write(StoreName, testsupport::Win1250(u"régi sor"_qs));
    // The driver's text has replaced the whole store, so the board's line is no longer in it and
    // this add is not a duplicate.
    window->Command1_Click(ui::Command::AddToStore);
    QVERIFY(driver->TakeBoxes().isEmpty());
    QCOMPARE(driver->Read(StoreName), testsupport::Win1250(u"régi sor\r\na f_ alatt\r\n"_qs));
}

void CommandsTest::searchFillsTheBoard()
{
    // The board has eight cells. "a kert" has five letters, "a fa alatt a" nine and "alma" four,
    // so only the third line fits. Its "_" shows no letter, but cell 2 holds symbol 0, which the
    // other cells show to be a.
    driver->Write(StoreName, testsupport::Win1250(u"a kert\r\na fa alatt a\r\na f_ alatt\r\nalma\r\n"_qs));
    driver->ImportPage(testsupport::RoundPage({0, 1, 0, 0, 2, 0, 3, 3}));
    window->Command1_Click(ui::Command::Search);
    QVERIFY(driver->TakeBoxes().isEmpty());
    const board::Puzzle &p = window->Puzzle();
    const QString letters = "afaalatt";
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(p.CellAt(i).Letter, letters[i]);
        QCOMPARE(window->PictureBox[i]->Printed(), QString(letters[i]));
    }
    // The page was imported without gaps, so these come from the blanks of the stored line, and
    // the password mark from its "_".
    QVERIFY(p.CellAt(1).GapBefore);
    QVERIFY(p.CellAt(3).GapBefore);
    QVERIFY(p.CellAt(2).InPassword);
    QCOMPARE(p.FirstCellOfSymbol()[0], 3);
    QCOMPARE(p.FirstCellOfSymbol()[1], 1);
    QCOMPARE(p.FirstCellOfSymbol()[2], 4);
    QCOMPARE(p.FirstCellOfSymbol()[3], 6);
    QCOMPARE(window->Label5->text(), QStringLiteral("1"));
    QCOMPARE(p.Box(2).Colour, board::Ink::Red);
    // The gap before cell 3 pushes it one gap further right than cell 2's neighbour.
    QCOMPARE(p.Box(3).Left, p.Box(2).Left + p.Box(2).Width + board::WordGap);
}

void CommandsTest::searchFindsALineBeginningWithAPasswordCell()
{
    // The first symbol stands once, hidden as "_" in the stored line: the line is found
    // by the first letter it shows.
    driver->Write(StoreName, QByteArray("alma\r\n_ bab\r\n"));
    // "alma" has four letters too, but it begins and ends with the same letter where the board has
    // symbols 0 and 1. In "_ bab" symbol 1 is b both times and symbol 2 is a. No other cell shows
    // symbol 0, so the test asks only for the mark on cell 0, not for a letter.
    driver->ImportPage(testsupport::RoundPage({0, 1, 2, 1}));
    window->Command1_Click(ui::Command::Search);
    QVERIFY(driver->TakeBoxes().isEmpty());
    const board::Puzzle &p = window->Puzzle();
    QVERIFY(p.CellAt(0).InPassword);
    QCOMPARE(p.CellAt(1).Letter, QChar(u'b'));
    QCOMPARE(p.CellAt(2).Letter, QChar(u'a'));
    QCOMPARE(p.CellAt(3).Letter, QChar(u'b'));
    QVERIFY(p.CellAt(1).GapBefore);
}

void CommandsTest::searchRefusals_data()
{
    QTest::addColumn<QList<int>>("symbols");   // empty for no puzzle
    QTest::addColumn<QByteArray>("store");     // "-" for no store at all
    QTest::addColumn<QString>("prompt");
    const QList<int> faalatt = {0, 1, 0, 0, 2, 0, 3, 3};
    QTest::newRow("no puzzle") << QList<int>{} << QByteArray("alma\r\n")
                               << "Nincs betöltött feladvány.";
    // An empty store is still a store: it gives the answer for no match, unlike the last row,
    // where the file itself is absent.
    QTest::newRow("empty store") << faalatt << QByteArray() << NoMatch;
    // "alatt a fa" has the right eight letters but the wrong pattern: cells 0 and 3 share a
    // symbol, while the line has a and t there.
    QTest::newRow("no line fits") << faalatt << QByteArray("a kert\r\nalatt a fa\r\n") << NoMatch;
    // The line repeats its first letter at the end, where the board has a different symbol.
    QTest::newRow("first symbol does not recur") << QList<int>{0, 1, 2} << QByteArray("aba\r\n")
                                                 << NoMatch;
    // Qt Test calls this function before init() makes the folder, so the path is not known yet and
    // the row leaves %1 for the test to fill in.
    QTest::newRow("no store yet") << faalatt << QByteArray("-")
                                  << u"Még nincs megfejtéstár: nincs meg a %1 fájl."_qs;
}

void CommandsTest::searchRefusals()
{
    QFETCH(QList<int>, symbols);
    QFETCH(QByteArray, store);
    QFETCH(QString, prompt);
    // An empty value still writes a file, with nothing in it; only "-" leaves the folder without a
    // store.
    if (store != "-")
        driver->Write(StoreName, store);
    if (!symbols.isEmpty())
        driver->ImportPage(testsupport::RoundPage(symbols));
    const std::vector<board::Cell> before = testsupport::AllCells(window->Puzzle());
    window->Command1_Click(ui::Command::Search);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    // A prompt that names the store names it in the window's folder.
    if (prompt.contains(QLatin1String("%1")))
        prompt = prompt.arg(QDir::toNativeSeparators(folder->filePath(StoreName)));
    QCOMPARE(boxes[0].prompt, prompt);
    // A search that finds nothing must leave letters, gaps and marks as they were, unlike a
    // refused import or load, which clears the board.
    QVERIFY(testsupport::AllCells(window->Puzzle()) == before);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
