// Reading and replacing a file whole: only regular files are read and never past
// their limit, and when a write cannot be finished the old file keeps every byte
// and no half-written file is left beside it.
#include "files/LineStream.h"
#include "files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <future>
#include <sched.h>
#include <sys/stat.h>
#include <sys/mount.h>
#include <sys/resource.h>

using files::FileStatus;

namespace {

enum class Fault { None, FileSizeLimit, FullFileSystem };

enum class Kind { Regular, Fifo, Device, Directory, DanglingLink, Oversized, GrowsWhileRead };

// Lays out what stands at the returned path, with a limit to read it under.
// A file under /proc/self is regular and says it is empty, yet gives its text
// when read: as good as a file that grows between the look and the read.
QString makeKind(const QTemporaryDir &root, Kind kind, qint64 &limit)
{
    limit = 1000;
    const QString path = root.filePath("forduló.htm");
    switch (kind) {
    case Kind::Regular: {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(1000, 'r')) != 1000)
            return QString();
        return path;
    }
    case Kind::Fifo:
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    case Kind::Device:
        return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
    case Kind::Directory:
        return QDir().mkpath(path) ? path : QString();
    case Kind::DanglingLink:
        return QFile::link(root.filePath("sehol.htm"), path) ? path : QString();
    case Kind::Oversized: {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(1001, 'o')) != 1001)
            return QString();
        return path;
    }
    case Kind::GrowsWhileRead:
        limit = 100;
        return QStringLiteral("/proc/self/maps");
    }
    return QString();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Kind)

class TestWholeFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void replaceWith_data();
    void replaceWith();
    void readOnlyRegularFilesWithinTheLimit_data();
    void readOnlyRegularFilesWithinTheLimit();
    void linesOfAFileAcrossPieces_data();
    void linesOfAFileAcrossPieces();

private:
    QString whyNoMounts;
};

void TestWholeFile::initTestCase()
{
    // Whatever this test mounts stays inside its own mount namespace.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        whyNoMounts = QStringLiteral("no private mount namespace (needs root): %1")
                          .arg(QString::fromLocal8Bit(strerror(errno)));
    // Past the file size limit a write fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestWholeFile::replaceWith_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("newSize");
    QTest::addColumn<FileStatus>("status");
    QTest::newRow("nothing in the way") << Fault::None << 10000 << FileStatus::Ok;
    QTest::newRow("file size limit, content over it") << Fault::FileSizeLimit << 10000
                                                      << FileStatus::Unwritable;
    QTest::newRow("full file system, short content") << Fault::FullFileSystem << 20
                                                     << FileStatus::Unwritable;
    QTest::newRow("full file system, long content") << Fault::FullFileSystem << 10000
                                                    << FileStatus::Unwritable;
}

void TestWholeFile::replaceWith()
{
    QFETCH(Fault, fault);
    QFETCH(int, newSize);
    QFETCH(FileStatus, status);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("mappa");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray folderName = QFile::encodeName(folder);
    bool mounted = false;
    if (fault == Fault::FullFileSystem) {
        if (!whyNoMounts.isEmpty())
            QSKIP(qPrintable(whyNoMounts));
        QVERIFY(mount("tmpfs", folderName.constData(), "tmpfs", 0, "size=256k") == 0);
        mounted = true;
    }
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            umount2(folderName.constData(), MNT_DETACH);
    });

    const QString path = folder + "/régi.kod";
    const QByteArray old(6000, 'o');
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    if (fault == Fault::FullFileSystem) {
        QFile filler(folder + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (fault == Fault::FileSizeLimit) {
        rlimit small = saved;
        small.rlim_cur = 8192;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }

    const FileStatus result = files::ReplaceFileWith(path, QByteArray(newSize, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(result, status);
    QCOMPARE(readFile(path), status == FileStatus::Ok ? QByteArray(newSize, 'n') : old);
    QStringList expected{"régi.kod"};
    if (fault == Fault::FullFileSystem)
        expected.prepend("filler");
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), expected);
}

// Each kind is read through both ways in: whole, and line by line. Either
// must answer at once; a read that blocks on the pipe or runs on in /dev/zero
// fails on the timeout instead of hanging the suite.
void TestWholeFile::readOnlyRegularFilesWithinTheLimit_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<FileStatus>("status");
    QTest::newRow("a regular file at its limit") << Kind::Regular << FileStatus::Ok;
    QTest::newRow("a pipe without a writer") << Kind::Fifo << FileStatus::NotRegular;
    QTest::newRow("a link to /dev/zero") << Kind::Device << FileStatus::NotRegular;
    QTest::newRow("a folder") << Kind::Directory << FileStatus::Directory;
    QTest::newRow("a link that leads nowhere") << Kind::DanglingLink << FileStatus::Missing;
    QTest::newRow("one byte over the limit") << Kind::Oversized << FileStatus::TooLarge;
    QTest::newRow("more to read than its size said") << Kind::GrowsWhileRead
                                                     << FileStatus::TooLarge;
}

