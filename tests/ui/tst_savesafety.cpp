// Where the user's files meet the window: round pages in every form a browser
// saves them, a store with LF line ends, a save that never replaces the store, a
// round page or another file and asks before it replaces another cipher's work,
// and damaged work loaded as far as it is sound with the user told what was wrong.

#include "CommandDriver.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "TestWindow.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/window/Form1.h"

#include <QComboBox>
#include <QTest>

using Box = ScriptedDialogs::Box;
using Kind = ScriptedDialogs::Kind;

namespace {

const QString StoreName = QStringLiteral("megfejtések.txt");
const QString SaveTitle = QStringLiteral("Feladvány mentése");

} // namespace

// The window, its driver and the scripted dialogs come from TestWindow. Answers are queued before
// a click, and the boxes that click raised are taken and checked after it, so a forgotten
// TakeBoxes() shifts the counts of the next check.
class SaveSafetyTest : public QObject, protected testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { Close(); }

    void saveOntoWhatIsNoWorkIsRefused_data();
    void saveOntoWhatIsNoWorkIsRefused();
    void saveOverAnotherCipherAsksFirst_data();
    void saveOverAnotherCipherAsksFirst();
    void roundTwoOfferedRoundOnesName();
    void damagedWorkIsNamed_data();
    void damagedWorkIsNamed();
    void unsoundLettersNeverReachTheStore();
    void browserSavedPagesImportAsTheOriginal_data();
    void browserSavedPagesImportAsTheOriginal();
    void storeWithLfLineEnds();
};

// QTest runs this before every test and every data row, so each starts from the same unsaved
// board: symbols 4 7 4 9 with a word gap before cell 2, letters a b a c, and cell 1 marked as a
// password cell.
void SaveSafetyTest::init()
{
    Open();
    // A failed check inside Open() returns only from Open(), so the failure has to be asked for
    // here before window and driver are used.
    if (QTest::currentTestFailed())
        return;
    driver->ImportPage(testsupport::RoundPage({4, 7, 4, 9}, {2}));
    driver->Solve("abac", {1});
    // Drops the boxes of the set-up, so that the tests count only their own.
    driver->TakeBoxes();
}

void SaveSafetyTest::saveOntoWhatIsNoWorkIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("there");   // "(none)" for no file
    QTest::addColumn<QString>("told");
    QTest::newRow("the store") << StoreName << QByteArray("a fa\r\nmas\r\n") << "megfejtések tára";
    QTest::newRow("the store not made yet") << StoreName << QByteArray("(none)") << "megfejtések tára";
    // Differs from StoreName in case alone, the accented letter included, and must be refused as
    // the same file.
    QTest::newRow("the store, typed in capitals") << "MEGFEJTÉSEK.TXT" << QByteArray("(none)")
                                                  << "megfejtések tára";
    QTest::newRow("a round page") << "lap.htm" << QByteArray("(the imported page)") << "forduló oldala";
    QTest::newRow("a text of the user's") << "jegyzet.txt" << QByteArray("bevásárlás\r\n") << "nem mentett feladvány";
}

void SaveSafetyTest::saveOntoWhatIsNoWorkIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, there);
    QFETCH(QString, told);
    // The two bracketed values are markers, not contents: for them the disk stays as init() left
    // it.
    if (there != "(none)" && there != "(the imported page)")
        driver->Write(name, there);
    // Read() answers "(missing)" for a file that is not there, so comparing before and after also
    // proves that a refused save creates no file.
    const QByteArray before = driver->Read(name);
    const int saved = window->Session().StepCount();
    const bool unsaved = window->HasUnsavedChanges();

    dialogs->inputAnswers.enqueue(name);
    window->Command1_Click(ui::Command::Save);
    const QList<Box> boxes = driver->TakeBoxes();
    // Exactly the name question and then the refusal: a yes/no box here would mean that the user
    // could still force the save.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].kind, Kind::Input);
    QCOMPARE(boxes[1].kind, Kind::Message);
    QCOMPARE(boxes[1].title, SaveTitle);
    QVERIFY2(boxes[1].prompt.contains(told), qPrintable(boxes[1].prompt));
    QCOMPARE(driver->Read(name), before);
    // A refused name must not be remembered as a saved one, nor may the refusal clear the unsaved
    // mark or add a step to the session.
    QVERIFY(window->LastSavedName.isEmpty());
    QCOMPARE(window->HasUnsavedChanges(), unsaved);
    QCOMPARE(window->Session().StepCount(), saved);
}

