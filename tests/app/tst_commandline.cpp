// The command line: what the words ask for, and the built program answering the
// window-free forms without a display.
#include "OddFiles.h"
#include "app/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

// QTest keeps the cells of a data table as QVariants, so the enum needs a metatype before it can
// be a column. The macro specialises a Qt template and has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(app::ArgumentError)

namespace {

const QString Program = QStringLiteral(TITKOS_APP_DIR "/titkosiras" TITKOS_EXECUTABLE_SUFFIX);

// Whether the program's window needs a display named in the environment (X11), so that
// without one the window is refused; a Windows session always has its desktop.
#ifdef Q_OS_WIN
constexpr bool WindowNeedsADisplay = false;
#else
constexpr bool WindowNeedsADisplay = true;
#endif

struct Finished {
    // Stays -1 when the program hangs, crashes or cannot be started. The tests expect 0, 1 or 2,
    // so no such ending passes for an answer.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Runs the built program with no display at all, as a script on a server would;
// display names a display that is set but answers nobody. A program that has
// not ended after the timeout is killed and counts as hung (exit code -1).
Finished runProgram(const QStringList &arguments, const QString &display = QString(),
                    const QString &program = Program, int timeoutMs = 60000)
{
    QProcess process;
    // QT_QPA_PLATFORM goes along with the display names: if the caller had set it to "offscreen",
    // DisplayLooksAvailable() would return true without looking for a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A name such as ":987" satisfies DisplayLooksAvailable(), which asks whether DISPLAY is empty
    // and not whether a server answers.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished finished;
    // Also false when the program could not be started; the result then keeps its -1 and empty
    // texts.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return finished;
    }
    // exitCode() has a meaning only after a normal exit. A program ended by a signal becomes -1
    // and stays distinct from a refusal's 1.
    finished.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.Out = QString::fromUtf8(process.readAllStandardOutput());
    finished.Err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

// Appends the line to the file again and again on a thread of its own until stopped,
// as `yes` would into a file, on every system.
class EndlessWriter {
public:
    // A failed QVERIFY returns from the test at once, past its own Stop(), and destroying a thread
    // that is still joinable would terminate the test program.
    ~EndlessWriter() { Stop(); }

