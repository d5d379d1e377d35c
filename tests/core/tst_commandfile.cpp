// Replacing a file whole: when the write cannot be finished, the old file keeps
// every byte and no half-written file is left beside it.
#include "files/CommandFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

using files::CommandFile;

namespace {

// FullFileSystem mounts a small tmpfs, so it needs the right to mount. FileSizeLimit uses a
// process limit and needs no mount.
enum class Fault { None, FileSizeLimit, FullFileSystem };

// The text "(missing)" stands in for a file that cannot be opened, so a lost file does not compare
// equal to an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

// The row columns carry Fault inside a QVariant, which needs this declaration. The macro must
// stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class TestCommandFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void replaceWith_data();
    void replaceWith();
    void readAllOfWhatIsNoFile();

private:
    // Empty when mounting is possible, otherwise the reason shown when a full file system row is
    // skipped. The other rows run either way.
    QString whyNoMounts;
};

void TestCommandFile::initTestCase()
{
    // Whatever this test mounts stays inside its own mount namespace.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        whyNoMounts = QStringLiteral("no private mount namespace (needs root): %1")
                          .arg(QString::fromLocal8Bit(strerror(errno)));
    // Past the file size limit a write fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestCommandFile::replaceWith_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("newSize");
    QTest::addColumn<CommandFile::Status>("status");
    QTest::newRow("nothing in the way") << Fault::None << 10000 << CommandFile::Status::Ok;
    // 10000 bytes cross the limit of 8192 set below, while the old content of 6000 bytes stays
    // under it.
    QTest::newRow("file size limit, content over it") << Fault::FileSizeLimit << 10000
                                                      << CommandFile::Status::Unwritable;
    QTest::newRow("full file system, short content") << Fault::FullFileSystem << 20
                                                     << CommandFile::Status::Unwritable;
    QTest::newRow("full file system, long content") << Fault::FullFileSystem << 10000
                                                    << CommandFile::Status::Unwritable;
}

void TestCommandFile::replaceWith()
{
    QFETCH(Fault, fault);
    QFETCH(int, newSize);
    QFETCH(CommandFile::Status, status);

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
    // QVERIFY, QCOMPARE and QSKIP return from the function early, so the unmount hangs on a guard.
    // The guard is declared after root and therefore runs before root deletes its folder.
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            umount2(folderName.constData(), MNT_DETACH);
    });

    const QString path = folder + "/régi.kod";
    const QByteArray old(6000, 'o');
    {
        // The inner block closes the file, so the old content is written out before the file
        // system is filled or the limit is set.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    if (fault == Fault::FullFileSystem) {
        QFile filler(folder + "/filler");
        // Unbuffered, so a write reports a full file system at once and the loops end there.
        // Blocks of 4096 go first, then single bytes use up whatever is left.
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
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards.
        small.rlim_cur = 8192;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }

    CommandFile file;
    const CommandFile::Status result = file.ReplaceWith(path, QByteArray(newSize, 'n'));
    // The limit holds for the whole process and a failing check below would leave the function, so
    // it is put back before the first check.
    setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(result, status);
    QVERIFY(!file.IsOpen());
    QCOMPARE(readFile(path), status == CommandFile::Status::Ok ? QByteArray(newSize, 'n') : old);
    QStringList expected{"régi.kod"};
    if (fault == Fault::FullFileSystem)
        expected.prepend("filler");
    // Hidden files are listed too, so a leftover whose name begins with a dot would show up here.
    // The list comes sorted by name, which puts "filler" first.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), expected);
}

void TestCommandFile::readAllOfWhatIsNoFile()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir().mkpath(root.filePath("mappa.kod")));
    CommandFile file;
    // Filled beforehand to show that a failed read empties the caller's array rather than leaving
    // old bytes in it.
    QByteArray bytes("left over");
    QCOMPARE(file.ReadAll(root.filePath("nincs.kod"), bytes), CommandFile::Status::Missing);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(file.ReadAll(root.filePath("mappa.kod"), bytes), CommandFile::Status::Missing);
    QVERIFY(!file.IsOpen());
}

QTEST_GUILESS_MAIN(TestCommandFile)
#include "tst_commandfile.moc"
