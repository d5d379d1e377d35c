/*
 * Runs the suggest command inside the test process on round pages and work files, and checks its
 * exit code, its output and its error text. run() hands the command two string streams and gathers
 * what it wrote, and demoPlaintexts() supplies the right answers for the demo pages. One test
 * solves a page as it stands, one turns the same page into a work file with some letters already
 * given, and one feeds in files that must be refused. The files these last two make live in
 * temporary folders that go away with the test.
 */
#include "TestFiles.h"

#include "board/Puzzle.h"
#include "files/RoundPage.h"
#include "files/WorkFile.h"
#include "solver/SuggestCommand.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

struct CommandRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// The streams write into the strings of result, so the answer and the error text can be checked
// apart. Without a second argument the command reads the program's own data folder.
CommandRun run(const QString &file, const QString &dataFolder = QStringLiteral(TITKOS_APP_DIR))
{
    CommandRun result;
    QTextStream out(&result.Out);
    QTextStream err(&result.Err);
    result.ExitCode = solver::RunSuggestCommand(file, dataFolder, out, err);
    return result;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too, so a cut file fails the test before the command sees
    // it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The demo rounds' plaintexts, by page name.
QHash<QString, QString> demoPlaintexts()
{
    QHash<QString, QString> texts;
    QFile f(QStringLiteral(TITKOS_SOURCE_DIR "/tests/data/demo_pages.txt"));
    // An unreadable file gives an empty map. Looking up a page then yields an empty text, which
    // the checks in the calling tests turn into a failure.
    if (!f.open(QIODevice::ReadOnly))
        return texts;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        // A line holds the page name, a tab and the plaintext; further fields are ignored, and a
        // line without a tab is passed over.
        if (fields.size() >= 2)
            texts.insert(fields[0], fields[1]);
    }
    return texts;
}

} // namespace

class TestSuggestCommand : public QObject {
    Q_OBJECT

private slots:
    void demoPagePrintsItsPlaintext_data()
    {
        QTest::addColumn<QString>("page");
        // The second demo round (about a hundred cells as well) is not solved whole by the
        // present language data: its wrong key scores as well as the right one.
        QTest::newRow("first demo round") << QStringLiteral("fordulo1.htm");
    }
    void demoPagePrintsItsPlaintext()
    {
        QFETCH(QString, page);
        const QString plaintext = demoPlaintexts().value(page);
        QVERIFY(!plaintext.isEmpty());
        const CommandRun result = run(QStringLiteral(TITKOS_APP_DIR "/") + page);
        QVERIFY2(result.ExitCode == 0, qPrintable(result.Err));
        QCOMPARE(result.Out, plaintext + u'\n');
        QVERIFY(result.Err.isEmpty());
    }

