// The command line: what the words ask for, and the built program answering the
// window-free forms without a display.
#include "ui/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

// Adjacent string literals are joined at compile time, so both macros have to expand to string
// literals for this path to build.
const QString Program = QStringLiteral(TITKOS_APP_DIR "/titkosiras" TITKOS_EXECUTABLE_SUFFIX);

// ExitCode stays -1 when the program did not start, ran out of time or crashed. The rows below
// expect 0, 1 or 2, so such a run cannot pass for an answer.
struct Finished {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Runs the built program with no display at all, as a script on a server would.
Finished runProgram(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets a copy of this process's environment without these three. QT_QPA_PLATFORM
    // goes too: if the test run itself were set to offscreen, the program would inherit that and
    // could start a window without a display.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(Program, arguments);
    Finished finished;
    // False means a failed start or more than 60 seconds. The defaults are returned then, and the
    // destructor of QProcess kills a child that is still running.
    if (!process.waitForFinished(60000))
        return finished;
    // exitCode() means something only after a normal exit, so a crash is turned into -1.
    finished.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.Out = QString::fromUtf8(process.readAllStandardOutput());
    finished.Err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

// Looks the page up by the first tab-separated field and returns the second. An unreadable file or
// an unknown page gives an empty text, which the output check below takes as "nothing may be
// printed".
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

// Two table-driven tests cover the two halves: the parser is called directly with lists of words,
// and the built program is run as a child process and judged by exit code, output and error
// stream.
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
        // A null QString compares equal to an empty one, so the parser may return either.
        const QString none;
        QTest::newRow("nothing: the window in the default folder")
            << QStringList{} << false << false << false << none << none;
        QTest::newRow("a folder") << QStringList{"verseny"} << false << false << false << none
                                  << "verseny";
        QTest::newRow("only the first folder counts")
            << QStringList{"egyik", "masik"} << false << false << false << none << "egyik";
        // Only the word with the dash is passed over. Nothing has taken Qt's options out of this
        // list, so the value "offscreen" is read as the folder.
        QTest::newRow("Qt's own options are left alone")
            << QStringList{"-platform", "offscreen"} << false << false << false << none
            << "offscreen";
        QTest::newRow("version") << QStringList{"--version"} << true << false << false << none
                                 << none;
        QTest::newRow("help, long and short")
            << QStringList{"-h", "--help"} << false << true << false << none << none;
        QTest::newRow("suggest takes the next word as its file, not as the folder")
            << QStringList{"--suggest", "fordulo1.htm"} << false << false << true
            << "fordulo1.htm" << none;
        QTest::newRow("suggest without a file")
            << QStringList{"--suggest"} << false << false << true << none << none;
        // The word after --suggest is taken whatever it looks like, so Help stays false here.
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
        // The program's own name comes first, as in QCoreApplication::arguments(), and must not be
        // read as a folder.
        const ui::Arguments parsed = ui::ParseArguments(QStringList{"titkosiras"} + words);
        QCOMPARE(parsed.Version, version);
        QCOMPARE(parsed.Help, help);
        QCOMPARE(parsed.Suggest, suggest);
        QCOMPARE(parsed.SuggestFile, suggestFile);
        QCOMPARE(parsed.Folder, folder);
    }

    void helpNamesEveryOption()
    {
        const QString usage = ui::UsageText();
        for (const char *option : {"MAPPA", "--suggest FÁJL", "--version", "--help"})
            QVERIFY2(usage.contains(QString::fromUtf8(option)), option);
    }

    // The built program, started without any display: the window-free forms must
    // answer before Qt looks for one.
    void programAnswersWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outContains");
        QTest::addColumn<bool>("errEmpty");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "titkosiras " << true;
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--suggest FÁJL" << true;
        QTest::newRow("suggest on a demo round prints its plaintext")
            << QStringList{"--suggest", QStringLiteral(TITKOS_APP_DIR "/fordulo1.htm")} << 0
            << demoPlaintext(QStringLiteral("fordulo1.htm")) << true;
        // The two failures differ by exit code: 1 for a file that cannot be used, 2 for a command
        // without its file.
        QTest::newRow("suggest on a missing file")
            << QStringList{"--suggest", QStringLiteral(TITKOS_APP_DIR "/nincs-ilyen.htm")} << 1
            << QString() << false;
        QTest::newRow("suggest without a file") << QStringList{"--suggest"} << 2 << QString()
                                                << false;
    }
    void programAnswersWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outContains);
        QFETCH(bool, errEmpty);
        QVERIFY(QFile::exists(Program));
        const Finished finished = runProgram(arguments);
        QCOMPARE(finished.ExitCode, exitCode);
        // Every text contains the empty one, so an empty expectation is checked as "no output at
        // all" instead.
        if (outContains.isEmpty())
            QVERIFY(finished.Out.isEmpty());
        else
            QVERIFY2(finished.Out.contains(outContains), qPrintable(finished.Out));
        // Blanks and line ends alone on the error stream count as empty.
        QCOMPARE(finished.Err.trimmed().isEmpty(), errEmpty);
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
