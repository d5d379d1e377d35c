/*
 * Checks the work file format in both directions, and the name proposed for saving. FormatWorkFile
 * turns a Puzzle into Windows-1250 bytes, one "<...>" per cell holding a blank for a gap, the
 * letter or "-", and the symbol number, with a line end after the last. ParseWorkFile turns bytes
 * into cells, an error and a flag for a file that was cut off. The table tests feed it
 * hand-written bytes, and the round-trip tests feed it what FormatWorkFile wrote, so a change to
 * one side of the format shows up against the other.
 */
#include "files/WorkFile.h"

#include "BoardSetup.h"

#include <QtTest>

using files::ParseWorkFile;
using files::WorkFileError;

namespace {

// One cell as the tests describe it: symbol, gap and letter.
struct Expected {
    // Cells are compared by these three fields. A password mark has no place here because the file
    // does not store one.
    int Symbol;
    bool GapBefore;
    QChar Letter;
};

QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray text;
    for (int k = 0; k < times; ++k)
        text += piece;
    return text;
}

} // namespace

// Lets a list of the test's own struct pass through a QTest column and QFETCH. The macro has to
// stand at global scope, after the struct is complete, hence its place outside the unnamed
// namespace.
Q_DECLARE_METATYPE(QList<Expected>)

class TestWorkFile : public QObject {
    Q_OBJECT

private slots:
    void savesWorkedExampleByteForByte();
    void savesGapOnFirstCell();
    void readsFiles_data();
    void readsFiles();
    void savedBoardWithEveryLetterReadsBack();
    void defaultSaveName_data();
    void defaultSaveName();
};

void TestWorkFile::savesWorkedExampleByteForByte()
{
    board::Puzzle puzzle;
    // In Windows-1250 this letter is the single byte E9. The cell becomes "<", E9, "12>".
    puzzle.AppendCell(12, false, QChar(u'\u00e9'));
    puzzle.AppendCell(3, true);
    puzzle.AppendCell(7, false);

    const QByteArray bytes = files::FormatWorkFile(puzzle);
    // The literal is split after \xe9 because a hex escape takes in every hex digit that follows,
    // and the 1 and 2 of the symbol would become part of it.
    QCOMPARE(bytes, QByteArray("<\xe9" "12>< -3><-7>\r\n"));
    // The cells take 5, 5 and 4 bytes, and the line end adds 2. A two-byte encoding of the
    // accented letter would show here.
    QCOMPARE(bytes.size(), 14 + 2);

    const files::WorkFileResult read = ParseWorkFile(bytes);
    QCOMPARE(read.Error, WorkFileError::None);
    QCOMPARE(int(read.Cells.size()), 3);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(read.Cells[size_t(k)].Symbol, puzzle.CellAt(k).Symbol);
        QCOMPARE(read.Cells[size_t(k)].GapBefore, puzzle.CellAt(k).GapBefore);
        QCOMPARE(read.Cells[size_t(k)].Letter, puzzle.CellAt(k).Letter);
        QVERIFY(!read.Cells[size_t(k)].InPassword);
    }
}

void TestWorkFile::savesGapOnFirstCell()
{
    board::Puzzle puzzle;
    puzzle.AppendCell(12, true, u'a');
    // The mark is set so that the comparison below proves it leaves no trace in the bytes.
    testsupport::EditCells(puzzle, [](int, board::SolvedCell &cell) { cell.InPassword = true; });   // not stored

    QCOMPARE(files::FormatWorkFile(puzzle), QByteArray("< a12>\r\n"));
}