void SaveSafetyTest::saveOverAnotherCipherAsksFirst_data()
{
    QTest::addColumn<QByteArray>("there");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("replaced");
    const QByteArray other("<x1><y2><x1>\r\n");
    QTest::newRow("another cipher, No") << other << true << false << false;
    QTest::newRow("another cipher, Yes") << other << true << true << true;
    // Symbols 4 7 4 9 and the gap before the third cell agree with the board; only letters are
    // lacking, so this is the same cipher and is replaced without a question.
    QTest::newRow("the same cipher, earlier work") << QByteArray("<a4><-7>< a4><-9>\r\n") << false << false << true;
    // Begins just like the board's own cipher but ends inside the third cell, so it cannot be
    // taken for the same work and the question must come.
    QTest::newRow("a file cut short") << QByteArray("<a4><-7>< a") << true << false << false;
}

void SaveSafetyTest::saveOverAnotherCipherAsksFirst()
{
    QFETCH(QByteArray, there);
    QFETCH(bool, asked);
    QFETCH(bool, answer);
    QFETCH(bool, replaced);
    driver->Write("munka.kod", there);

    dialogs->inputAnswers.enqueue("munka.kod");
    // Queued in the row that expects no question too; the number of boxes below tells whether it
    // was asked.
    dialogs->yesNoAnswers.enqueue(answer);
    window->Command1_Click(ui::Command::Save);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), asked ? 2 : 1);
    if (asked) {
        QCOMPARE(boxes[1].kind, Kind::YesNo);
        QCOMPARE(boxes[1].title, SaveTitle);
        QCOMPARE(boxes[1].defaultAnswer, ui::Dialogs::Answer::No);
        QVERIFY2(boxes[1].prompt.contains("másik titkosírás"), qPrintable(boxes[1].prompt));
    }
    // One bracket for each cell, letter before symbol, with a space after the opening bracket
    // where a word gap precedes: cell 2 is "< a4>". The password mark on cell 1 leaves no trace in
    // these bytes.
    const QByteArray board("<a4><b7>< a4><c9>\r\n");
    QCOMPARE(driver->Read("munka.kod"), replaced ? board : there);
    if (replaced)
        QVERIFY(!window->HasUnsavedChanges());
}

void SaveSafetyTest::roundTwoOfferedRoundOnesName()
{
    // Round one's work is saved as kA.kod and loaded again; round two is imported,
    // and its save offers kA.kod: Enter in the question keeps round one's work.
    dialogs->inputAnswers.enqueue("kA.kod");
    window->Command1_Click(ui::Command::Save);
    const QByteArray roundOne = driver->Read("kA.kod");
    // Without this, a save that wrote nothing would read "(missing)" both here and at the end, and
    // the last comparison would pass.
    QVERIFY(roundOne.startsWith("<a4>"));
    window->Combo1[ui::FileList::SavedWork]->setEditText("kA.kod");
    window->Command1_Click(ui::Command::Load);
    driver->ImportPage(testsupport::RoundPage({1, 2, 3}), "masodik.htm");
    QCOMPARE(window->Puzzle().CellCount(), 3);
    driver->TakeBoxes();

    // No name is queued, so this first save only shows what the box offers; the second one gives
    // that name back as its answer.
    window->Command1_Click(ui::Command::Save);   // the name box offers kA.kod; Enter takes it
    QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].initial, QStringLiteral("kA.kod"));
    dialogs->inputAnswers.enqueue(boxes[0].initial);
    window->Command1_Click(ui::Command::Save);   // and the question's Enter is No
    boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].kind, Kind::YesNo);
    QCOMPARE(boxes[1].defaultAnswer, ui::Dialogs::Answer::No);
    QCOMPARE(driver->Read("kA.kod"), roundOne);
}

