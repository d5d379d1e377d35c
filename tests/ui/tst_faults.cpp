// The file commands through the window when the files or the disk misbehave:
// a read-only program folder, a full disk, files that vanish between the list
// refresh and the command, hand-edited stores, huge pages, odd bytes and
// Hungarian file names.
//
// Read-only folders and full disks are real file systems, mounted for the test
// in a private mount namespace (PrivateMounts.h).

#include "CommandDriver.h"
#include "OddFiles.h"
#include "PrivateMounts.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "files/Win1250.h"
#include "files/StoreAdd.h"
#include "files/WholeFile.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/window/Form1.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

using ui::Form1;
using Box = ScriptedDialogs::Box;

namespace {

const QString NotFound = QStringLiteral("A fájl nem található, válassz egy másikat!");
const QString Unsuitable = QStringLiteral("A fájl tartalma nem megfelelő.");
const QString StoreName = QStringLiteral("megfejtések.txt");
const QString ErrorTitle = QStringLiteral("Hiba");

// A byte string literal with every byte it holds, zero bytes included.
template <qsizetype N>
QByteArray raw(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}

// The process's peak resident size in kB, and a way to start measuring it anew.
qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Ends the test process with a message when a command has not come back in time:
// a window blocked in open() on a pipe would otherwise hang the suite.
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : thread([this, seconds] {
              std::unique_lock<std::mutex> lock(mutex);
              if (!ended.wait_for(lock, std::chrono::seconds(seconds), [this] { return done; })) {
                  std::fputs("FAIL: the command did not come back: the window blocked\n", stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        ended.notify_one();
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread thread;
};

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readOnlyFolderKeepsEveryFile_data();
    void readOnlyFolderKeepsEveryFile();
    void fullDiskLeavesTheOldFileWhole_data();
    void fullDiskLeavesTheOldFileWhole();
    void fileGoneSinceTheListRefresh_data();
    void fileGoneSinceTheListRefresh();
    void storeWithoutFinalLineEnd_data();
    void storeWithoutFinalLineEnd();
    void readersTakeOnlyRegularFiles_data();
    void readersTakeOnlyRegularFiles();
    void searchPassesOverALineThatContradictsTheRound();
    void hugePagesAreReadInBoundedMemory_data();
    void hugePagesAreReadInBoundedMemory();
    void pageWithZeroAndHighBytes();
    void workFileWithZeroAndHighBytes();
    void storeWithZeroAndHighBytes();
    void hungarianFileNames();

private:
    // The window on a fresh program folder (Pic/ copied in), which may first
    // have been made a file system of its own by the test.
    void startWindow();
    // A tmpfs of the given size on the program folder; false when mounting is not possible here.
    bool mountTmpfs(const QString &size);
    // The program folder, with all it holds, becomes read-only.
    bool remountReadOnly();
    // Fills the program folder's file system until not one more byte fits.
    void fillTheDisk();
    // The window still runs commands: a small page imports and shows.
    void windowStillAnswers();

    testsupport::PrivateMounts mounts;
    std::unique_ptr<QTemporaryDir> root;
    QString folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> window;
    std::unique_ptr<testsupport::CommandDriver> driver;
};

void FaultsTest::initTestCase()
{
    // Mounts made from here on stay inside this process's own namespace.
    mounts.Enter();
}

void FaultsTest::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    folder = root->filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder));
    dialogs = std::make_unique<ScriptedDialogs>();
}

void FaultsTest::cleanup()
{
    driver.reset();
    window.reset();
    dialogs.reset();
    mounts.UnmountAll();
    root.reset();
}

void FaultsTest::startWindow()
{
    QVERIFY(testsupport::CopySymbolPictures(folder));
    window = std::make_unique<Form1>(folder, *dialogs);
    window->Form_Load();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(dialogs->shown.isEmpty());
    driver = std::make_unique<testsupport::CommandDriver>(*window, *dialogs, folder);
}

