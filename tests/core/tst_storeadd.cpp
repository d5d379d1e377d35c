// Adding a line to the solution store: under the store's lock, appended when the
// store ends with its line end, and nothing lost when two programs add at once.
#include "files/StoreAdd.h"

#include "PrivateMounts.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using files::FileStatus;
using files::StoreAddResult;

namespace {

// A file that cannot be opened gives a text of its own, so a comparison tells a missing store from
// an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The file's identity on its file system: a rewrite makes a new file, an append does not.
quint64 inodeOf(const QString &path)
{
#ifdef Q_OS_WIN
    // Windows' stat gives no inode; the file index is the same thing.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                    0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // 0 stands for a file that is missing or cannot be asked, on both platforms.
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    // The index comes in two 32-bit halves; the high one is widened before the shift so that its
    // bits are not lost. High 1 and low 2 give 4294967298.
    return known ? (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow : 0;
#else
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
#endif
}

} // namespace

class TestStoreAdd : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the first test. Whether it worked is not checked here; the test
    // that needs a mount asks Entered() and skips itself if not.
    void initTestCase() { mounts.Enter(); }
    void addsToTheStore_data();
    void addsToTheStore();
    void storeThatIsNoFileIsNamedSo();
    void failedAppendLeavesTheStoreByteForByte();
    void waitsForTheLockAndGivesUp();
    void twoProgramsAddingAtOnceLoseNothing();
    void twoProgramsAddingTheSameLineAddItOnce();

private:
    testsupport::PrivateMounts mounts;
};

void TestStoreAdd::addsToTheStore_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<StoreAddResult>("result");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("sameFile");   // appended in place rather than replaced
    // With no file before the add there is no identity to compare, so the last column is not
    // looked at in this row.
    QTest::newRow("no store yet: the first line makes it")
        << false << QByteArray() << StoreAddResult::Added << QByteArray("uj _ sor\r\n") << false;
    // An empty store has no line end to append after, so it is replaced like one whose last line
    // is unfinished.
    QTest::newRow("an empty store") << true << QByteArray() << StoreAddResult::Added
                                    << QByteArray("uj _ sor\r\n") << false;
    QTest::newRow("ended by CR LF: appended")
        << true << QByteArray("regi _ egy\r\n") << StoreAddResult::Added
        << QByteArray("regi _ egy\r\nuj _ sor\r\n") << true;
    QTest::newRow("ended by a lone CR: appended")
        << true << QByteArray("regi _ egy\r") << StoreAddResult::Added
        << QByteArray("regi _ egy\ruj _ sor\r\n") << true;
    // Mending changes the store's end, and the expected way is a new file put in its place, hence
    // false for sameFile.
    QTest::newRow("last line without its end: mended, then the line")
        << true << QByteArray("regi _ egy") << StoreAddResult::Added
        << QByteArray("regi _ egy\r\nuj _ sor\r\n") << false;
    QTest::newRow("a lone LF ends the last line: appended")
        << true << QByteArray("regi _ egy\n") << StoreAddResult::Added
        << QByteArray("regi _ egy\nuj _ sor\r\n") << true;
    QTest::newRow("a store of LF lines holds the line: a duplicate")
        << true << QByteArray("regi _ egy\nuj _ sor\nmas\n") << StoreAddResult::Duplicate
        << QByteArray("regi _ egy\nuj _ sor\nmas\n") << true;
    QTest::newRow("the same line stored: a duplicate, nothing written")
        << true << QByteArray("regi _ egy\r\nuj _ sor\r\n") << StoreAddResult::Duplicate
        << QByteArray("regi _ egy\r\nuj _ sor\r\n") << true;
}

void TestStoreAdd::addsToTheStore()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, store);
    QFETCH(StoreAddResult, result);
    QFETCH(QByteArray, after);
    QFETCH(bool, sameFile);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath("megfejtések.txt");
    if (exists)
        QVERIFY(writeFile(path, store));
    // Has to be read before the add, as it is the only trace of which file stood at the path.
    const quint64 before = inodeOf(path);
    QCOMPARE(files::AddLineToStore(path, "uj _ sor").Result, result);
    QCOMPARE(readFile(path), after);
    if (exists)
        QCOMPARE(inodeOf(path) == before, sameFile);
    // The lock is gone with the add.
    QVERIFY(!QFileInfo::exists(files::StoreLockPath(path)));
}

void TestStoreAdd::storeThatIsNoFileIsNamedSo()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath("megfejtések.txt");
    // Makes a folder at the store's own path, so the path exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(path));
    const files::StoreAdd add = files::AddLineToStore(path, "uj _ sor");
    QCOMPARE(add.Result, StoreAddResult::ReadFailed);
    QCOMPARE(add.ReadStatus, FileStatus::Directory);
    QVERIFY(QFileInfo(path).isDir());
}