void SaveSafetyTest::damagedWorkIsNamed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("letters");   // the board's letters after the load
    QTest::addColumn<QStringList>("told");
    // Three whole cells are kept, a4 b7 a4, and the unfinished fourth is dropped, hence "aba".
    QTest::newRow("cut in the middle of a cell") << QByteArray("<a4>< b7>< a4><c") << "aba"
                                                 << QStringList{"csonka", "első 3 jelet"};
    // Symbol 4 has both a and c, so neither is believed: cells 0 and 2 lose their letters while b
    // and d stay. The message counts symbols from one, so symbol 4 is named as 5.
    QTest::newRow("a symbol given two letters") << QByteArray("<a4><b7><c4><d9>\r\n") << "-b-d"
                                                << QStringList{"5. jel két különböző betűt kapott („a” és „c”)"};
    // Here b stands for symbols 7 and 9, and both lose it; the two cells of symbol 4 keep their a.
    QTest::newRow("a letter given to two symbols") << QByteArray("<a4><b7><a4><b9>\r\n") << "a-a-"
                                                   << QStringList{"„b” betű két jelhez is ki van osztva"};
    // The length 18, four cells of four bytes and the line end, is given because the text holds a
    // zero byte, at which the constructor would otherwise stop.
    QTest::newRow("bytes outside the palette")
        << QByteArray("<Q4><#7><Q4><\0" "9>\r\n", 18) << "----"
        << QStringList{"5. jel betűje („Q”) nincs a betűk tárában",
                       "8. jel betűje („#”) nincs a betűk tárában",
                       "10. jel betűje („\\x00”) nincs a betűk tárában"};
    QTest::newRow("cut, and a letter outside the palette") << QByteArray("<a4><#7><a") << "a-"
                                                           << QStringList{"csonka", "(„#”)"};
}

void SaveSafetyTest::damagedWorkIsNamed()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, letters);
    QFETCH(QStringList, told);
    driver->Write("serult.kod", file);
    dialogs->yesNoAnswers.enqueue(true);   // the board of init() is thrown away
    window->Combo1[ui::FileList::SavedWork]->setEditText("serult.kod");
    window->Command1_Click(ui::Command::Load);
    QList<Box> boxes = driver->TakeBoxes();
    // The question about the unsaved board is set aside if it came, leaving the report on the
    // damage as the only box.
    if (!boxes.isEmpty() && boxes[0].kind == Kind::YesNo)
        boxes.removeFirst();
    QCOMPARE(boxes.size(), 1);
    // Puts a copy of the message in front, so that it also stands at index 1, where the checks
    // below read it.
    boxes.prepend(boxes[0]);
    QCOMPARE(boxes[1].kind, Kind::Message);
    QCOMPARE(boxes[1].title, QStringLiteral("Hibás feladvány"));
    QVERIFY2(boxes[1].prompt.contains("serult.kod"), qPrintable(boxes[1].prompt));
    for (const QString &part : told)
        QVERIFY2(boxes[1].prompt.contains(part), qPrintable(boxes[1].prompt));
    const board::Puzzle &p = window->Puzzle();
    // A rejected letter empties its cell but does not remove it, so the board has as many cells as
    // the expected text has characters.
    QCOMPARE(p.CellCount(), letters.size());
    for (int i = 0; i < p.CellCount(); ++i) {
        QCOMPARE(p.CellAt(i).Letter, letters[i]);
        QVERIFY(window->PictureBox[i]->isVisible());
    }
}

void SaveSafetyTest::unsoundLettersNeverReachTheStore()
{
    // A board holding what the palette cannot give (only a damaged file could put
    // it there) is not added to the store.
    driver->Solve("a#ac");   // the password mark of init() stays
    driver->TakeBoxes();
    window->Command1_Click(ui::Command::AddToStore);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].prompt.contains("(„#”) nincs a betűk tárában"), qPrintable(boxes[0].prompt));
    // The refused add does not even create the store.
    QCOMPARE(driver->Read(StoreName), QByteArray("(missing)"));
}

