// Reading and replacing a file whole: only regular files are read and never past
// their limit, and when a write cannot be finished the old file keeps every byte
// and no half-written file is left beside it.
#include "FileSizeLimit.h"
#include "OddFiles.h"
#include "PrivateMounts.h"
#include "files/LineStream.h"
#include "files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <future>

using files::FileStatus;

namespace {

// What stands in the way of a write: a size limit on files, or a file system with no room left.
enum class Fault { None, FileSizeLimit, FullFileSystem };

enum class Kind { Regular, Fifo, Device, Directory, DanglingLink, Oversized, GrowsWhileRead };

// Lays out what stands at path, with a limit to read it under.
testsupport::OddFile makeKind(const QTemporaryDir &root, Kind kind, QString &path, qint64 &limit)
{
    // The limit the kinds share, unless a case below sets its own. The regular file has exactly
    // this many bytes and must still be read.
    limit = 1000;
    path = root.filePath("forduló.htm");
    const testsupport::OddFile made{true, false, QString()};
    const testsupport::OddFile failed{false, false, QStringLiteral("cannot lay out ") + path};
    switch (kind) {
    case Kind::Regular: {
        QFile f(path);
        // A short write counts as failed, so a row never runs on a file of the wrong size. The
        // file closes when the function returns, before anyone reads it.
        return f.open(QIODevice::WriteOnly) && f.write(QByteArray(1000, 'r')) == 1000 ? made : failed;
    }
    case Kind::Fifo:
        return testsupport::MakeNamedPipe(path);
    case Kind::Device:
        return testsupport::MakeDeviceLink(path);
    case Kind::Directory:
        return QDir().mkpath(path) ? made : failed;
    case Kind::DanglingLink:
        // The target is never created, so the link itself exists but opening through it finds
        // nothing.
        return testsupport::MakeSymbolicLink(root.filePath("sehol.htm"), path);
    case Kind::Oversized: {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(QByteArray(1001, 'o')) == 1001 ? made : failed;
    }
    case Kind::GrowsWhileRead:
        // The file holds more than its reported size, so a check of the size before reading cannot
        // catch it; the read itself has to stop at the limit.
        limit = 100;
        return testsupport::FileLargerThanItSays(path);
    }
    return failed;
}

// The marker text keeps a file that cannot be opened apart from an empty one, so a lost file fails
// the comparison plainly.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

// Test table columns store their values as QVariant, which needs both enums known to the meta-type
// system.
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
    testsupport::PrivateMounts mounts;
};

// Runs once before the tests. The outcome of entering is not checked here; replaceWith asks for it
// only in the rows that need a full file system, so the others run without it.
void TestWholeFile::initTestCase()
{
    // Whatever this test mounts stays inside its own mount namespace.
    mounts.Enter();
}

void TestWholeFile::replaceWith_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("newSize");
    QTest::addColumn<FileStatus>("status");
    QTest::newRow("nothing in the way") << Fault::None << 10000 << FileStatus::Ok;
    // The sizes go together: the old 6000 bytes fit under the 8192 limit set later, the new 10000
    // do not.
    QTest::newRow("file size limit, content over it") << Fault::FileSizeLimit << 10000
                                                      << FileStatus::Unwritable;
    // Content this short can sit in a write buffer, so the lack of room may show only when the
    // buffer is flushed.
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
    // The small file system is mounted before the old file is written, so that the old file, the
    // filler and the replacement all compete for its 256k.
    if (fault == Fault::FullFileSystem) {
        if (!mounts.Entered())
            QSKIP(qPrintable(mounts.WhyNot()));
        QVERIFY2(mounts.MountTmpfs(folder, QStringLiteral("256k")), qPrintable(mounts.WhyNot()));
    }
    // Runs on every way out from here, including a failed check. It is declared after root, so the
    // mounts are gone before the temporary folder is removed.
    const auto unmount = qScopeGuard([&] { mounts.UnmountAll(); });
    testsupport::FileSizeLimit sizeLimit;
    if (fault == Fault::FileSizeLimit && !sizeLimit.Exists())
        QSKIP(qPrintable(sizeLimit.WhyNot()));

    const QString path = folder + "/régi.kod";
    const QByteArray old(6000, 'o');
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    if (fault == Fault::FullFileSystem) {
        QFile filler(folder + "/filler");
        // Unbuffered, so each write reports what the file system really took; a buffer would
        // accept bytes that have no room.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        // Whole blocks stop fitting while a few bytes may still be free; single bytes use those
        // up.
        while (filler.write("x", 1) == 1) {
        }
    }
    // Lowered only after the old file is in place, so the limit bears on the replacement alone.
    if (fault == Fault::FileSizeLimit)
        QVERIFY2(sizeLimit.Lower(8192), qPrintable(sizeLimit.WhyNot()));

    const FileStatus result = files::ReplaceFileWith(path, QByteArray(newSize, 'n'));
    // Lifted before the checks, since a failed check leaves the function at once and later writes
    // should not run under the limit.
    sizeLimit.Restore();

    QCOMPARE(result, status);
    // Only two outcomes pass: the new content whole or the old content whole, never a mix or a
    // shortened file.
    QCOMPARE(readFile(path), status == FileStatus::Ok ? QByteArray(newSize, 'n') : old);
    QStringList expected{"régi.kod"};
    if (fault == Fault::FullFileSystem)
        expected.prepend("filler");
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed. The
    // list is sorted by name, which is why the filler goes in front.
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
    QString path;
    // Leaves the test here if the kind could not be laid out.
    ODD_FILE_OR_SKIP(makeKind(root, kind, path, limit));

    auto whole = std::async(std::launch::async, [&] {
        // Starts with old content to show that a refused read empties the buffer and does not
        // leave stale bytes for the caller.
        QByteArray bytes("left over");
        const FileStatus read = files::ReadWholeFile(path, limit, bytes);
        return std::make_pair(read, bytes);
    });
    QVERIFY2(whole.wait_for(std::chrono::seconds(10)) == std::future_status::ready,
             "the whole read did not come back");
    const auto [read, bytes] = whole.get();
    QCOMPARE(read, status);
    // The one row that expects Ok has a file exactly as long as the limit, so the limit doubles as
    // the expected size.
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
    // The file is 1000 letters without a line end, so its single line adds up to the limit. After
    // a refusal the count is not checked, as lines may have been handed over before it.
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
    // The CR is byte 262144, the last of the first piece. If the LF were not joined to it, the
    // second line would have length 3 instead of 2.
    QTest::newRow("CR at the end of a piece, LF at the start of the next")
        << piece - 1 << QByteArray("\r\nab\r\n") << QList<int>{piece - 1, 2};
    // A lone CR does end a line, and the closing "cd" counts without one.
    QTest::newRow("a line running over two pieces")
        << piece + 10 << QByteArray("\rcd") << QList<int>{piece + 10, 2};
    // Five letters, the LF and "x" make one line of 7; the CR LF that ends it is not counted.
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
        // The inner block closes the file, so its bytes are written out before the walk opens it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(firstLength, 'a') + rest);
    }
    QList<int> seen;
    // The limit of 1048576 bytes is well above the longest file here, so it plays no part in these
    // rows.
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