bool FaultsTest::mountTmpfs(const QString &size)
{
    return mounts.MountTmpfs(folder, size);
}

bool FaultsTest::remountReadOnly()
{
    return mounts.RemountReadOnly(folder);
}

void FaultsTest::fillTheDisk()
{
    QFile filler(folder + "/.filler");
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // Page by page, then byte by byte, until not even one byte is taken.
    while (filler.write("x", 1) == 1) {
    }
    filler.close();
    QFile probe(folder + "/.probe");
    QVERIFY(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QCOMPARE(probe.write(block), qint64(-1));
    probe.close();
    probe.remove();
}

void FaultsTest::windowStillAnswers()
{
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    driver->TakeBoxes();
    const QByteArray small = testsupport::RoundPage({4, 5, 4});
    QFile f(root->filePath("kicsi.htm"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(small);
    f.close();
    // A full path in the list's text is honoured, so this works in a read-only folder too.
    window->Combo1[ui::FileList::Rounds]->setEditText(f.fileName());
    // Work that a failed command could not write is still unsaved: the import asks
    // first, and goes on when told to.
    const bool unsaved = window->HasUnsavedChanges();
    if (unsaved)
        dialogs->yesNoAnswers.enqueue(true);
    window->Command1_Click(ui::Command::Import);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), unsaved ? 1 : 0);
    if (unsaved)
        QCOMPARE(boxes[0].prompt, QStringLiteral("A nem mentett munkád elvész. Folytatod?"));
    QCOMPARE(window->Puzzle().CellCount(), 3);
    QVERIFY(window->PictureBox[2]->isVisible());
}

void FaultsTest::readOnlyFolderKeepsEveryFile_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("save over an existing .kod") << 3;
    QTest::newRow("add to the store") << 5;
}

void FaultsTest::readOnlyFolderKeepsEveryFile()
{
    QFETCH(int, command);
    if (!mountTmpfs(QStringLiteral("4m")))
        QSKIP(qPrintable(mounts.WhyNot()));
    startWindow();
    const QByteArray store = testsupport::Win1250(u"régi megfejtés\r\nmásik\r\n"_qs);
    const QByteArray work = "<a1><b2>\r\n";
    driver->Write(StoreName, store);
    driver->Write("régi.kod", work);
    driver->ImportPage(testsupport::RoundPage({0, 1, 0}, {1}));
    driver->Solve("aba", {1});
    QVERIFY(driver->TakeBoxes().isEmpty());
    QVERIFY(remountReadOnly());
    QVERIFY(!QFile(folder + "/próba").open(QIODevice::WriteOnly));   // even root cannot write here

    dialogs->inputAnswers.enqueue("régi.kod");
    // régi.kod holds another cipher: the save asks before it replaces it.
    dialogs->yesNoAnswers.enqueue(true);
    window->Command1_Click(command);
    QList<Box> boxes = driver->TakeBoxes();
    if (command == 3) {
        QCOMPARE(boxes.size(), 3);   // the name, the question, then the failure
        QCOMPARE(boxes[0].kind, ScriptedDialogs::Kind::Input);
        QCOMPARE(boxes[1].kind, ScriptedDialogs::Kind::YesNo);
        boxes.removeFirst();
        boxes.removeFirst();
        QVERIFY(window->LastSavedName.isEmpty());
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, ScriptedDialogs::Kind::Message);
    QCOMPARE(boxes[0].title, ErrorTitle);
    QCOMPARE(driver->Read(StoreName), store);
    QCOMPARE(driver->Read("régi.kod"), work);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);   // nothing left behind
    QCOMPARE(window->Puzzle().CellCount(), 3);
    windowStillAnswers();
}

void FaultsTest::fullDiskLeavesTheOldFileWhole_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("file");
    QTest::newRow("save over an existing .kod") << 3 << "régi.kod";
    QTest::newRow("add to the store") << 5 << StoreName;
}