void TestWorkFile::readsFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<WorkFileError>("error");
    QTest::addColumn<QList<Expected>>("cells");
    // Text other than blanks after the last complete cell: the file was cut off.
    QTest::addColumn<bool>("cut");

    const QList<Expected> none;
    const QList<Expected> two = {{1, false, u'a'}, {2, true, u'b'}};

    QTest::newRow("empty file") << QByteArray() << WorkFileError::Empty << none << false;
    // Line ends alone count as no content, the same as a file of no bytes.
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n\r") << WorkFileError::Empty << none << false;
    // Without any ">" there is no complete cell. That is neither an error nor a cut: the result is
    // simply an empty list.
    QTest::newRow("no > at all") << QByteArray("<a1<b2\r\n") << WorkFileError::None << none << false;
    QTest::newRow("one line") << QByteArray("<a1>< b2>\r\n") << WorkFileError::None << two << false;
    QTest::newRow("cells over several lines") << QByteArray("<a1>\r\n< b2>\r\n") << WorkFileError::None << two << false;
    // CR LF and a lone CR are dropped even inside a cell, so its parts join up again.
    QTest::newRow("cell split by a line end") << QByteArray("<a\r\n1>< \rb2>") << WorkFileError::None << two << false;
    QTest::newRow("no final line end") << QByteArray("<a1>< b2>") << WorkFileError::None << two << false;
    QTest::newRow("text after the last > is a cut") << QByteArray("<a1>< b2><c") << WorkFileError::None << two << true;
    // A lone LF is not a line end here. Between two cells it is stray text and spoils the file,
    // while after the last cell it passes as a blank, as a later row shows.
    QTest::newRow("lone LF stays in the text") << QByteArray("<a1>\n< b2>") << WorkFileError::Malformed << none << false;
    // The first character is taken as the letter even if it is a digit, so "<12>" is the letter 1
    // on symbol 2 and not symbol 12 without a letter.
    QTest::newRow("letter left out") << QByteArray("<12><a3>")
                                     << WorkFileError::None << QList<Expected>{{2, false, u'1'}, {3, false, u'a'}} << false;
    QTest::newRow("Windows-1250 letter") << QByteArray("<\xf5" "3><\xfb" "4>") << WorkFileError::None
                                         << QList<Expected>{{3, false, u'\u0151'}, {4, false, u'\u0171'}} << false;
    QTest::newRow("leading zero") << QByteArray("<a07>") << WorkFileError::None << QList<Expected>{{7, false, u'a'}} << false;
    QTest::newRow("400 cells") << repeated("<a1>", 400) << WorkFileError::None << QList<Expected>(400, {1, false, u'a'}) << false;
    QTest::newRow("401 cells") << repeated("<a1>", 401) << WorkFileError::Malformed << none << false;
    // With 400 cells read, even the start of another is too much, although such an unfinished tail
    // on a shorter board is only reported as a cut.
    QTest::newRow("gap after 400 cells") << repeated("<a1>", 400) + "< " << WorkFileError::Malformed << none << false;
    QTest::newRow("symbol 31") << QByteArray("<a31>") << WorkFileError::None << QList<Expected>{{31, false, u'a'}} << false;
    // Symbols run from 0 to 31. One bad cell rejects the whole file, so the good cell before it is
    // not returned either.
    QTest::newRow("symbol 32") << QByteArray("<a1><b32>") << WorkFileError::Malformed << none << false;
    QTest::newRow("negative symbol") << QByteArray("<a-1>") << WorkFileError::Malformed << none << false;
    QTest::newRow("symbol x") << QByteArray("<a1><bx>") << WorkFileError::Malformed << none << false;
    QTest::newRow("symbol with sign") << QByteArray("<a+1>") << WorkFileError::Malformed << none << false;
    // Far more digits than an int can hold; the number must be rejected and not wrap round into
    // the valid range.
    QTest::newRow("huge symbol") << QByteArray("<a99999999999999999999>") << WorkFileError::Malformed << none << false;
    QTest::newRow("empty symbol") << QByteArray("<a1><b>") << WorkFileError::Malformed << none << false;
    QTest::newRow("<>") << QByteArray("<a1><>") << WorkFileError::Malformed << none << false;
    QTest::newRow("blanks only") << QByteArray("<  >") << WorkFileError::Malformed << none << false;
    // A blank read where the letter belongs would be saved as "<  12>", which reads
    // back as another cell (letter "1", symbol 2), and would split a store line's word.
    QTest::newRow("blank after the letter") << QByteArray("<a1><b 12>") << WorkFileError::Malformed << none << false;
    QTest::newRow("gap, letter, blank") << QByteArray("< a 12>") << WorkFileError::Malformed << none << false;

    // The unfinished third cell is dropped and the two complete ones are kept, with the cut
    // flagged so that the loss can be told.
    QTest::newRow("cut in a number") << QByteArray("<a1>< b2>< c1") << WorkFileError::None << two << true;
    QTest::newRow("cut after the opening sign") << QByteArray("<a1>< b2><\r\n") << WorkFileError::None << two << true;
    QTest::newRow("blanks after the last cell") << QByteArray("<a1>< b2> \t\r\n") << WorkFileError::None << two << false;
    QTest::newRow("lone LF after the last cell") << QByteArray("<a1>< b2>\n") << WorkFileError::None << two << false;

    // Text after the last ">" holds no cell, but it counts towards the length.
    const qsizetype tail = files::MaxWorkFileContent - 4;
    QTest::newRow("32,767 characters") << "<a1>" + QByteArray(tail, 'x') << WorkFileError::None
                                       << QList<Expected>{{1, false, u'a'}} << true;
    QTest::newRow("32,768 characters") << "<a1>" + QByteArray(tail + 1, 'x') << WorkFileError::Malformed << none << false;
    // Each line is well under the limit. The 16,384 + 16,384 characters are counted together, with
    // the line end left out.
    QTest::newRow("32,768 characters over two lines")
        << QByteArray(16384, '-') + "\r\n" + QByteArray(16384, '-') << WorkFileError::Malformed << none << false;
}

