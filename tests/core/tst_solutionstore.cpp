/*
 * Checks how a lettered board becomes one line of the solution store, in three steps: the line is
 * built from the puzzle, looked for among the stored lines, and appended to the store's bytes. The
 * steps are first tested apart, with tables of cases, and then chained on one board, where the
 * second add has to be seen as a duplicate. The store is a byte array in memory here, so a built
 * line goes through Win1250 before it is compared or appended.
 */
#include "files/SolutionStore.h"
#include "files/Win1250.h"

#include "BoardSetup.h"
#include "TestFiles.h"

#include <QtTest>

using files::SolutionLineError;

class TestSolutionStore : public QObject {
    Q_OBJECT

private slots:
    void buildsLineAfterChecks_data();
    void buildsLineAfterChecks();
    void findsDuplicates_data();
    void findsDuplicates();
    void appendsLine_data();
    void appendsLine();
    void sameBoardAddedTwiceIsRefused();
};

void TestSolutionStore::buildsLineAfterChecks_data()
{
    // The board: per cell an optional space (gap), the letter and an optional '*'
    // (password cell); every cell carries symbol 1.
    QTest::addColumn<QString>("board");
    QTest::addColumn<SolutionLineError>("error");
    QTest::addColumn<QString>("line");

    QTest::newRow("no puzzle") << QString() << SolutionLineError::NoPuzzle << QString();
    QTest::newRow("missing letter") << "ab-d*" << SolutionLineError::MissingLetter << QString();
    QTest::newRow("missing letter on a password cell before the mark")
        << "a-*c" << SolutionLineError::MissingLetter << QString();
    // Two things are wrong here, a cell without a letter and no password cell; expecting
    // MissingLetter pins the letter check before the mark check.
    QTest::newRow("missing letter before no mark") << "ab-" << SolutionLineError::MissingLetter << QString();
    QTest::newRow("no password mark") << "a fa alatt" << SolutionLineError::NoPasswordMark << QString();
    // The gaps stay as spaces and the marked cell's letter becomes an underscore: a, gap, f, a*
    // gives "a f_".
    QTest::newRow("worked example") << "a fa* alatt" << SolutionLineError::None << "a f_ alatt";
    QTest::newRow("gap on the first cell, password first") << " a*b é,." << SolutionLineError::None << " _b é,.";
}

void TestSolutionStore::buildsLineAfterChecks()
{
    QFETCH(QString, board);
    QFETCH(SolutionLineError, error);
    QFETCH(QString, line);

    board::Puzzle puzzle;
    // One symbol per cell, so gaps and marks are not counted while "-" is: "a-*c" makes three
    // cells. The null board makes none, which is the NoPuzzle case.
    testsupport::AppendSymbols(puzzle, std::vector<int>(size_t(board.count(QRegularExpression("[^ *]"))), 1));
    testsupport::DescribeCells(puzzle, board);

    const files::SolutionLineResult result = files::BuildSolutionLine(puzzle);
    QCOMPARE(result.Error, error);
    QCOMPARE(result.Line, line);
}