void FaultsTest::fullDiskLeavesTheOldFileWhole()
{
    QFETCH(int, command);
    QFETCH(QString, file);
    if (!mountTmpfs(QStringLiteral("1m")))
        QSKIP(qPrintable(mounts.WhyNot()));
    startWindow();
    // An old file larger than one page, so that a half-written replacement would show.
    QByteArray old;
    for (int i = 0; old.size() < 9000; ++i)
        old += file == StoreName ? testsupport::Win1250(QStringLiteral("%1. régi megfejtés\r\n").arg(i))
                                 : QByteArray("< a") + QByteArray::number(i % 32) + ">";
    driver->Write(file, old);
    driver->ImportPage(testsupport::RoundPage({0, 1, 0}, {1}));
    driver->Solve("aba", {1});
    QVERIFY(driver->TakeBoxes().isEmpty());
    fillTheDisk();

    dialogs->inputAnswers.enqueue(file);
    // The old .kod holds another cipher: the save asks before it replaces it.
    dialogs->yesNoAnswers.enqueue(true);
    window->Command1_Click(command);
    QList<Box> boxes = driver->TakeBoxes();
    if (command == 3) {
        boxes.removeFirst();   // the name
        boxes.removeFirst();   // the question
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, ErrorTitle);
    QCOMPARE(driver->Read(file), old);
    QVERIFY(QFile::remove(folder + "/.filler"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"lap.htm", file}));
    // With room again, the same command goes through.
    dialogs->inputAnswers.enqueue(file);
    dialogs->yesNoAnswers.enqueue(true);
    window->Command1_Click(command);
    QCOMPARE(driver->TakeBoxes().size(), command == 3 ? 2 : 0);
    QVERIFY(driver->Read(file) != old);
    QCOMPARE(driver->Read(file).startsWith(old), command == 5);
}

void FaultsTest::fileGoneSinceTheListRefresh_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("list");
    QTest::newRow("round page") << 1 << "eltűnt.htm" << 0;
    QTest::newRow("saved work") << 2 << "eltűnt.kod" << 1;
}

void FaultsTest::fileGoneSinceTheListRefresh()
{
    QFETCH(int, command);
    QFETCH(QString, file);
    QFETCH(int, list);
    startWindow();
    driver->Write(file, command == 1 ? testsupport::RoundPage({1, 2, 1}) : QByteArray("<a1><b2><a1>\r\n"));
    driver->Write(list == 0 ? "marad.htm" : "marad.kod", "x");
    driver->ImportPage(testsupport::RoundPage({3, 4, 3}), "előző.htm");
    window->RefreshFileLists();
    QComboBox *combo = window->Combo1[size_t(list)];
    QVERIFY(combo->findText(file) >= 0);
    combo->setCurrentIndex(combo->findText(file));
    QVERIFY(QFile::remove(folder + "/" + file));

    window->Command1_Click(command);
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt, NotFound);
    QCOMPARE(boxes[0].title, ErrorTitle);
    QCOMPARE(combo->findText(file), -1);   // the lists were refreshed
    QVERIFY(combo->findText(list == 0 ? "marad.htm" : "marad.kod") >= 0);
    QCOMPARE(window->Puzzle().CellCount(), 0);
    QVERIFY(!window->PictureBox[0]->isVisible());
    windowStillAnswers();
}

void FaultsTest::storeWithoutFinalLineEnd_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QByteArray>("after");
    // a f a a l a t t, gaps before cells 1 and 3, cell 2 marked.
    const QByteArray line = "a f_ alatt\r\n";
    QTest::newRow("no line end") << QByteArray("elso") << "elso\r\n" + line;
    QTest::newRow("ends in a lone LF, which ends the line") << QByteArray("elso\n") << "elso\n" + line;
    QTest::newRow("ends in a lone CR") << QByteArray("elso\r") << "elso\r" + line;
    QTest::newRow("ends in CR LF") << QByteArray("elso\r\n") << "elso\r\n" + line;
    QTest::newRow("empty file") << QByteArray() << line;
    QTest::newRow("zero byte and high bytes, no line end")
        << raw("x\0\xe9\xff\x81") << raw("x\0\xe9\xff\x81\r\n") + line;
}

