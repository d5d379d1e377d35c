// The one reader from a round page or a work file to the board's cells, as the
// import, the load and the command line all use it.
#include "files/PuzzleFile.h"

#include "board/Session.h"

#include <QtTest>

using files::PuzzleFileError;
using files::PuzzleKind;

// Runs round pages and work files through files::ReadPuzzleFile and files::ReadPuzzleFileAt and
// checks the cells, the errors and the gap after the last cell. The kind is found from the path's
// ending by files::PuzzleKindOf, but the readers take it as an argument and follow it whatever the
// bytes are. The last test passes the cells on to board::Session::PutOnBoard and reads them back
// from its puzzle. Cells are compared as text, in which "-" stands for a missing letter. The
// metatype declarations let the enums serve as columns of the test tables.
Q_DECLARE_METATYPE(PuzzleKind)
Q_DECLARE_METATYPE(PuzzleFileError)
Q_DECLARE_METATYPE(files::FileStatus)

namespace {

// A page whose cipher line starts with the first picture, as the contest's do.
QByteArray pageOf(int count, int symbol = 3, bool blankAfterLast = false)
{
    QByteArray page = "<HTML><BODY>\r\n";
    // The symbols count up from the given one and wrap round at board::SymbolCount, so a long page
    // stays in range: pageOf(3) has symbols 3, 4 and 5.
    for (int k = 0; k < count; ++k)
        page += "<IMG SRC=\"pic/t" + QByteArray::number((symbol + k) % board::SymbolCount) + ".gif\">";
    // The blank has to come before the line end, because a line end alone makes no gap.
    if (blankAfterLast)
        page += ' ';
    return page + "\r\nOdakint\r\n</BODY></HTML>";
}

// The cells as text: a blank before a gap cell, the letter, the symbol, "|" between.
QString cellsText(const std::vector<board::Cell> &cells)
{
    QStringList parts;
    // A gap shows as a leading blank, so a cell without a letter, symbol 12 and no gap reads
    // "-12", and one with a gap, the letter k and symbol 3 reads " k3".
    for (const board::Cell &cell : cells)
        parts << QStringLiteral("%1%2%3").arg(cell.GapBefore ? QStringLiteral(" ") : QString())
                     .arg(cell.Letter).arg(cell.Symbol);
    return parts.join(u'|');
}

} // namespace

// Qt Test runs each slot once for every row that the slot of the same name ending in _data has set
// up.
class TestPuzzleFile : public QObject {
    Q_OBJECT

private slots:
    void kindFollowsTheEnding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");   // -1: neither

