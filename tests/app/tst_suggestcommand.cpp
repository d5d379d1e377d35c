/*
 * Runs the suggest command inside the test process and checks its exit code, its text output and
 * its error output. The input is the first demo page, work files built from that page's cells, and
 * small files that must be refused. The expected text comes from a table of plaintexts, or is put
 * together cell by cell where letters are given in advance. One test skips the command and feeds a
 * hand-made suggestion to the line formatter, so that exact ratings can be checked.
 */
#include "TestFiles.h"

#include "board/Puzzle.h"
#include "files/RoundPage.h"
#include "files/WorkFile.h"
#include "app/SuggestCommand.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// ExitCode starts at a failing value, so only a command that returned 0 counts as a success.
struct CommandRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// The streams write into the result's own strings, which lets a test compare the output exactly.
// The data folder defaults to the program's own; a test passes another one to run without language
// data.
CommandRun run(const QString &file, const QString &dataFolder = QStringLiteral(TITKOS_APP_DIR),
               bool details = false)
{
    CommandRun result;
    QTextStream out(&result.Out);
    QTextStream err(&result.Err);
    result.ExitCode = app::RunSuggestCommand(file, dataFolder, out, err, details);
    return result;
}

board::Cell cellOf(int symbol)
{
    board::Cell cell;
    cell.Symbol = symbol;
    return cell;
}

// True only if the whole content was taken. The file is opened without text mode, so "\r\n"
// reaches the disk unchanged, and it is closed on return, before the command reads it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The demo rounds' plaintexts, by page name.
QHash<QString, QString> demoPlaintexts()
{
    QHash<QString, QString> texts;
    QFile f(QStringLiteral(TITKOS_SOURCE_DIR "/tests/data/demo_pages.txt"));
    // An unreadable table gives an empty hash, which the tests then notice as a missing plaintext.
    if (!f.open(QIODevice::ReadOnly))
        return texts;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        // A line holds the page name, a tab and the text; shorter lines are skipped and further
        // fields ignored.
        if (fields.size() >= 2)
            texts.insert(fields[0], fields[1]);
    }
    return texts;
}

} // namespace