void FaultsTest::storeWithoutFinalLineEnd()
{
    QFETCH(QByteArray, store);
    QFETCH(QByteArray, after);
    startWindow();
    driver->Write(StoreName, store);
    driver->ImportPage(testsupport::RoundPage({0, 1, 0, 0, 2, 0, 3, 3}, {1, 3}));
    driver->Solve("afaalatt", {2});
    window->Command1_Click(ui::Command::AddToStore);
    QVERIFY(driver->TakeBoxes().isEmpty());
    QCOMPARE(driver->Read(StoreName), after);

    // The new line is found again by the search, as a line of its own.
    driver->ImportPage(testsupport::RoundPage({0, 1, 0, 0, 2, 0, 3, 3}));
    window->Command1_Click(ui::Command::Search);
    QVERIFY(driver->TakeBoxes().isEmpty());
    QCOMPARE(window->Puzzle().CellAt(7).Letter, QChar(u't'));
    QVERIFY(window->Puzzle().CellAt(2).InPassword);
}

// Each reader of a user file meets what is no regular file: it says so naming the
// file, changes nothing and comes straight back.
void FaultsTest::readersTakeOnlyRegularFiles_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");   // a part of the box's prompt
    const struct {
        int Command;
        const char *Name;
    } readers[] = {{1, "import"}, {2, "load"}, {4, "search"}, {5, "add"}};
    for (const auto &reader : readers) {
        const auto row = [&](const char *kind, const QString &reason) {
            QTest::addRow("%s: %s", reader.Name, kind) << reader.Command << QString(kind) << reason;
        };
        row("pipe", QStringLiteral("nem közönséges fájl"));
        row("device", QStringLiteral("nem közönséges fájl"));
        row("folder", QStringLiteral("mappa"));
        row("oversized", QStringLiteral("túl nagy"));
    }
    QTest::newRow("import: dangling link") << 1 << "dangling" << NotFound;
    QTest::newRow("load: dangling link") << 2 << "dangling" << NotFound;
    QTest::newRow("search: dangling link") << 4 << "dangling" << QStringLiteral("Még nincs megfejtéstár");
}