    // Good for one run per object: Stop() leaves the flag set, so a later Start() would write next
    // to nothing, and a second Start() without Stop() would assign over a joinable thread and
    // terminate the program. The line must not be empty, or the block would never fill.
    bool Start(const QString &path, const QByteArray &line)
    {
        // Opened here and not on the thread, so that a failure can be returned to the caller.
        // QFile cannot be copied, so the lambda shares it; the file closes when the thread's share
        // goes.
        auto file = std::make_shared<QFile>(path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        QByteArray block;
        // Whole lines are added until 64 KiB is reached: the 23-byte line used below goes in 2850
        // times and makes 65550 bytes.
        while (block.size() < 64 * 1024)
            block += line;
        thread = std::thread([this, file, block] {
            // The flag is looked at between blocks. A short or failed write, as on a full disk,
            // ends the loop too, so the thread may finish before Stop() is called.
            while (!stop && file->write(block) == block.size()) {
            }
        });
        return true;
    }

    void Stop()
    {
        // Has to come before join(), which would otherwise wait on a loop that goes on. After the
        // first call, or when Start() failed, joinable() is false, so the destructor may call this
        // again.
        stop = true;
        if (thread.joinable())
            thread.join();
    }

private:
    std::atomic<bool> stop{false};
    std::thread thread;
};

// Each line of the data file begins with a page name, a tab and the plaintext. A missing file or
// page gives an empty string, which programAnswersWithoutDisplay() reads as "no output expected",
// so the demo row fails on the text the program prints.
QString demoPlaintext(const QString &page)
{
    QFile f(QStringLiteral(TITKOS_SOURCE_DIR "/tests/data/demo_pages.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() >= 2 && fields[0] == page)
            return fields[1];
    }
    return QString();
}

} // namespace

// The first three tests call the parser and its texts in this process; the others start the built
// program through runProgram() and judge its exit code and outputs. QTest calls a _data() slot
// before the test of the same name, and the QFETCH names and types have to match its columns.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void argumentsAreRead_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("version");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("suggest");
        QTest::addColumn<QString>("suggestFile");
        QTest::addColumn<QString>("folder");
        const QString none;
        QTest::newRow("nothing: the window in the default folder")
            << QStringList{} << false << false << false << none << none;
        QTest::newRow("a folder") << QStringList{"verseny"} << false << false << false << none
                                  << "verseny";
        // "-platform" and "--style" take the word after them, "-reverse" takes none. Were the
        // values not skipped, "offscreen" would become the folder and "verseny" an extra word.
        QTest::newRow("Qt's own options and their values are left to Qt")
            << QStringList{"-platform", "offscreen", "--style", "fusion", "-reverse", "verseny"}
            << false << false << false << none << "verseny";
        QTest::newRow("version") << QStringList{"--version"} << true << false << false << none
                                 << none;
        QTest::newRow("help, long and short")
            << QStringList{"-h", "--help"} << false << true << false << none << none;
        QTest::newRow("suggest takes the next word as its file, not as the folder")
            << QStringList{"--suggest", "fordulo1.htm"} << false << false << true
            << "fordulo1.htm" << none;
        // The same words are refused as MissingFile in refusalsNameTheWord(). This test does not
        // look at Error, and Suggest is set even so.
        QTest::newRow("suggest without a file")
            << QStringList{"--suggest"} << false << false << true << none << none;
        QTest::newRow("suggest's file may look like an option")
            << QStringList{"--suggest", "--help"} << false << false << true << "--help" << none;
    }
    void argumentsAreRead()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, version);
        QFETCH(bool, help);
        QFETCH(bool, suggest);
        QFETCH(QString, suggestFile);
        QFETCH(QString, folder);
        // The parser gets the program's own name first, the way CommandLineArguments() delivers
        // the words.
        const app::Arguments parsed = app::ParseArguments(QStringList{"titkosiras"} + words);
        QCOMPARE(parsed.Version, version);
        QCOMPARE(parsed.Help, help);
        QCOMPARE(parsed.Suggest, suggest);
        QCOMPARE(parsed.SuggestFile, suggestFile);
        QCOMPARE(parsed.Folder, folder);
    }

    void refusalsNameTheWord_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<app::ArgumentError>("error");
        QTest::addColumn<QString>("offending");
        QTest::newRow("an unknown option") << QStringList{"--bogus"}
                                           << app::ArgumentError::UnknownOption << "--bogus";
        QTest::newRow("an unknown option after a folder")
            << QStringList{"verseny", "-x"} << app::ArgumentError::UnknownOption << "-x";
        QTest::newRow("Qt's option without its value")
            << QStringList{"-platform"} << app::ArgumentError::UnknownOption << "-platform";
        QTest::newRow("suggest as the last word") << QStringList{"--suggest"}
                                                  << app::ArgumentError::MissingFile << "--suggest";
        QTest::newRow("a second folder") << QStringList{"egyik", "masik"}
                                         << app::ArgumentError::ExtraArgument << "masik";
        // "a.htm" is taken as the file, so "b.htm" is the word left without a place; it does not
        // become the folder.
        QTest::newRow("a word beside suggest's file")
            << QStringList{"--suggest", "a.htm", "b.htm"} << app::ArgumentError::ExtraArgument
            << "b.htm";
        QTest::newRow("details without suggest") << QStringList{"--details"}
                                                 << app::ArgumentError::UnknownOption << "--details";
    }
    void refusalsNameTheWord()
    {
        QFETCH(QStringList, words);
        QFETCH(app::ArgumentError, error);
        QFETCH(QString, offending);
        const app::Arguments parsed = app::ParseArguments(QStringList{"titkosiras"} + words);
        QCOMPARE(parsed.Error, error);
        QCOMPARE(parsed.Offending, offending);
        const QString text = app::RefusalText(parsed);
        QVERIFY(text.contains(offending));
        QVERIFY(text.contains(app::UsageText()));
    }

    void helpNamesEveryOption()
    {
        const QString usage = app::UsageText();
        for (const char *option : {"MAPPA", "--suggest FÁJL", "--details", "--version", "--help"})
            QVERIFY2(usage.contains(QString::fromUtf8(option)), option);
    }

    // The built program, started without any display: the window-free forms must
    // answer before Qt looks for one.
    void programAnswersWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Empty means that standard output must be empty, not that it goes unchecked. The exit
        // codes are 0 for an answer, 1 for a missing file or display and 2 for refused words.
        QTest::addColumn<QString>("outContains");
        QTest::addColumn<bool>("errEmpty");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "titkosiras " << true;
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--suggest FÁJL" << true;
        QTest::newRow("suggest on a demo round prints its plaintext")
            << QStringList{"--suggest", QStringLiteral(TITKOS_APP_DIR "/fordulo1.htm")} << 0
            << demoPlaintext(QStringLiteral("fordulo1.htm")) << true;
        QTest::newRow("suggest with details, after the file or before it")
            << QStringList{"--details", "--suggest", QStringLiteral(TITKOS_APP_DIR "/fordulo1.htm")} << 0
            << QStringLiteral("\t") << true;
        QTest::newRow("suggest on a missing file")
            << QStringList{"--suggest", QStringLiteral(TITKOS_APP_DIR "/nincs-ilyen.htm")} << 1
            << QString() << false;
        QTest::newRow("suggest without a file") << QStringList{"--suggest"} << 2 << QString()
                                                << false;
        QTest::newRow("an unknown option, no window") << QStringList{"--bogus"} << 2 << QString()
                                                      << false;
        QTest::newRow("a second folder, no window") << QStringList{"egyik", "masik"} << 2
                                                    << QString() << false;
        // The one row without arguments; the test knows it by that and skips it where the window
        // needs no named display.
        QTest::newRow("the window without a display") << QStringList{} << 1 << QString() << false;
    }
    void programAnswersWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outContains);
        QFETCH(bool, errEmpty);
        if (arguments.isEmpty() && !WindowNeedsADisplay)
            QSKIP("only an X11 session can lack a display; a Windows session has its desktop");
        QVERIFY(QFile::exists(Program));
        const Finished finished = runProgram(arguments);
        QCOMPARE(finished.ExitCode, exitCode);
        // Every string contains the empty one, so the empty case needs a check of its own.
        if (outContains.isEmpty())
            QVERIFY(finished.Out.isEmpty());
        else
            QVERIFY2(finished.Out.contains(outContains), qPrintable(finished.Out));
        QCOMPARE(finished.Err.trimmed().isEmpty(), errEmpty);
        // The refused word is the last one in each row with code 2: "--suggest", "--bogus",
        // "masik". A new row has to keep to that.
        if (exitCode == 2)
            QVERIFY2(finished.Err.contains(arguments.last()) && finished.Err.contains("Használat"),
                     qPrintable(finished.Err));
    }

    // No display in the environment, or one named that answers nobody: a
    // Hungarian line and exit code 1 rather than Qt's abort.
    void windowWithoutADisplayIsRefused_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("no DISPLAY") << QString();
        QTest::newRow("a DISPLAY nobody answers") << QStringLiteral(":987");
    }
    void windowWithoutADisplayIsRefused()
    {
        QFETCH(QString, display);
        if (!WindowNeedsADisplay)
            QSKIP("only an X11 session can lack a display; a Windows session has its desktop");
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // The folder exists, so the refusal cannot be put down to a missing one.
        const Finished finished = runProgram({work.path()}, display);
        QCOMPARE(finished.ExitCode, 1);
        QVERIFY2(finished.Err.contains(QStringLiteral("nincs elérhető képernyő")),
                 qPrintable(finished.Err));
    }

    // Whatever stands at the named file, --suggest answers at once with exit code 1
    // and names the file; nothing is waited on and nothing read past its limit.
    void suggestReadsOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        // A part of the message expected on standard error. The growing file names none, which
        // contains() accepts; its exit code, empty output and path are still checked.
        QTest::addColumn<QString>("reason");
        QTest::newRow("a pipe without a writer") << "fifo" << "nem közönséges fájl";
        QTest::newRow("a link to /dev/zero") << "device" << "nem közönséges fájl";
        QTest::newRow("a folder") << "folder" << "mappa";
        QTest::newRow("a link that leads nowhere") << "dangling" << "nem nyitható meg";
        QTest::newRow("far larger than any page") << "oversized" << "túl nagy";
        QTest::newRow("growing while it is read") << "growing" << QString();
    }
    void suggestReadsOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The accented letter sends the path through the argument encoding and back into the
        // message, so a name damaged on the way fails the test.
        const QString path = root.filePath("forduló.htm");
        // Declared after the folder and so destroyed before it: the thread has let go of the file
        // by the time the folder is removed.
        EndlessWriter writer;
        if (kind == "fifo") {
            ODD_FILE_OR_SKIP(testsupport::MakeNamedPipe(path));
        } else if (kind == "device") {
            ODD_FILE_OR_SKIP(testsupport::MakeDeviceLink(path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "dangling") {
            ODD_FILE_OR_SKIP(testsupport::MakeSymbolicLink(root.filePath("sehol.htm"), path));
        } else if (kind == "oversized") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(64 * 1024 * 1024));
        } else {
            // A writer that never stops; the read starts once a megabyte is there.
            QVERIFY(writer.Start(path, "<IMG SRC=\"pic/t1.gif\">\n"));
            // With blocks of 65550 bytes the sixteenth passes the mark, 1048800 against 1048576.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 1024 * 1024, 10000);
        }
        // A program that waits on the pipe or reads without end is killed after twenty seconds,
        // and its -1 fails the exit code check.
        const Finished finished = runProgram({"--suggest", path}, QString(), Program, 20000);
        // The writer runs until the program has ended, so the file can grow during the whole read.
        // For the other kinds no thread was started and this does nothing.
        writer.Stop();
        QCOMPARE(finished.ExitCode, 1);
        QVERIFY(finished.Out.isEmpty());
        QVERIFY2(finished.Err.contains(QDir::toNativeSeparators(path)), qPrintable(finished.Err));
        QVERIFY2(finished.Err.contains(reason), qPrintable(finished.Err));
    }

    // A damaged word list costs the suggestion its word polish, and the user is told
    // so once; the suggestion is still printed.
    void suggestTellsOfAnUnreadableWordList()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir app(QStringLiteral(TITKOS_APP_DIR));
        const QString executable = QStringLiteral("titkosiras" TITKOS_EXECUTABLE_SUFFIX);
        const QString program = root.filePath(executable);
        // The program looks for its language data beside itself, so a copy in a folder of its own
        // can meet a damaged list while the built one keeps its good files.
        QVERIFY(QFile::copy(app.filePath(executable), program));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(root.filePath("Pic")));
        QVERIFY(QDir().mkpath(root.filePath("nyelv")));
        QVERIFY(QFile::copy(app.filePath("nyelv/hu.ngram"), root.filePath("nyelv/hu.ngram")));
        {
            // The block closes the file before the program starts; otherwise the twelve bytes
            // could still lie in QFile's buffer and the list be empty on disk.
            QFile words(root.filePath("nyelv/hu.words"));
            QVERIFY(words.open(QIODevice::WriteOnly));
            words.write("nem szolista");
        }
        const Finished finished =
            runProgram({"--suggest", app.filePath("fordulo1.htm")}, QString(), program);
        QCOMPARE(finished.ExitCode, 0);
        QVERIFY(!finished.Out.trimmed().isEmpty());
        // Gathers the lines that mention the word list; a count of one shows that the user was
        // told, and told once.
        const QStringList told = finished.Err.split(u'\n').filter(QStringLiteral("szólista"));
        QCOMPARE(told.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