// Qt Test calls the private slots itself. A slot ending in _data fills the table for the slot of
// the same name without that ending, which then runs once for each row; QFETCH takes a column by
// its name, so the names must match.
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
        // Tells a missing table entry apart from a wrong solution.
        QVERIFY(!plaintext.isEmpty());
        const CommandRun result = run(QStringLiteral(TITKOS_APP_DIR "/") + page);
        QVERIFY2(result.ExitCode == 0, qPrintable(result.Err));
        // The text line and its newline must be the whole output.
        QCOMPARE(result.Out, plaintext + u'\n');
        QVERIFY(result.Err.isEmpty());
    }

    // A work file cut off in its last cell: the cells before the cut are suggested,
    // and the cut is told in the window's words.
    void cutWorkFileIsToldAndSuggested()
    {
        QFile pageFile(QStringLiteral(TITKOS_APP_DIR "/fordulo1.htm"));
        QVERIFY(pageFile.open(QIODevice::ReadOnly));
        const files::RoundPageResult page = files::ReadRoundPage(pageFile.readAll());
        board::Puzzle puzzle;
        for (const board::Cell &cell : page.Page.Cells)
            QVERIFY(puzzle.AppendCell(cell.Symbol, cell.GapBefore));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("csonka.kod"));
        QVERIFY(writeFile(path, files::FormatWorkFile(puzzle).chopped(3)));   // ">" and the line end

        const CommandRun result = run(path);
        QVERIFY2(result.ExitCode == 0, qPrintable(result.Err));
        // The cut spoils the last cell alone, so one cell fewer than the page holds is read.
        const int read = int(page.Page.Cells.size()) - 1;
        QVERIFY2(result.Err.contains(QStringLiteral("csonka")), qPrintable(result.Err));
        QVERIFY2(result.Err.contains(QStringLiteral("csak az első %1 jelet").arg(read)), qPrintable(result.Err));
        // Without the spaces the line has one letter for each cell that was read.
        QCOMPARE(result.Out.trimmed().remove(u' ').size(), read);
    }

    // The user's letters in a work file stay, even where they are wrong.
    void workFileKeepsItsLetters_data()
    {
        QTest::addColumn<QString>("fixedFrom");   // plain letters whose symbols carry a letter
        QTest::addColumn<QString>("letters");     // the letter the file gives each of them
        QTest::newRow("no letter yet") << QString() << QString();
        QTest::newRow("right letters given") << QStringLiteral("ka") << QStringLiteral("ka");
        // The symbol that stands for e is given x, and x is then expected wherever the plaintext
        // has e.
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
        plainLetters.remove(u' ');
        // One plain letter per cell: the loop below uses the cell's index to look up its letter.
        QCOMPARE(qsizetype(page.Page.Cells.size()), plainLetters.size());

        board::Puzzle puzzle;
        QString expected;
        for (size_t i = 0; i < page.Page.Cells.size(); ++i) {
            const board::Cell &cell = page.Page.Cells[i];
            // In the row "e" to "x", a cell whose plain letter is e finds position 0 and is saved
            // with x. A cell for n finds -1, is saved without a letter, and n is expected.
            const int at = int(fixedFrom.indexOf(plainLetters[qsizetype(i)]));
            const QChar letter = at >= 0 ? letters[at] : board::NoLetter;
            QVERIFY(puzzle.AppendCell(cell.Symbol, cell.GapBefore, letter));
            // A gap before the first cell gives no space, as the line is compared trimmed.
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
            // Plaintext keeps its spaces, so the same index means the same place in plaintext,
            // expected and line.
            const bool given = fixedFrom.contains(plaintext[i]) || expected[i] == u' ';
            if (given)
                QCOMPARE(line[i], expected[i]);
        }
        // A wrong letter can lead the search to other letters elsewhere, so in that row only the
        // given letters and the spaces are compared. The whole line must match where nothing wrong
        // was given.
        if (fixedFrom.isEmpty() || letters == fixedFrom)
            QCOMPARE(line, expected);
    }

    // After the text line, one line per symbol in order of first appearance; its letter is
    // the one the text line shows at the symbol's first cell.
    void detailsFollowTheTextLine()
    {
        const QString page = QStringLiteral(TITKOS_APP_DIR "/fordulo1.htm");
        const CommandRun plain = run(page);
        const CommandRun detailed = run(page, QStringLiteral(TITKOS_APP_DIR), true);
        QVERIFY2(detailed.ExitCode == 0, qPrintable(detailed.Err));
        QStringList lines = detailed.Out.split(u'\n');
        // Splitting text that ends in a newline leaves an empty last piece. It is taken off here
        // and the text line next, so that lines holds just the symbols' lines.
        QCOMPARE(lines.takeLast(), QString());   // the output ends with a newline
        QCOMPARE(lines.takeFirst() + u'\n', plain.Out);

        QFile pageFile(page);
        QVERIFY(pageFile.open(QIODevice::ReadOnly));
        const files::RoundPageResult read = files::ReadRoundPage(pageFile.readAll());
        QString text = plain.Out.trimmed();
        text.remove(u' ');
        std::vector<int> order;
        QHash<int, QChar> firstLetter;
        for (size_t i = 0; i < read.Page.Cells.size(); ++i) {
            // Cells count symbols from 0, the printed lines from 1.
            const int symbol = read.Page.Cells[i].Symbol + 1;
            if (!firstLetter.contains(symbol)) {
                order.push_back(symbol);
                // With the spaces removed, letter i of the text belongs to cell i.
                firstLetter.insert(symbol, text[qsizetype(i)]);
            }
        }
        QCOMPARE(qsizetype(lines.size()), qsizetype(order.size()));
        // Two decimals, from 0.00 to 1.00.
        const QRegularExpression confidence(QStringLiteral("^(0\\.\\d\\d|1\\.00)$"));
        for (size_t k = 0; k < order.size(); ++k) {
            const QStringList fields = lines[qsizetype(k)].split(u'\t');
            // Number, letter and confidence, then up to two alternatives.
            QVERIFY2(fields.size() >= 3 && fields.size() <= 5, qPrintable(lines[qsizetype(k)]));
            QCOMPARE(fields[0].toInt(), order[k]);
            QCOMPARE(fields[1], QString(firstLetter.value(order[k])));
            QVERIFY2(confidence.match(fields[2]).hasMatch(), qPrintable(fields[2]));
            for (int a = 3; a < fields.size(); ++a) {
                QCOMPARE(fields[a].size(), qsizetype(1));
                // An alternative must differ from the letter chosen.
                QVERIFY(fields[a] != fields[1]);
            }
        }
    }

    void detailLinesFormatEachSymbol_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("alternatives");   // "-" for none
        QTest::addColumn<QString>("expected");       // the first symbol's line
        // The rating is rounded to two decimals: 0.456 prints as 0.46, and 0.999 in the next row
        // as 1.00.
        QTest::newRow("two alternatives") << 0.456 << false << QStringLiteral("ok")
                                          << QStringLiteral("3\te\t0.46\to\tk\n");
        QTest::newRow("one alternative") << 0.999 << false << QStringLiteral("o-")
                                         << QStringLiteral("3\te\t1.00\to\n");
        QTest::newRow("no alternative") << 0.0 << false << QStringLiteral("--")
                                        << QStringLiteral("3\te\t0.00\n");
        // A fixed letter prints 1.00 in place of its 0.2, and its alternatives o and k are left
        // out.
        QTest::newRow("the user's own letter, whatever the rating")
            << 0.2 << true << QStringLiteral("ok") << QStringLiteral("3\te\t1.00\n");
    }
    void detailLinesFormatEachSymbol()
    {
        QFETCH(double, confidence);
        QFETCH(bool, fixed);
        QFETCH(QString, alternatives);
        QFETCH(QString, expected);
        solver::Suggestion suggestion;
        // Index 2 is printed as symbol 3.
        solver::SymbolSuggestion &first = suggestion.Symbols[2];
        first.Letter = u'e';
        first.Confidence = confidence;
        first.Fixed = fixed;
        for (int a = 0; a < 2; ++a)
            first.Alternatives[size_t(a)] = alternatives[a] == u'-' ? board::NoLetter : alternatives[a];
        suggestion.Symbols[31].Letter = u'a';
        suggestion.Symbols[31].Confidence = 0.5;
        // Symbol 3 comes first and twice, symbol 32 once after it.
        const QString lines = app::DetailLines({cellOf(2), cellOf(31), cellOf(2)}, suggestion);
        // Symbol 3 has two cells but one line. Symbol 32 was given no alternatives, so its line
        // ends after the confidence.
        QCOMPARE(lines, expected + QStringLiteral("32\ta\t0.50\n"));
    }

    void unsuitableFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");   // not written when null
        QTest::addColumn<bool>("withData");
        QTest::newRow("missing file") << QStringLiteral("nincs.htm") << QByteArray() << true;
        QTest::newRow("neither page nor work file") << QStringLiteral("szoveg.txt")
                                                    << QByteArray("<a1>\r\n") << true;
        // QByteArray("") is empty but not null, so this file is written, unlike the missing one
        // above.
        QTest::newRow("empty work file") << QStringLiteral("ures.kod") << QByteArray("") << true;
        QTest::newRow("malformed work file") << QStringLiteral("rossz.kod") << QByteArray("<a99>\r\n") << true;
        QTest::newRow("page without a cipher") << QStringLiteral("semmi.htm")
                                               << QByteArray("<HTML><BODY>Nincs itt semmi.</BODY></HTML>")
                                               << true;
        QTest::newRow("page with a symbol past 31")
            << QStringLiteral("nagy.htm") << RoundPage({1, 40, 2}) << true;
        // The one row run against an empty data folder.
        QTest::newRow("no language data beside the program")
            << QStringLiteral("jo.htm") << RoundPage({1, 2, 3, 1}, {2}) << false;
        // The letter a is given to symbols 1 and 2; the next row gives symbol 1 both a and b.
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
        QTemporaryDir emptyDataFolder;
        const CommandRun result =
            run(path, withData ? QStringLiteral(TITKOS_APP_DIR) : emptyDataFolder.path());
        // A refusal leaves the output empty and puts some message in the error text; which code
        // and which words is left open.
        QVERIFY(result.ExitCode != 0);
        QVERIFY(result.Out.isEmpty());
        QVERIFY(!result.Err.trimmed().isEmpty());
    }

};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSuggestCommand)
#include "tst_suggestcommand.moc"