void FaultsTest::readersTakeOnlyRegularFiles()
{
    QFETCH(int, command);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    startWindow();
    driver->ImportPage(testsupport::RoundPage({0, 1, 0, 0, 2, 0, 3, 3}, {1, 3}));
    driver->Solve("afaalatt", {2});
    QVERIFY(driver->TakeBoxes().isEmpty());
    const bool store = command == 4 || command == 5;
    const QString name = store ? StoreName : command == 1 ? QStringLiteral("x.htm")
                                                          : QStringLiteral("x.kod");
    const QString path = folder + "/" + name;
    if (kind == "pipe") {
        ODD_FILE_OR_SKIP(testsupport::MakeNamedPipe(path));
    } else if (kind == "device") {
        ODD_FILE_OR_SKIP(testsupport::MakeDeviceLink(path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "dangling") {
        ODD_FILE_OR_SKIP(testsupport::MakeSymbolicLink(folder + "/sehol", path));
    } else {
        // Sparse: past the limit without taking the disk.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize((store ? files::StoreSizeLimit : files::PageSizeLimit) + 1));
    }
    if (!store)
        window->Combo1[size_t(command - 1)]->setEditText(name);
    const int cellsBefore = window->Puzzle().CellCount();
    if (!store)
        dialogs->yesNoAnswers.enqueue(true);   // the solved board is not saved yet
    {
        const Watchdog watchdog(20);
        window->Command1_Click(command);
    }
    QList<Box> boxes = driver->TakeBoxes();
    if (!store) {
        QVERIFY(!boxes.isEmpty());
        boxes.removeFirst();   // the question about the unsaved board
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].prompt.contains(reason), qPrintable(boxes[0].prompt));
    if (kind != "dangling")
        QVERIFY2(boxes[0].prompt.contains(QDir::toNativeSeparators(path)), qPrintable(boxes[0].prompt));
    // A store read that failed leaves the board; an import or load has emptied it.
    QCOMPARE(window->Puzzle().CellCount(), store ? cellsBefore : 0);
    QVERIFY(!QFileInfo::exists(files::StoreLockPath(folder + "/" + StoreName)));
    windowStillAnswers();
}

// The first demo round and a stored line that fits its repeat pattern but gives
// "b" to two of its symbols: the search passes over it to the round's own text.
void FaultsTest::searchPassesOverALineThatContradictsTheRound()
{
    startWindow();
    QFile page(QStringLiteral(TITKOS_APP_DIR "/fordulo1.htm"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray pageBytes = page.readAll();
    QFile demo(QStringLiteral(TITKOS_SOURCE_DIR "/tests/data/demo_pages.txt"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QString plaintext = QString::fromUtf8(demo.readLine()).section(u'\t', 1, 1);
    QVERIFY(!plaintext.isEmpty());

    driver->Write(StoreName, "ab cdefbh a\r\n");
    driver->ImportPage(pageBytes, "fordulo1.htm");
    window->Command1_Click(ui::Command::Search);
    QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt,
             QStringLiteral("Sajnos a feladvány nem egyezik egyetlen megfejtéssel sem."));
    for (int c = 0; c < window->Puzzle().CellCount(); ++c)
        QCOMPARE(window->Puzzle().CellAt(c).Letter, board::NoLetter);

    driver->Write(StoreName, "ab cdefbh a\r\n" + testsupport::Win1250(plaintext) + "\r\n");
    window->Command1_Click(ui::Command::Search);
    QVERIFY(driver->TakeBoxes().isEmpty());
    QString letters;
    for (int c = 0; c < window->Puzzle().CellCount(); ++c)
        letters += window->Puzzle().CellAt(c).Letter;
    QCOMPARE(letters, QString(plaintext).remove(u' '));
    windowStillAnswers();
}

void FaultsTest::hugePagesAreReadInBoundedMemory_data()
{
    // refused: the page's content is refused; tooLarge: the page is refused by its
    // size before any of it is read.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("tooLarge");

    const qsizetype fifty = 50 * 1024 * 1024;
    const qsizetype underLimit = files::PageSizeLimit - 64 * 1024;
    QRandomGenerator random(20240515);
    QByteArray junk(fifty, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(junk.data()), junk.size() / 4);
    QTest::newRow("50 MB of random bytes") << junk << true << true;
    QTest::newRow("random bytes just under the page limit") << junk.left(underLimit) << true
                                                           << false;

    // The cipher starts at once and runs on for 50 MB of near-references:
    // every other character is a "p", and "pic/" and "pic/t" come often.
    static const char pieces[][8] = {"p", "pi", "pic/", "pic/T", "PIC/t", " ", "\r", "\n", "x", "\xe9"};
    QByteArray block;
    while (block.size() < 65536)
        block += pieces[random.bounded(int(std::size(pieces)))];
    QByteArray nearly("<IMG SRC=\"pic/t1.gif\">\r\n");
    nearly.reserve(fifty + block.size());
    while (nearly.size() < fifty)
        nearly += block;
    QTest::newRow("50 MB of near-references") << nearly << false << true;
    QTest::newRow("near-references just under the page limit") << nearly.left(underLimit) << false
                                                               << false;

    QByteArray many("<P>\r\n<IMG SRC=\"pic/t0.gif\">");
    for (int i = 1; i < 100000; ++i)
        many += (i % 7 == 0 ? " " : "") + testsupport::ImageTag(i % 32);
    many += "\r\n";
    QTest::newRow("100,000 references") << many << true << false;
}

void FaultsTest::hugePagesAreReadInBoundedMemory()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, refused);
    QFETCH(bool, tooLarge);
    startWindow();
    driver->Write("nagy.htm", content);
    const qint64 fileKb = content.size() / 1024;
    content.clear();
    content.squeeze();
    const bool measured = resetPeakResident();
    const qint64 before = peakResidentKb();

    window->Combo1[ui::FileList::Rounds]->setEditText("nagy.htm");
    window->Command1_Click(ui::Command::Import);

    const QList<Box> boxes = driver->TakeBoxes();
    if (tooLarge) {
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].prompt.startsWith(QStringLiteral("A fájl túl nagy"))
                     && boxes[0].prompt.contains(QStringLiteral("nagy.htm")),
                 qPrintable(boxes[0].prompt));
        QCOMPARE(window->Puzzle().CellCount(), 0);
    } else if (refused) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].prompt, Unsuitable);
        QCOMPARE(window->Puzzle().CellCount(), 0);
    } else {
        // Only the first line's reference is a real one.
        QVERIFY(boxes.isEmpty());
        QCOMPARE(window->Puzzle().CellCount(), 1);
        QCOMPARE(window->Puzzle().CellAt(0).Symbol, 1);
    }
    // The page is held once, as read; its cipher is never copied out of it.
    if (measured && before > 0) {
        const qint64 grown = peakResidentKb() - before;
        QVERIFY2(grown < fileKb + 48 * 1024,
                 qPrintable(QStringLiteral("peak grew by %1 kB for a %2 kB page").arg(grown).arg(fileKb)));
    }
    windowStillAnswers();
}