    // The user's letters in a work file stay, even where they are wrong.
    void workFileKeepsItsLetters_data()
    {
        QTest::addColumn<QString>("fixedFrom");   // plain letters whose symbols carry a letter
        QTest::addColumn<QString>("letters");     // the letter the file gives each of them
        QTest::newRow("no letter yet") << QString() << QString();
        QTest::newRow("right letters given") << QStringLiteral("ka") << QStringLiteral("ka");
        QTest::newRow("a wrong letter given") << QStringLiteral("e") << QStringLiteral("x");
    }
    void workFileKeepsItsLetters()
    {
        QFETCH(QString, fixedFrom);
        QFETCH(QString, letters);
        // The first demo round's cipher, as the window would save it.
        QFile pageFile(QStringLiteral(TITKOS_APP_DIR "/fordulo1.htm"));
        QVERIFY(pageFile.open(QIODevice::ReadOnly));
        const files::RoundPageResult page = files::ReadRoundPage(pageFile.readAll());
        QCOMPARE(page.Error, files::RoundPageError::None);
        const QString plaintext = demoPlaintexts().value(QStringLiteral("fordulo1.htm"));
        QString plainLetters = plaintext;
        // A gap is no cell of its own but a flag on the cell after it, so the blanks have to go
        // before letters and cells can be paired by index.
        plainLetters.remove(u' ');
        QCOMPARE(qsizetype(page.Page.Cells.size()), plainLetters.size());

        board::Puzzle puzzle;
        QString expected;
        for (size_t i = 0; i < page.Page.Cells.size(); ++i) {
            const board::Cell &cell = page.Page.Cells[i];
            // The given letter stands in letters at the place its plain letter has in fixedFrom:
            // in the last row "e" has place 0 and gets "x". A plain letter not listed gives -1,
            // and its cell is saved without a letter.
            const int at = int(fixedFrom.indexOf(plainLetters[qsizetype(i)]));
            const QChar letter = at >= 0 ? letters[at] : board::NoLetter;
            QVERIFY(puzzle.AppendCell(cell.Symbol, cell.GapBefore, letter));
            // A gap before the first cell adds no blank, because the printed line is trimmed
            // before it is compared.
            if (i > 0 && cell.GapBefore)
                expected += u' ';
            expected += at >= 0 ? letters[at] : plainLetters[qsizetype(i)];
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("munka.kod"));
        QVERIFY(writeFile(path, files::FormatWorkFile(puzzle)));

        const CommandRun result = run(path);
        QVERIFY2(result.ExitCode == 0, qPrintable(result.Err));
        const QString line = result.Out.trimmed();
        QCOMPARE(line.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // One index serves plaintext and expected, which holds as long as the page's gaps fall
            // where the plaintext has its blanks.
            const bool given = fixedFrom.contains(plaintext[i]) || expected[i] == u' ';
            if (given)
                QCOMPARE(line[i], expected[i]);
        }
        // A wrong letter can lead the search astray in other cells, so the whole line is demanded
        // only when no letter or only right ones were given.
        if (fixedFrom.isEmpty() || letters == fixedFrom)
            QCOMPARE(line, expected);
    }

    void unsuitableFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");   // not written when null
        QTest::addColumn<bool>("withData");
        QTest::newRow("missing file") << QStringLiteral("nincs.htm") << QByteArray() << true;
        QTest::newRow("neither page nor work file") << QStringLiteral("szoveg.txt")
                                                    << QByteArray("<a1>\r\n") << true;
        // QByteArray("") is empty but not null, so this file is created with no bytes in it,
        // unlike the one in the "missing file" row.
        QTest::newRow("empty work file") << QStringLiteral("ures.kod") << QByteArray("") << true;
        QTest::newRow("malformed work file") << QStringLiteral("rossz.kod") << QByteArray("<a99>\r\n") << true;
        QTest::newRow("page without a cipher") << QStringLiteral("semmi.htm")
                                               << QByteArray("<HTML><BODY>Nincs itt semmi.</BODY></HTML>")
                                               << true;
        QTest::newRow("page with a symbol past 31")
            << QStringLiteral("nagy.htm") << RoundPage({1, 40, 2}) << true;
        QTest::newRow("no language data beside the program")
            << QStringLiteral("jo.htm") << RoundPage({1, 2, 3, 1}, {2}) << false;
        QTest::newRow("one letter for two symbols in a work file")
            << QStringLiteral("ketszer.kod") << QByteArray("<a1><a2>\r\n") << true;
        QTest::newRow("one symbol with two letters in a work file")
            << QStringLiteral("ketbetu.kod") << QByteArray("<a1><b1>\r\n") << true;
    }
    void unsuitableFileIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, withData);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (!content.isNull())
            QVERIFY(writeFile(path, content));
        // The folder exists but holds nothing, so the refusal comes from the absent language data
        // and not from a bad path.
        QTemporaryDir emptyDataFolder;
        const CommandRun result =
            run(path, withData ? QStringLiteral(TITKOS_APP_DIR) : emptyDataFolder.path());
        // The exact exit code is left open. Output must stay empty, so that no part of an answer
        // is printed for a file that was refused.
        QVERIFY(result.ExitCode != 0);
        QVERIFY(result.Out.isEmpty());
        QVERIFY(!result.Err.trimmed().isEmpty());
    }

};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// at the end.
QTEST_GUILESS_MAIN(TestSuggestCommand)
#include "tst_suggestcommand.moc"