void TestWholeFile::readOnlyRegularFilesWithinTheLimit()
{
    QFETCH(Kind, kind);
    QFETCH(FileStatus, status);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    qint64 limit = 0;
    const QString path = makeKind(root, kind, limit);
    QVERIFY(!path.isEmpty());

    auto whole = std::async(std::launch::async, [&] {
        QByteArray bytes("left over");
        const FileStatus read = files::ReadWholeFile(path, limit, bytes);
        return std::make_pair(read, bytes);
    });
    QVERIFY2(whole.wait_for(std::chrono::seconds(10)) == std::future_status::ready,
             "the whole read did not come back");
    const auto [read, bytes] = whole.get();
    QCOMPARE(read, status);
    QCOMPARE(bytes.size(), status == FileStatus::Ok ? limit : 0);

    auto lines = std::async(std::launch::async, [&] {
        qint64 seen = 0;
        const FileStatus walked = files::ForEachLineOfFile(path, limit, [&](QByteArrayView line) {
            seen += line.size();
            return true;
        });
        return std::make_pair(walked, seen);
    });
    QVERIFY2(lines.wait_for(std::chrono::seconds(10)) == std::future_status::ready,
             "the line walk did not come back");
    const auto [walked, seen] = lines.get();
    QCOMPARE(walked, status);
    if (status == FileStatus::Ok)
        QCOMPARE(seen, limit);

    // The refusal names the file for the user.
    if (status != FileStatus::Ok)
        QVERIFY(files::ReadRefusalText(status, path, limit).contains(QDir::toNativeSeparators(path)));
}

// The walk reads a quarter of a megabyte at a time; a CR LF split across two
// pieces is still one line end, and a lone LF stays inside its line.
void TestWholeFile::linesOfAFileAcrossPieces_data()
{
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QList<int>>("lengths");
    const int piece = 256 * 1024;
    QTest::newRow("CR at the end of a piece, LF at the start of the next")
        << piece - 1 << QByteArray("\r\nab\r\n") << QList<int>{piece - 1, 2};
    QTest::newRow("a line running over two pieces")
        << piece + 10 << QByteArray("\rcd") << QList<int>{piece + 10, 2};
    QTest::newRow("a lone LF does not end a line")
        << 5 << QByteArray("\nx\r\n") << QList<int>{7};
    QTest::newRow("a last line without its end") << 3 << QByteArray() << QList<int>{3};
}

void TestWholeFile::linesOfAFileAcrossPieces()
{
    QFETCH(int, firstLength);
    QFETCH(QByteArray, rest);
    QFETCH(QList<int>, lengths);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath("megfejtések.txt");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(firstLength, 'a') + rest);
    }
    QList<int> seen;
    QCOMPARE(files::ForEachLineOfFile(path, 1 << 20,
                                      [&](QByteArrayView line) {
                                          seen << int(line.size());
                                          return true;
                                      }),
             FileStatus::Ok);
    QCOMPARE(seen, lengths);
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