void TestWorkFile::readsFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(WorkFileError, error);
    QFETCH(QList<Expected>, cells);
    QFETCH(bool, cut);

    const files::WorkFileResult read = ParseWorkFile(file);
    QCOMPARE(read.Error, error);
    QCOMPARE(read.CutShort, cut);
    // The sizes are compared before the loop, and a failed QCOMPARE returns, so the indexing below
    // stays in range.
    QCOMPARE(int(read.Cells.size()), int(cells.size()));
    for (int k = 0; k < cells.size(); ++k) {
        QCOMPARE(read.Cells[size_t(k)].Symbol, cells[k].Symbol);
        QCOMPARE(read.Cells[size_t(k)].GapBefore, cells[k].GapBefore);
        QCOMPARE(read.Cells[size_t(k)].Letter, cells[k].Letter);
    }
}

void TestWorkFile::savedBoardWithEveryLetterReadsBack()
{
    board::Puzzle puzzle;
    // One cell for each palette letter. The remainder keeps the symbol below SymbolCount, and
    // every letter whose number divides by 3 gets a gap, so letters are written both with and
    // without one.
    for (const board::PaletteLetter &letter : board::Palette())
        puzzle.AppendCell(letter.Number % board::SymbolCount, letter.Number % 3 == 0, letter.Letter);
    puzzle.AppendCell(5, true);   // and one without a letter

    const files::WorkFileResult read = ParseWorkFile(files::FormatWorkFile(puzzle));
    QCOMPARE(read.Error, WorkFileError::None);
    QCOMPARE(int(read.Cells.size()), puzzle.CellCount());
    for (int k = 0; k < puzzle.CellCount(); ++k) {
        QCOMPARE(read.Cells[size_t(k)].Symbol, puzzle.CellAt(k).Symbol);
        QCOMPARE(read.Cells[size_t(k)].GapBefore, puzzle.CellAt(k).GapBefore);
        QCOMPARE(read.Cells[size_t(k)].Letter, puzzle.CellAt(k).Letter);
    }
}

// Saved-work text is used as it stands. Otherwise the last four characters of the round text are
// cut off, whatever they are, and ".kod" is added: "x.htm" becomes "x" and then "x.kod".
void TestWorkFile::defaultSaveName_data()
{
    QTest::addColumn<QString>("savedWorkText");
    QTest::addColumn<QString>("roundText");
    QTest::addColumn<QString>("name");

    QTest::newRow("round page x.htm") << QString() << "x.htm" << "x.kod";
    // A five-character ending loses only "html", so its dot stays and the name has two.
    QTest::newRow("ending not tested") << QString() << "forduló3.html" << "forduló3..kod";
    QTest::newRow("saved-work text wins") << "régi.kod" << "x.htm" << "régi.kod";
    QTest::newRow("saved-work text without round page") << "munka" << QString() << "munka";
    QTest::newRow("exactly four characters") << QString() << ".htm" << ".kod";
    // Too short to lose four characters, so the text is kept whole.
    QTest::newRow("shorter than four characters") << QString() << "ab" << "ab.kod";
    QTest::newRow("both empty") << QString() << QString() << "feladvány.kod";
}

void TestWorkFile::defaultSaveName()
{
    QFETCH(QString, savedWorkText);
    QFETCH(QString, roundText);
    QFETCH(QString, name);

    QCOMPARE(files::DefaultSaveName(savedWorkText, roundText), name);
}

QTEST_APPLESS_MAIN(TestWorkFile)
#include "tst_workfile.moc"