void FaultsTest::pageWithZeroAndHighBytes()
{
    startWindow();
    // Zero bytes and bytes above 0x7f around, between and inside the references;
    // only "pic/t" and the blanks in the gap windows count.
    QByteArray bytes = raw("\0\xff\xfe<IMG SRC=\"pic/t3.gif\">\r\n");
    bytes += raw("<IMG SRC=\"pic/t3.gif\"><IMG SRC=\"pic/t4.gif\"> \xe9<IMG SRC=\"pic/t5.gif\">\0\x80");
    bytes += raw("\xe1<IMG SRC=\"pic/t6.gif\">pic\0/t7 pi\xa0" "c/t8\r\nOdakint\r\n<IMG SRC=\"pic/t9.gif\">");
    driver->ImportPage(bytes, QStringLiteral("bájtok.htm"));
    QVERIFY(driver->TakeBoxes().isEmpty());
    const board::Puzzle &p = window->Puzzle();
    QCOMPARE(p.CellCount(), 4);
    const QList<int> symbols = {3, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(p.CellAt(i).Symbol, symbols[i]);
        QCOMPARE(p.CellAt(i).GapBefore, i == 2);
        QVERIFY(window->PictureBox[i]->isVisible());
    }
}

void FaultsTest::workFileWithZeroAndHighBytes()
{
    startWindow();
    // Letters 0x00, "ő" (0xf5), "ű" (0xfb), the non-breaking space (0xa0) and 0xff.
    const QByteArray bytes = raw("<\0" "3>< \xf5" "4><\xfb" "12>\r\n<\xa0" "1><\xff" "31>\r\n");
    driver->Write("bájtok.kod", bytes);
    window->RefreshFileLists();
    window->Combo1[ui::FileList::SavedWork]->setEditText("bájtok.kod");
    window->Command1_Click(ui::Command::Load);
    // None of the letters is in the palette: each is named, and taken off.
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Hibás feladvány"));
    for (const QString &named : {u"A(z) 4. jel betűje („\\x00”) nincs a betűk tárában."_qs,
                                 u"A(z) 5. jel betűje („ő”)"_qs, u"A(z) 13. jel betűje („ű”)"_qs,
                                 u"A(z) 2. jel betűje („\u00a0”)"_qs, u"A(z) 32. jel betűje („\u02d9”)"_qs})
        QVERIFY2(boxes[0].prompt.contains(named), qPrintable(boxes[0].prompt));
    const board::Puzzle &p = window->Puzzle();
    QCOMPARE(p.CellCount(), 5);
    const QList<int> symbols = {3, 4, 12, 1, 31};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(p.CellAt(i).Letter, board::NoLetter);
        QCOMPARE(p.CellAt(i).Symbol, symbols[i]);
        QCOMPARE(p.CellAt(i).GapBefore, i == 1);
    }
    // Saved again, the file has the same cells on one line, without the letters.
    dialogs->inputAnswers.enqueue("újra.kod");
    window->Command1_Click(ui::Command::Save);
    QCOMPARE(driver->TakeBoxes().size(), 1);
    QCOMPARE(driver->Read("újra.kod"), QByteArray("<-3>< -4><-12><-1><-31>\r\n"));
}