void TestStoreAdd::failedAppendLeavesTheStoreByteForByte()
{
    if (!mounts.Entered())
        QSKIP(qPrintable(mounts.WhyNot()));
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("mappa");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(mounts.MountTmpfs(folder, "64k"));
    // Declared after root, so it runs before the temporary folder is removed, also when a failed
    // check returns early.
    const auto unmount = qScopeGuard([&] { mounts.UnmountAll(); });
    const QString path = folder + "/megfejtések.txt";
    const QByteArray old = "regi _ egy\r\n";
    QVERIFY(writeFile(path, old));
    // The lock file is made before the disk fills, so the add reaches its write.
    {
        // Unbuffered, so a full disk shows at once as a short write instead of being hidden in
        // Qt's buffer.
        QFile filler(folder + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        // Single bytes use up what is left after the last block that did not fit whole.
        while (filler.write("x", 1) == 1) {
        }
    }
    // The store's last page may still have room: with 4096-byte pages, its 12 bytes leave 4084.
    // 9000 bytes exceed that, so the append can get part of the way before it fails, and that part
    // must not remain.
    const files::StoreAdd add = files::AddLineToStore(path, QByteArray(9000, 'u'));
    QVERIFY(add.Result == StoreAddResult::WriteFailed);
    QCOMPARE(readFile(path), old);
}

void TestStoreAdd::waitsForTheLockAndGivesUp()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath("megfejtések.txt");
    QVERIFY(writeFile(path, "regi _ egy\r\n"));
    QLockFile other(files::StoreLockPath(path));
    // Taken without waiting and held by this test, so the add below meets a lock that is not
    // released during its wait.
    QVERIFY(other.tryLock(0));
    QCOMPARE(files::AddLineToStore(path, "uj _ sor", 200).Result, StoreAddResult::Busy);
    QCOMPARE(readFile(path), QByteArray("regi _ egy\r\n"));
    other.unlock();
    // The same call goes through once the lock is free, so giving up left nothing behind that
    // blocks a later add.
    QCOMPARE(files::AddLineToStore(path, "uj _ sor", 200).Result, StoreAddResult::Added);
}

namespace {

// Starts two adders that wait for the go file, then lets them go at once.
// Returns their exit codes, or -1 for one that did not end normally.
std::pair<int, int> addAtOnce(const QString &store, const QString &first, const QString &second,
                              const QString &go)
{
    // A go file left from the round before would let the first adder run ahead instead of waiting
    // for the second.
    QFile::remove(go);
    QProcess a;
    QProcess b;
    a.start(QStringLiteral(STORE_ADDER), {store, first, go});
    b.start(QStringLiteral(STORE_ADDER), {store, second, go});
    if (!a.waitForStarted() || !b.waitForStarted())
        return {-1, -1};
    writeFile(go, "");
    // The single & is needed: && would not wait for the second process when the first one timed
    // out. If either wait fails, both codes come back as -1.
    const bool ended = a.waitForFinished(60000) & b.waitForFinished(60000);
    const auto code = [ended](const QProcess &p) {
        return ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    return {code(a), code(b)};
}

} // namespace

void TestStoreAdd::twoProgramsAddingAtOnceLoseNothing()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath("megfejtések.txt");
    QVERIFY(writeFile(path, "regi _ egy\r\n"));
    QByteArrayList expected{"regi _ egy"};
    constexpr int Rounds = 50;
    for (int round = 0; round < Rounds; ++round) {
        // Padding keeps the number inside the first 10 characters, which decide about duplicates:
        // round 7 gives "bal007 _ s" and "jobb007 _ ", so no line is refused because of another
        // round or the other program.
        const QString first = QStringLiteral("bal%1 _ sor").arg(round, 3, 10, QLatin1Char('0'));
        const QString second = QStringLiteral("jobb%1 _ sor").arg(round, 3, 10, QLatin1Char('0'));
        const auto [a, b] = addAtOnce(path, first, second, root.filePath("go"));
        QCOMPARE(a, 0);
        QCOMPARE(b, 0);
        expected << first.toLatin1() << second.toLatin1();
    }
    QByteArrayList lines = readFile(path).split('\n');
    // The split leaves an empty last piece only when the store ends with LF, so this proves that
    // the last line is finished.
    QCOMPARE(lines.takeLast(), QByteArray());
    for (QByteArray &line : lines) {
        // A line without its CR would mean that two writes got mixed or a line end was lost.
        QVERIFY(line.endsWith('\r'));
        line.chop(1);
    }
    QCOMPARE(lines.size(), 1 + 2 * Rounds);
    // Which program wins a round is left open, so both lists are sorted; what counts is that the
    // 101 lines are there, once each.
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(lines, expected);
}

void TestStoreAdd::twoProgramsAddingTheSameLineAddItOnce()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath("megfejtések.txt");
    // The store is not made beforehand, so in the first round the two programs also compete to
    // create it.
    constexpr int Rounds = 20;
    QByteArray expected;
    for (int round = 0; round < Rounds; ++round) {
        // "ugyanaz" and three digits fill exactly 10 characters, so rounds 7 and 8 differ at the
        // tenth and are not duplicates of each other.
        const QString line = QStringLiteral("ugyanaz%1 _").arg(round, 3, 10, QLatin1Char('0'));
        const auto [a, b] = addAtOnce(path, line, line, root.filePath("go"));
        // Either program may win, so the pair is checked without order: one exits with 0 for the
        // added line, the other with 3. A failed run's -1 would show up as the minimum.
        QCOMPARE(std::min(a, b), 0);
        QCOMPARE(std::max(a, b), 3);
        expected += line.toLatin1() + "\r\n";
    }
    // One line per round in a known order, so the bytes can be compared whole, without sorting.
    QCOMPARE(readFile(path), expected);
}

// Gives the tests a QCoreApplication but no GUI, which suits a test that starts processes and
// waits for them.
QTEST_GUILESS_MAIN(TestStoreAdd)
#include "tst_storeadd.moc"