void SaveSafetyTest::browserSavedPagesImportAsTheOriginal_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("form");
    // Two pages in five forms make ten rows; page and form together name the file, such as
    // fordulo1.lf.htm.
    for (const char *page : {"fordulo1", "fordulo2"})
        for (const char *form : {"lf", "lowercase", "chromium-complete", "firefox-complete", "utf8-meta"})
            QTest::addRow("%s %s", page, form) << QString::fromLatin1(page) << QString::fromLatin1(form);
}

void SaveSafetyTest::browserSavedPagesImportAsTheOriginal()
{
    // Imported through the round list and saved, each form gives the very .kod the
    // page as it ships gives.
    QFETCH(QString, page);
    QFETCH(QString, form);
    QFile shipped(QStringLiteral(TITKOS_SOURCE_DIR "/app/") + page + QStringLiteral(".htm"));
    QFile saved(QStringLiteral(TITKOS_SOURCE_DIR "/tests/data/pages/") + page + u'.' + form + QStringLiteral(".htm"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QByteArray kod[2];
    // Index 0 is the page as shipped, the reference; index 1 is the browser's form of it.
    const QByteArray bytes[2] = {shipped.readAll(), saved.readAll()};
    for (int k = 0; k < 2; ++k) {
        dialogs->yesNoAnswers.enqueue(true);   // the board before is thrown away
        driver->ImportPage(bytes[k], QStringLiteral("lap%1.htm").arg(k));
        // Two pages that both failed to import would also give equal files, so a board of real
        // size is required first.
        QVERIFY(window->Puzzle().CellCount() > 50);
        // Each pass saves under its own name, so the second save does not meet the file of the
        // first.
        dialogs->inputAnswers.enqueue(QStringLiteral("lap%1.kod").arg(k));
        window->Command1_Click(ui::Command::Save);
        kod[k] = driver->Read(QStringLiteral("lap%1.kod").arg(k));
        for (const Box &box : driver->TakeBoxes())
            QVERIFY2(box.kind != Kind::Message, qPrintable(box.prompt));
        // An answer that no question used up would otherwise wait for a question of the next pass.
        dialogs->yesNoAnswers.clear();
    }
    // Rules out that both reads gave "(missing)", which would compare equal.
    QVERIFY(kod[0].startsWith('<'));
    QCOMPARE(kod[1], kod[0]);
}

void SaveSafetyTest::storeWithLfLineEnds()
{
    // A store saved by an editor with LF line ends: the search finds the line, and
    // the add sees it as a duplicate.
    driver->Write(StoreName, "egy\na_ac\nketto\n");
    dialogs->yesNoAnswers.enqueue(true);   // the board of init() is thrown away
    driver->ImportPage(testsupport::RoundPage({4, 7, 4, 9}), "masik.htm");
    driver->TakeBoxes();
    window->Command1_Click(ui::Command::Search);
    const QList<Box> searched = driver->TakeBoxes();
    // A search that finds its line raises no box. The list is then empty, so value(0) is used,
    // which gives a default box where an index would be out of range.
    QVERIFY2(searched.isEmpty(), qPrintable(searched.value(0).prompt));
    QCOMPARE(window->Puzzle().CellAt(0).Letter, QChar(u'a'));
    QCOMPARE(window->Puzzle().CellAt(3).Letter, QChar(u'c'));
    QVERIFY(window->Puzzle().CellAt(1).InPassword);
    // With b in cell 1 the board is fully solved, yet the marked cell is still stored as an
    // underscore, so the add arrives at a_ac again.
    driver->Solve("abac");   // the password cell's letter; its mark stays
    window->Command1_Click(ui::Command::AddToStore);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt, QStringLiteral("A feladvány már szerepel a megfejtések között."));
    // The store keeps its LF line ends too: a refused duplicate must not rewrite the file.
    QCOMPARE(driver->Read(StoreName), QByteArray("egy\na_ac\nketto\n"));
}

QTEST_MAIN(SaveSafetyTest)
#include "tst_savesafety.moc"
