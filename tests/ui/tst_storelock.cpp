// The store's lock through the window: an add waits for another window's add
// while the window keeps painting, and a lock that stays is named for what it is
// (another window, another machine, an unreadable or a dead one's lock, a folder),
// with the user choosing to try again or to take an old lock over.

#include "CommandDriver.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "TestWindow.h"
#include "files/StoreAdd.h"
#include "ui/window/Form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using Box = ScriptedDialogs::Box;
using Kind = ScriptedDialogs::Kind;

namespace {

const QString StoreName = QStringLiteral("megfejtések.txt");
const QByteArray Old = "regi _ sor\r\n";
// The old content with one line appended. The page is solved as "abc" with cell 2 given to Solve,
// and that cell is written as an underscore: "ab_".
const QByteArray Added = "regi _ sor\r\nab_\r\n";

// Counts the paint events of a widget and its children.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // An event filter sees the events delivered to the object it is installed on, which here
        // is the window.
        if (event->type() == QEvent::Paint)
            ++Paints;
        // False lets the event go on to its receiver, so counting does not stop the painting.
        return false;
    }
};

// Answers the boxes as ScriptedDialogs does, and runs a step when a question comes.
class HookedDialogs : public ScriptedDialogs {
public:
    // May be left empty; then the questions are simply answered from the queue.
    std::function<void()> onQuestion;
    using ScriptedDialogs::AskYesNo;
    // Overriding this overload would hide the two-argument AskYesNo of the base class; the using
    // line above keeps it visible.
    bool AskYesNo(const QString &prompt, const QString &title, Answer defaultAnswer) override
    {
        if (onQuestion)
            onQuestion();
        return ScriptedDialogs::AskYesNo(prompt, title, defaultAnswer);
    }
};

} // namespace

class StoreLockTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void waitKeepsThePaintingAndGoesOn();
    void aWindowThatKeepsTheLockIsNamed_data();
    void aWindowThatKeepsTheLockIsNamed();
    void leftLocksAreNamedAndMayBeTakenOver_data();
    void leftLocksAreNamedAndMayBeTakenOver();
    void aFolderAsTheLockIsNamed();
    void aDeadProcessesLockIsTakenOverAndNamed();

private:
    // Must be the very path the add locks: the store's file name with ".lock" after it, in the
    // same folder. Otherwise the tests would hold a lock nobody looks at.
    QString lockPath() const { return folder->path() + "/" + StoreName + ".lock"; }
    void writeLock(const QByteArray &content, qint64 ageSeconds);
    // Returns when the whole command is over, waiting and questions included, so answers and hooks
    // have to be set before it.
    void add() { window->Command1_Click(ui::Command::AddToStore); }

    // Destroyed last, as the members after it work in this folder and QTemporaryDir removes it on
    // destruction.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<HookedDialogs> dialogs;
    std::unique_ptr<ui::Form1> window;
    std::unique_ptr<testsupport::CommandDriver> driver;
};

void StoreLockTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // The pictures have to be in the folder before the window is loaded from it.
    QVERIFY(testsupport::CopySymbolPictures(folder->path()));
    dialogs = std::make_unique<HookedDialogs>();
    window = std::make_unique<ui::Form1>(folder->path(), *dialogs);
    window->Form_Load();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    driver = std::make_unique<testsupport::CommandDriver>(*window, *dialogs, folder->path());
    driver->Write(StoreName, Old);
    driver->ImportPage(testsupport::RoundPage({1, 2, 3}));
    driver->Solve("abc", {2});
    // Drops the boxes of the preparation, so that each test counts only those of its own add.
    driver->TakeBoxes();
}

void StoreLockTest::cleanup()
{
    // Taken down in the reverse order of building, since the driver refers to the window and the
    // dialogs, and the window to the dialogs.
    driver.reset();
    window.reset();
    dialogs.reset();
    folder.reset();
}