void FaultsTest::storeWithZeroAndHighBytes()
{
    startWindow();
    // The first symbol recurs at cell 3 only: "\xe9" (é) fits, as its key recurs there.
    const QByteArray store = raw("\0\0\0\r\n\x81\x81x\r\n\xe9\0\xe9\xf5\r\n");
    driver->Write(StoreName, store);
    driver->ImportPage(testsupport::RoundPage({7, 8, 7, 9}));
    window->Command1_Click(ui::Command::Search);
    QVERIFY(driver->TakeBoxes().isEmpty());
    const board::Puzzle &p = window->Puzzle();
    QCOMPARE(p.CellAt(0).Letter, QChar(u'é'));
    QCOMPARE(p.CellAt(1).Letter, QChar(0));
    QCOMPARE(p.CellAt(2).Letter, QChar(u'é'));
    QCOMPARE(p.CellAt(3).Letter, QChar(u'ő'));
    QCOMPARE(window->PictureBox[3]->Printed(), u"ő"_qs);
    QCOMPARE(driver->Read(StoreName), store);
}

void FaultsTest::hungarianFileNames()
{
    startWindow();
    const QString pageName = QStringLiteral("első forduló.htm");
    const QString workName = QStringLiteral("megfejtés.kod");
    driver->Write(pageName, testsupport::RoundPage({0, 1, 0}, {1}));
    window->RefreshFileLists();
    QVERIFY(window->Combo1[ui::FileList::Rounds]->findText(pageName) >= 0);
    window->Combo1[ui::FileList::Rounds]->setCurrentIndex(window->Combo1[ui::FileList::Rounds]->findText(pageName));
    window->Command1_Click(ui::Command::Import);
    QVERIFY(driver->TakeBoxes().isEmpty());
    QCOMPARE(window->Puzzle().CellCount(), 3);
    driver->Solve("öüö", {1});

    // The save offers the page's name with .kod, and writes the typed name as it is.
    dialogs->inputAnswers.enqueue(workName);
    window->Command1_Click(ui::Command::Save);
    QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].initial, QStringLiteral("első forduló.kod"));
    QVERIFY(QDir(folder).entryList(QDir::Files).contains(workName));
    QCOMPARE(driver->Read(workName), QByteArray("<\xf6" "0>< \xfc" "1><\xf6" "0>\r\n"));
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->currentText(), workName);
    QVERIFY(window->Combo1[ui::FileList::SavedWork]->findText(workName) >= 0);

    window->Command1_Click(ui::Command::AddToStore);
    QVERIFY(driver->TakeBoxes().isEmpty());
    QVERIFY(QDir(folder).entryList(QDir::Files).contains(StoreName));
    QCOMPARE(driver->Read(StoreName), QByteArray("\xf6 _\xf6\r\n"));

    window->Command1_Click(ui::Command::Import);   // empties the letters again
    QCOMPARE(window->Puzzle().CellAt(0).Letter, board::NoLetter);
    window->Command1_Click(ui::Command::Load);
    QVERIFY(driver->TakeBoxes().isEmpty());
    QCOMPARE(window->Puzzle().CellCount(), 3);
    QCOMPARE(window->Puzzle().CellAt(1).Letter, QChar(u'ü'));
}

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