        QTest::newRow("round page") << "fordulo1.htm" << int(PuzzleKind::RoundPage);
        QTest::newRow("html in capitals") << "/tmp/FORDULO.HTML" << int(PuzzleKind::RoundPage);
        QTest::newRow("work file") << "munka.kod" << int(PuzzleKind::WorkFile);
        QTest::newRow("work file in capitals") << "dir/MUNKA.KOD" << int(PuzzleKind::WorkFile);
        QTest::newRow("text file") << "jegyzet.txt" << -1;
        QTest::newRow("no ending") << "kod" << -1;
        // Only the last part of the path counts; the .kod here belongs to the folder.
        QTest::newRow("ending of a folder only") << "mentes.kod/jegyzet" << -1;
        // The last ending decides, so .htm further in does not make this a page.
        QTest::newRow("page with a further ending") << "fordulo1.htm.bak" << -1;
    }
    void kindFollowsTheEnding()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        const std::optional<PuzzleKind> found = files::PuzzleKindOf(path);
        // The empty optional is turned into -1, the table's sign for neither kind, and is never
        // dereferenced.
        QCOMPARE(found ? int(*found) : -1, kind);
    }

    void readsEitherKind_data()
    {
        QTest::addColumn<PuzzleKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PuzzleFileError>("error");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("gapAfterLast");

        QTest::newRow("page: symbols without letters")
            << PuzzleKind::RoundPage << pageOf(3) << PuzzleFileError::None << "-3|-4|-5" << false;
        QTest::newRow("page: a blank after the last picture")
            << PuzzleKind::RoundPage << pageOf(2, 7, true) << PuzzleFileError::None << "-7|-8" << true;
        // A page without pictures is read without error and has no cells, whereas a work file
        // without cells is reported as Empty below.
        QTest::newRow("page: no pictures")
            << PuzzleKind::RoundPage << QByteArray("<HTML></HTML>") << PuzzleFileError::None << ""
            << false;
        // One cell over the limit is enough to lose all the cells.
        QTest::newRow("page: more than the board holds")
            << PuzzleKind::RoundPage << pageOf(board::MaxCells + 1) << PuzzleFileError::TooManyCells
            << "" << false;
        // Picture 1 is good, but the error over 32 leaves no cells, so a caller never gets half a
        // board.
        QTest::newRow("page: a picture beyond the 32")
            << PuzzleKind::RoundPage << QByteArray("<IMG SRC=\"pic/t1.gif\"><IMG SRC=\"pic/t32.gif\">")
            << PuzzleFileError::SymbolOutOfRange << "" << false;
        // The three cells cover a letter, no letter with a two-digit symbol, and a blank inside
        // the bracket that marks a gap before k.
        QTest::newRow("work file: the user's letters and a gap")
            << PuzzleKind::WorkFile << QByteArray("<a0><-12>< k3>\r\n") << PuzzleFileError::None
            << "a0|-12| k3" << false;
        QTest::newRow("work file: empty")
            << PuzzleKind::WorkFile << QByteArray("\r\n") << PuzzleFileError::Empty << "" << false;
        // The first cell is well formed, yet the file fails as a whole because of the 40 in the
        // second.
        QTest::newRow("work file: a symbol beyond the 32")
            << PuzzleKind::WorkFile << QByteArray("<a0><b40>\r\n") << PuzzleFileError::Malformed << ""
            << false;
        // The kind is what the caller says, whatever the bytes look like.
        QTest::newRow("work file read as a page")
            << PuzzleKind::RoundPage << QByteArray("<a0><b1>\r\n") << PuzzleFileError::None << ""
            << false;
    }
    void readsEitherKind()
    {
        QFETCH(PuzzleKind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(PuzzleFileError, error);
        QFETCH(QString, cells);
        QFETCH(bool, gapAfterLast);
        // Error, cells and gap are compared in each row, so the failing rows also prove that
        // nothing is handed over beside the error.
        const files::PuzzleFile file = files::ReadPuzzleFile(kind, bytes);
        QCOMPARE(file.Error, error);
        QCOMPARE(cellsText(file.Cells), cells);
        QCOMPARE(file.GapAfterLast, gapAfterLast);
    }

    // The file is read whole under its kind's limit before its cells are; a file that
    // cannot be read gives no cells at all.
    void readsFromAFile_data()
    {
        QTest::addColumn<PuzzleKind>("kind");
        QTest::addColumn<QString>("what");   // "missing", "folder", or the bytes to write
        QTest::addColumn<files::FileStatus>("read");
        QTest::addColumn<QString>("cells");

        // The page travels as a QString, one character for each byte, and toLatin1 turns it back
        // into the same bytes when the file is written.
        QTest::newRow("page") << PuzzleKind::RoundPage << QString::fromLatin1(pageOf(2, 30))
                              << files::FileStatus::Ok << "-30|-31";
        QTest::newRow("work file") << PuzzleKind::WorkFile << "<a0>< b1>\r\n" << files::FileStatus::Ok
                                   << "a0| b1";
        QTest::newRow("missing") << PuzzleKind::WorkFile << "missing" << files::FileStatus::Missing << "";
        QTest::newRow("a folder") << PuzzleKind::RoundPage << "folder" << files::FileStatus::Directory
                                  << "";
        // Blanks to ten bytes short of the limit, then a page longer than ten bytes: the total is
        // over the limit while the page itself is in order, so only the size can cause the
        // refusal.
        QTest::newRow("a page past its limit")
            << PuzzleKind::RoundPage
            << QString(int(files::SizeLimitOf(PuzzleKind::RoundPage)) - 10, u' ') + QString::fromLatin1(pageOf(2))
            << files::FileStatus::TooLarge << "";
    }
    void readsFromAFile()
    {
        QFETCH(PuzzleKind, kind);
        QFETCH(QString, what);
        QFETCH(files::FileStatus, read);
        QFETCH(QString, cells);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The name has no ending, so the reader can go by nothing but the kind it is given.
        const QString path = dir.filePath(QStringLiteral("f"));
        if (what == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("f")));
        } else if (what != QLatin1String("missing")) {
            // The file object ends with this block, which closes it and writes out its buffer
            // before the path is read below.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(what.toLatin1());
        }
        const files::PuzzleFile file = files::ReadPuzzleFileAt(path, kind);
        // Read tells how reading the bytes went; it is separate from Error, which tells what was
        // found in them.
        QCOMPARE(file.Read, read);
        QCOMPARE(cellsText(file.Cells), cells);
    }

    // The gap after the last cell has no cell to belong to, so the board keeps it on the unused
    // cell just past the end.
    void putOnBoardKeepsLettersAndTheGapPastTheEnd_data()
    {
        QTest::addColumn<PuzzleKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("cellCount");
        QTest::addColumn<bool>("hiddenGap");   // the cell past the last one carries a gap

        // Symbols 0 to 4 fill cells 0 to 4, and the blank after the last picture marks cell 5,
        // which is not counted.
        QTest::newRow("page with a blank after the last picture")
            << PuzzleKind::RoundPage << pageOf(5, 0, true) << 5 << true;
        QTest::newRow("page without one") << PuzzleKind::RoundPage << pageOf(5) << 5 << false;
        // The page ends with a blank, but a full board has no cell left to carry the gap, and
        // putting it on must still succeed.
        QTest::newRow("page of the full board") << PuzzleKind::RoundPage << pageOf(board::MaxCells, 0, true)
                                                << board::MaxCells << false;
        QTest::newRow("work file") << PuzzleKind::WorkFile << QByteArray("<e1>< z2><-1>") << 3 << false;
    }
    void putOnBoardKeepsLettersAndTheGapPastTheEnd()
    {
        QFETCH(PuzzleKind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(int, cellCount);
        QFETCH(bool, hiddenGap);
        const files::PuzzleFile file = files::ReadPuzzleFile(kind, bytes);
        QCOMPARE(file.Error, PuzzleFileError::None);
        board::Session session;
        // PutOnBoard is expected to answer true when there are cells to place, as in all these
        // rows.
        QCOMPARE(session.PutOnBoard(file.Cells, file.GapAfterLast), cellCount > 0);
        const board::Puzzle &puzzle = session.Board();
        QCOMPARE(puzzle.CellCount(), cellCount);
        std::vector<board::Cell> onBoard;
        for (int i = 0; i < cellCount; ++i)
            onBoard.push_back(puzzle.CellAt(i));
        // Compared with what the reader gave, not with a text in the table: the step to the board
        // must keep letters, symbols and gaps as they are.
        QCOMPARE(cellsText(onBoard), cellsText(file.Cells));
        // On a full board this index would lie past the last cell, so the hidden gap is looked at
        // only when there is room for one.
        if (cellCount < board::MaxCells)
            QCOMPARE(puzzle.CellAt(cellCount).GapBefore, hiddenGap);
    }
};

QTEST_GUILESS_MAIN(TestPuzzleFile)
#include "tst_puzzlefile.moc"