void StoreLockTest::writeLock(const QByteArray &content, qint64 ageSeconds)
{
    QFile f(lockPath());
    // A QVERIFY that fails in a helper leaves only the helper. The test is marked as failed, but
    // its remaining lines still run.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    // Written out first: the write at closing would make the file new again.
    QVERIFY(f.flush());
    const QDateTime when = QDateTime::currentDateTime().addSecs(-ageSeconds);
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

void StoreLockTest::waitKeepsThePaintingAndGoesOn()
{
    // Another window's add holds the lock for a moment; meanwhile the window repaints.
    auto other = std::make_unique<QLockFile>(lockPath());
    // Tries once without waiting. QLockFile also keeps out another lock object of the same
    // process, so this one can play the other window.
    QVERIFY(other->tryLock(0));
    PaintCounter counter;
    window->installEventFilter(&counter);
    // Both timers fire only if the add lets events through while it waits. A blocking wait would
    // neither repaint at 100 ms nor see the lock released at 400 ms, and the add could not
    // succeed.
    QTimer::singleShot(100, window.get(), [&] { window->update(); });
    QTimer::singleShot(400, window.get(), [&] { other->unlock(); });
    add();
    window->removeEventFilter(&counter);
    QVERIFY(counter.Paints > 0);
    // The lock is free again before the window gives up waiting, so the user must not be asked
    // anything.
    QCOMPARE(driver->TakeBoxes().size(), 0);
    QCOMPARE(driver->Read(StoreName), Added);
    QVERIFY(!QFile::exists(lockPath()));
}

void StoreLockTest::aWindowThatKeepsTheLockIsNamed_data()
{
    QTest::addColumn<bool>("retry");
    QTest::newRow("No: the add is left") << false;
    QTest::newRow("Yes, and the other window is done by then") << true;
}

void StoreLockTest::aWindowThatKeepsTheLockIsNamed()
{
    QFETCH(bool, retry);
    auto other = std::make_unique<QLockFile>(lockPath());
    QVERIFY(other->tryLock(0));
    dialogs->yesNoAnswers.enqueue(retry);
    // For Yes the lock is released just as the question comes, so the retry finds it free. For No
    // it is held until the end of the test and the store must stay as it was.
    dialogs->onQuestion = [&] {
        if (retry)
            other->unlock();
    };
    add();
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, Kind::YesNo);
    QCOMPARE(boxes[0].defaultAnswer, ui::Dialogs::Answer::Yes);
    QVERIFY2(boxes[0].prompt.contains(QStringLiteral("másik ablak írja ezen a gépen (folyamat: %1)")
                                          .arg(QCoreApplication::applicationPid())),
             qPrintable(boxes[0].prompt));
    QCOMPARE(driver->Read(StoreName), retry ? Added : Old);
}

void StoreLockTest::leftLocksAreNamedAndMayBeTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("takeOverOffered");   // else: a retry, default Yes
    // A lock file holds the process number, the program name and the host name, one to a line. The
    // host differs from this machine, so the process cannot be looked up here and the user has to
    // decide.
    const QByteArray otherHost = "4242\ntitkosiras\nmasik-gep\n";
    QTest::newRow("empty, old: taken over") << QByteArray() << 600 << true << "üres vagy olvashatatlan" << true;
    QTest::newRow("empty, old: left") << QByteArray() << 600 << false << "üres vagy olvashatatlan" << true;
    // The age is told in a fitting unit: 3 * 86400 seconds reads as 3 days here, and 7200 seconds
    // as 2 hours in the rows below.
    QTest::newRow("garbage, old: taken over") << QByteArray("\x01\x02 nem zar") << 3 * 86400 << true
                                              << "üres vagy olvashatatlan (3 napja" << true;
    QTest::newRow("another machine's: taken over") << otherHost << 7200 << true
                                                   << "másik gép („masik-gep”, folyamat: 4242) zárta le 2 órája"
                                                   << true;
    QTest::newRow("another machine's: left") << otherHost << 7200 << false << "másik gép („masik-gep”" << true;
    // An empty file of age 0 may be a lock that is just being written, so the prompt offers a
    // retry and not a take-over.
    QTest::newRow("empty, just made: no take-over offered") << QByteArray() << 0 << false
                                                            << "most egy másik program írja" << false;
}