void TestSolutionStore::findsDuplicates_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QString>("newLine");
    QTest::addColumn<bool>("duplicate");

    QTest::newRow("empty store") << QByteArray() << "a f_ alatt" << false;
    QTest::newRow("same line") << QByteArray("x\r\na f_ alatt\r\n") << "a f_ alatt" << true;
    // "a f_ alatt" is exactly 10 characters, so the lines differ only after the compared part and
    // still count as the same.
    QTest::newRow("first 10 agree, spaces and underscores included")
        << QByteArray("a f_ alatt egy\r\n") << "a f_ alatt kett_" << true;
    QTest::newRow("10th character differs") << QByteArray("a f_ alatx\r\n") << "a f_ alatt" << false;
    QTest::newRow("only the first character differs") << QByteArray("e f_ alatt\r\n") << "a f_ alatt" << false;
    QTest::newRow("only the second character differs") << QByteArray("aaf_ alatt\r\n") << "a f_ alatt" << false;
    QTest::newRow("a line of one letter, identical") << QByteArray("xy\r\na\r\n") << "a" << true;
    QTest::newRow("a line of one letter, another") << QByteArray("b\r\n") << "a" << false;
    QTest::newRow("case differs") << QByteArray("a f_ Alatt\r\n") << "a f_ alatt" << false;
    QTest::newRow("underscore against letter") << QByteArray("a fa alatt\r\n") << "a f_ alatt" << false;
    QTest::newRow("short line, identical") << QByteArray("abc\r\n") << "abc" << true;
    // Below 10 characters the whole line has to match; a stored line that merely begins with the
    // new one is no duplicate, nor the other way round in the next row.
    QTest::newRow("short line, stored longer") << QByteArray("abcd\r\n") << "abc" << false;
    QTest::newRow("short stored line, new longer") << QByteArray("abc\r\n") << "abcd" << false;
    QTest::newRow("last line without end") << QByteArray("x\r\nabc") << "abc" << true;
    QTest::newRow("lone CR ends a line") << QByteArray("x\rabc") << "abc" << true;
    // A store saved with LF line ends (an editor, another system) has its lines too.
    QTest::newRow("lone LF ends a line") << QByteArray("x\nabc\r\n") << "abc" << true;
    QTest::newRow("a store of LF lines") << QByteArray("egy\nket\nabc\n") << "abc" << true;
    // Only CR LF in that order is one line end; here an empty line lies between "x" and "abc", and
    // the search has to get past it.
    QTest::newRow("LF CR is two line ends") << QByteArray("x\n\rabc") << "abc" << true;
    // In Windows-1250 an accented letter is one byte, so the first 10 bytes are the 10 characters
    // "őrült éjje", the same in both lines.
    QTest::newRow("accented letters compared as bytes")
        << testsupport::Win1250(QStringLiteral("őrült éjjel egy\r\n")) << QStringLiteral("őrült éjjel kettő") << true;
    QTest::newRow("accented letter differs")
        << testsupport::Win1250(QStringLiteral("őrült éjjel\r\n")) << QStringLiteral("őrült ájjel") << false;
}

void TestSolutionStore::findsDuplicates()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, newLine);
    QFETCH(bool, duplicate);

    QCOMPARE(files::StoreHasDuplicate(store, testsupport::Win1250(newLine)), duplicate);
}

void TestSolutionStore::appendsLine_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("empty store") << QByteArray() << QByteArray("new\r\n");
    QTest::newRow("ended last line") << QByteArray("old\r\n") << QByteArray("old\r\nnew\r\n");
    // The missing line end is supplied first; otherwise the two lines would run together as
    // "oldnew".
    QTest::newRow("last line without end") << QByteArray("old") << QByteArray("old\r\nnew\r\n");
    QTest::newRow("last line ended by CR") << QByteArray("old\r") << QByteArray("old\rnew\r\n");
    QTest::newRow("lone LF ends the last line") << QByteArray("old\n") << QByteArray("old\nnew\r\n");
}

void TestSolutionStore::appendsLine()
{
    QFETCH(QByteArray, store);
    QFETCH(QByteArray, content);

    QCOMPARE(files::StoreWithLineAppended(store, "new"), content);
}

void TestSolutionStore::sameBoardAddedTwiceIsRefused()
{
    board::Puzzle puzzle;
    // Eight symbols for the eight letters of the text below, with equal letters sharing a symbol:
    // 0 is a, 1 is f, 2 is l and 3 is t.
    testsupport::AppendSymbols(puzzle, {0, 1, 0, 0, 2, 0, 3, 3});
    testsupport::DescribeCells(puzzle, "a fa* alatt");
    const files::SolutionLineResult result = files::BuildSolutionLine(puzzle);
    QCOMPARE(result.Error, SolutionLineError::None);
    const QByteArray line = testsupport::Win1250(result.Line);

    // Left without a line end on purpose, so the append has to mend it before the search can find
    // the new line as one of its own.
    QByteArray store = "elso sor";
    QVERIFY(!files::StoreHasDuplicate(store, line));
    store = files::StoreWithLineAppended(store, line);
    QCOMPARE(store, QByteArray("elso sor\r\na f_ alatt\r\n"));
    QVERIFY(files::StoreHasDuplicate(store, line));
}

QTEST_APPLESS_MAIN(TestSolutionStore)
#include "tst_solutionstore.moc"