void StoreLockTest::leftLocksAreNamedAndMayBeTakenOver()
{
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, answer);
    QFETCH(QString, told);
    QFETCH(bool, takeOverOffered);
    writeLock(content, ageSeconds);
    dialogs->yesNoAnswers.enqueue(answer);
    add();
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, Kind::YesNo);
    QVERIFY2(boxes[0].prompt.contains(told), qPrintable(boxes[0].prompt));
    QCOMPARE(boxes[0].prompt.contains(QStringLiteral("Átvegyem a zárat?")), takeOverOffered);
    // Taking over a lock may disturb whoever holds it, so Enter must not do it by accident; trying
    // again does no harm and may be the default.
    QCOMPARE(boxes[0].defaultAnswer, takeOverOffered ? ui::Dialogs::Answer::No : ui::Dialogs::Answer::Yes);
    const bool added = answer && takeOverOffered;
    QCOMPARE(driver->Read(StoreName), added ? Added : Old);
    // A lock taken over is let go after the add; one left alone stays as it was.
    QCOMPARE(QFile::exists(lockPath()), !added);
}

void StoreLockTest::aFolderAsTheLockIsNamed()
{
    // A folder cannot be taken over like a lock file, so a plain message is expected and no answer
    // is queued.
    QVERIFY(QDir().mkdir(lockPath()));
    add();
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, Kind::Message);
    QVERIFY2(boxes[0].prompt.contains(QStringLiteral("zárfájlja helyén egy mappa van")), qPrintable(boxes[0].prompt));
    QVERIFY(!boxes[0].prompt.contains(QStringLiteral("másik ablak")));
    QCOMPARE(driver->Read(StoreName), Old);
    // The add must leave the folder where it is.
    QVERIFY(QFileInfo(lockPath()).isDir());
}

void StoreLockTest::aDeadProcessesLockIsTakenOverAndNamed()
{
    // The number of a process of this machine that has ended.
    QProcess probe;
    // Runs this same program with -functions, which lists the test functions and exits, so a
    // process number is had that was real and is finished by the time it is used.
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
    QVERIFY(probe.waitForStarted(10000));
    const qint64 deadPid = probe.processId();
    QVERIFY(probe.waitForFinished(10000));
    // This machine's name as the lock records it (Windows writes it in capitals), so
    // that the lock reads as one of this machine's.
    QByteArray host;
    {
        // The braces matter: at their end the lock is released and its file removed, so that
        // writeLock() can then put its own file at the same path.
        QLockFile probeLock(lockPath());
        QVERIFY(probeLock.tryLock(0));
        QFile written(lockPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = written.readAll().split('\n');
        QVERIFY(lines.size() >= 3);
        // The host name is the third line, after the process number and the program name.
        host = lines[2].trimmed();
    }
    writeLock(QByteArray::number(deadPid) + "\ntst_storelock\n" + host + "\n", 120);
    add();
    const QList<Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    // A message, not a question: when the holder is known to have ended, the lock is taken over
    // without asking and the user is told about it.
    QCOMPARE(boxes[0].kind, Kind::Message);
    QVERIFY2(boxes[0].prompt.contains(QStringLiteral("már nem futó folyamat (%1)").arg(deadPid)),
             qPrintable(boxes[0].prompt));
    QCOMPARE(driver->Read(StoreName), Added);
    QVERIFY(!QFile::exists(lockPath()));
}

QTEST_MAIN(StoreLockTest)
#include "tst_storelock.moc"
