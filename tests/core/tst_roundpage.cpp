/*
 * Builds small contest pages as bytes, hands them to ReadRoundPage and holds the returned cells,
 * gaps and error code against expected values. The helpers at the top turn lists of symbol numbers
 * into tags and a RoundPage back into plain lists, so a table row can state both sides as numbers.
 * Rows made by a _data function reach the test of the same name through QFETCH. Many rows hinge on
 * an offset of one place, so the exact number of bytes a tag takes matters.
 */
#include "files/RoundPage.h"

#include <QtTest>

using files::ReadRoundPage;
using files::RoundPageError;

namespace {

// An image tag as the contest pages write it.
QByteArray tag(int symbol)
{
    // Counting the p as place 0, a one-digit tag closes at place 11, so text appended to it starts
    // at 12 and the blank inside a following "<IMG SRC" falls on 16. A two-digit symbol moves both
    // by one. The gap rows below depend on these counts.
    return "<IMG SRC=\"pic/t" + QByteArray::number(symbol) + ".gif\">";
}

// blankAfter holds indexes into symbols, not symbol numbers: tags({12, 31, 0}, {0}) puts a blank
// after the 12. No line end is added, so a row that needs one writes it itself.
QByteArray tags(const QList<int> &symbols, const QList<int> &blankAfter = {})
{
    QByteArray text;
    for (int k = 0; k < symbols.size(); ++k) {
        text += tag(symbols[k]);
        if (blankAfter.contains(k))
            text += ' ';
    }
    return text;
}

QList<int> symbolsOf(const files::RoundPage &page)
{
    QList<int> symbols;
    for (const board::Cell &cell : page.Cells)
        symbols.append(cell.Symbol);
    return symbols;
}

// Gives the index of each cell with a gap before it, so a blank written after index k shows up
// here as k + 1. A blank after the last reference has no cell to land on and is reported through
// GapAfterLast instead.
QList<int> gapCellsOf(const files::RoundPage &page)
{
    QList<int> gaps;
    for (int k = 0; k < int(page.Cells.size()); ++k)
        if (page.Cells[size_t(k)].GapBefore)
            gaps.append(k);
    return gaps;
}

} // namespace

// Qt Test finds the private slots through the meta-object, which is why the class has Q_OBJECT and
// the generated .moc is included at the end of the source. Slots ending in _data supply rows and
// are not run as tests themselves.
class TestRoundPage : public QObject {
    Q_OBJECT

private slots:
    void readsCipherOfPage_data();
    void readsCipherOfPage();
    void readsSymbolNumberLeniently_data();
    void readsSymbolNumberLeniently();
    void refusesPagesBeyondTheBoard_data();
    void refusesPagesBeyondTheBoard();
    void blankAfterLastReference_data();
    void blankAfterLastReference();
    void readsHugePages();
};

void TestRoundPage::readsCipherOfPage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QList<int>>("symbols");
    QTest::addColumn<QList<int>>("gapCells");
    QTest::addColumn<bool>("gapAfterLast");

    const QByteArray head = "<HTML>\r\n<BODY>\r\n";
    const QByteArray tail = "\r\nOdakint a hideg...\r\n</BODY>\r\n";

    // A page without a cipher is no error: it gives no cells and RoundPageError::None.
    QTest::newRow("empty page") << QByteArray() << QList<int>{} << QList<int>{} << false;
    // The lower-case line does not start the cipher, so its t1 is dropped and reading begins with
    // the t2 on the next line.
    QTest::newRow("start line in lower case")
        << head + "<img src=\"pic/t1.gif\">\r\n" + tags({2}) + tail << QList<int>{2} << QList<int>{} << false;
    // No line begins "<IMG SRC": the plain rule finds no cipher, and the page is
    // read as a browser's rewritten markup, tag by tag.
    QTest::newRow("start tag not at column 1")
        << head + " " + tags({1, 2}) + "\r\n" << QList<int>{1, 2} << QList<int>{} << false;
    QTest::newRow("start line's own references count")
        << head + tags({4, 5}) + "\r\n" + tags({6}) + tail << QList<int>{4, 5, 6} << QList<int>{} << false;
    QTest::newRow("Odakint before the start is skipped")
        << head + "Odakint\r\n" + tags({3}) + "\r\n" + tags({4}) + tail
        << QList<int>{3, 4} << QList<int>{} << false;
    // Reading stops at the line that begins with Odakint, so neither the t2 on that line nor the
    // t3 below it counts.
    QTest::newRow("references after Odakint ignored")
        << tags({1}) + "\r\nOdakint " + tags({2}) + "\r\n" + tags({3}) + "\r\n"
        << QList<int>{1} << QList<int>{} << false;
    // The line end is dropped and the two lines are joined, so a reference may be cut in the
    // middle, even inside its number as in the next row.
    QTest::newRow("pic/t split across lines")
        << QByteArray("<IMG SRC=\"pi\r\nc/t5.gif\">") << QList<int>{5} << QList<int>{} << false;
    QTest::newRow("number split across lines")
        << QByteArray("<IMG SRC=\"pic/t1\r\n2.gif\">") << QList<int>{12} << QList<int>{} << false;
    QTest::newRow("lone CR ends a line")
        << QByteArray("<IMG SRC=\"pic/t1\r2.gif\">") << QList<int>{12} << QList<int>{} << false;
    // The plain rule sees no "pic/t"; read as markup, the picture's name is t5.gif.
    QTest::newRow("lone LF stays inside pic/t")
        << QByteArray("<IMG SRC=\"pi\nc/t5.gif\">") << QList<int>{5} << QList<int>{} << false;
    // The three characters taken for the number are 1, LF and 2; ignoring the LF leaves 12.
    QTest::newRow("lone LF inside the number is passed over")
        << QByteArray("<IMG SRC=\"pic/t1\n2.gif\">") << QList<int>{12} << QList<int>{} << false;
    // Each lone LF takes a place: four of them fill places 12 to 15, and the blank lands on 16.
    QTest::newRow("lone LFs push the blank out of the window")
        << tag(1) + "\n\n\n\n " + tag(2) << QList<int>{1, 2} << QList<int>{} << false;
    // With the line ends gone the blank is at place 12, so cell 1 gets the gap.
    QTest::newRow("CR LFs take no place, the blank stays in the window")
        << tag(1) + "\r\n\r\n\r\n\r\n " + tag(2) << QList<int>{1, 2} << QList<int>{1} << false;
    QTest::newRow("blank opening the next line is a gap")
        << tag(1) + "\r\n " + tag(2) << QList<int>{1, 2} << QList<int>{1} << false;
    QTest::newRow("upper-case PIC/T is no reference")
        << QByteArray("<IMG SRC=\"PIC/T5.gif\">") + tag(6) << QList<int>{6} << QList<int>{} << false;
    // The blanks stand at places 10 and 11. The gap goes on cell 1, and the reference at place 12
    // is still found.
    QTest::newRow("two blanks in one window, scan resumes at the second")
        << QByteArray("<IMG SRC=\"pic/t1.gif  pic/t2.gif\">") << QList<int>{1, 2} << QList<int>{1} << false;
    // The blank inside the next "<IMG SRC" is at place 16. Were that place inside the window, an
    // unbroken run of one-digit tags would show a gap between each pair.
    QTest::newRow("tag's own blank just beyond the window")
        << tags({7, 8, 9}) << QList<int>{7, 8, 9} << QList<int>{} << false;
    QTest::newRow("two-digit references with blanks")
        << tags({12, 31, 0}, {0}) << QList<int>{12, 31, 0} << QList<int>{1} << false;
    // The blank before ALT is at place 11, so cell 1 is marked although no blank separates the two
    // tags.
    QTest::newRow("further attribute in the window reads as a gap")
        << QByteArray("<IMG SRC=\"pic/t3.gif\" ALT=\"\">") + tag(4) << QList<int>{3, 4} << QList<int>{1} << false;
    // The second "pic/t" starts at place 6, inside the skipped stretch, so the page has one cell.
    QTest::newRow("ten places skipped after a reference")
        << QByteArray("<IMG SRC=\"pic/t1pic/t2.gif\">") << QList<int>{1} << QList<int>{} << false;
    QTest::newRow("line ends right after p")
        << QByteArray("<IMG SRC=\"p\r\nic/t6.gif\">") << QList<int>{6} << QList<int>{} << false;
    // A failed match must not swallow the next p: the reference begins at the fourth p of the run.
    QTest::newRow("run of p before a reference")
        << QByteArray("<IMG SRC=\"ppppic/t3.gif\">") << QList<int>{3} << QList<int>{} << false;
    // This reference starts at place 12, where a blank would still count as a gap. Looking for the
    // blank must not use up the text it passes.
    QTest::newRow("reference right after the tag")
        << tag(1) + "pic/t2.gif" << QList<int>{1, 2} << QList<int>{} << false;
    // With nothing after the t the number reads as 0, which is a valid symbol, so there is one
    // cell.
    QTest::newRow("pic/t at the very end")
        << QByteArray("<IMG SRC=\"pic/t") << QList<int>{0} << QList<int>{} << false;
    QTest::newRow("12 references, blanks after the 3rd and 7th")
        << head + tags({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {2, 6}) + tail
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QList<int>{3, 7} << false;
    QTest::newRow("blank after the last reference")
        << tags({1, 2}, {1}) + tail << QList<int>{1, 2} << QList<int>{} << true;
}

void TestRoundPage::readsCipherOfPage()
{
    QFETCH(QByteArray, page);
    QFETCH(QList<int>, symbols);
    QFETCH(QList<int>, gapCells);
    QFETCH(bool, gapAfterLast);

    const files::RoundPageResult result = ReadRoundPage(page);
    QCOMPARE(result.Error, RoundPageError::None);
    QCOMPARE(symbolsOf(result.Page), symbols);
    QCOMPARE(gapCellsOf(result.Page), gapCells);
    QCOMPARE(result.Page.GapAfterLast, gapAfterLast);
    // A round page carries the cipher alone, so a cell fresh from the reader has no letter and no
    // password mark.
    for (const board::Cell &cell : result.Page.Cells) {
        QCOMPARE(cell.Letter, board::NoLetter);
        QVERIFY(!cell.InPassword);
    }
}

void TestRoundPage::readsSymbolNumberLeniently_data()
{
    // What follows "pic/t"; -1 stands for a page refused for its symbol.
    QTest::addColumn<QByteArray>("afterReference");
    QTest::addColumn<int>("symbol");

    QTest::newRow("one digit") << QByteArray("7.gif\">") << 7;
    QTest::newRow("two digits") << QByteArray("12.gif\">") << 12;
    QTest::newRow("highest symbol") << QByteArray("31.gif\">") << 31;
    // The number read is 123, above the highest symbol 31, so the page is refused.
    QTest::newRow("only three characters read") << QByteArray("1234") << -1;
    QTest::newRow("leading blank ignored") << QByteArray(" 7.gif") << 7;
    QTest::newRow("inner blank ignored") << QByteArray("1 2.gif") << 12;
    QTest::newRow("no digits") << QByteArray("x.gif") << 0;
    QTest::newRow("point first") << QByteArray(".gif") << 0;
    // Past the half the value goes up, but exact halves go to the even neighbour: 1.5 and 2.5 both
    // give 2, and 0.5 gives 0.
    QTest::newRow("fraction rounds up") << QByteArray(".51") << 1;
    QTest::newRow("half rounds to even, down") << QByteArray("2.5") << 2;
    QTest::newRow("half rounds to even, up") << QByteArray("1.5") << 2;
    QTest::newRow("half of zero rounds to zero") << QByteArray("0.5") << 0;
    QTest::newRow("plus sign") << QByteArray("+3.") << 3;
    // A negative number refuses the page just as one above 31 does, while minus zero and a minus
    // without digits count as 0.
    QTest::newRow("minus sign") << QByteArray("-1.gif") << -1;
    QTest::newRow("minus zero") << QByteArray("-0.gif") << 0;
    QTest::newRow("lone minus") << QByteArray("-.gif") << 0;
    QTest::newRow("hexadecimal") << QByteArray("&HF.gif") << 15;
    // The characters read are &h1, which gives 1. With the F included the value would be 31, also
    // a valid symbol, so the cut shows in the result and not as an error.
    QTest::newRow("hexadecimal cut at three characters") << QByteArray("&h1F") << 1;
    QTest::newRow("octal") << QByteArray("&O7") << 7;
    QTest::newRow("radix prefix without digit") << QByteArray("&H.") << 0;
    QTest::newRow("ampersand alone") << QByteArray("&7") << 0;
    // The exponent is worked out before the range check: 1e1 is 10 and 3D1 is 30, both accepted,
    // while 4e1 is 40 and refused.
    QTest::newRow("exponent") << QByteArray("1e1") << 10;
    QTest::newRow("exponent with D") << QByteArray("3D1") << 30;
    QTest::newRow("exponent beyond the symbols") << QByteArray("4e1") << -1;
    QTest::newRow("exponent without digits") << QByteArray("3e.") << 3;
    QTest::newRow("number ends the page") << QByteArray("12") << 12;
    QTest::newRow("one digit ends the page") << QByteArray("9") << 9;
    QTest::newRow("symbol 32") << QByteArray("32.gif") << -1;
}

void TestRoundPage::readsSymbolNumberLeniently()
{
    QFETCH(QByteArray, afterReference);
    QFETCH(int, symbol);

    const files::RoundPageResult result = ReadRoundPage("<IMG SRC=\"pic/t" + afterReference);
    // A refused page must come back without cells, even those read before the bad symbol.
    if (symbol < 0) {
        QCOMPARE(result.Error, RoundPageError::SymbolOutOfRange);
        QVERIFY(result.Page.Cells.empty());
    } else {
        QCOMPARE(result.Error, RoundPageError::None);
        QCOMPARE(symbolsOf(result.Page), QList<int>{symbol});
    }
}

void TestRoundPage::refusesPagesBeyondTheBoard_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<RoundPageError>("error");
    QTest::addColumn<int>("cellCount");

    // One page can break both limits, and these lists fix which error wins. References are judged
    // in page order, and room on the board comes before the symbol. badAtEnd reports TooManyCells
    // for its 401st reference although that is a 32 as well; badFirst reports SymbolOutOfRange for
    // its 40, long before the board is full.
    QList<int> full(400, 1);
    QList<int> overfull(401, 1);
    QList<int> badAtEnd = full;
    badAtEnd.append(32);
    QList<int> badFirst = overfull;
    badFirst[0] = 40;

    QTest::newRow("400 references fill the board") << tags(full) << RoundPageError::None << 400;
    QTest::newRow("401 references") << tags(overfull) << RoundPageError::TooManyCells << 0;
    QTest::newRow("401st reference out of range too") << tags(badAtEnd) << RoundPageError::TooManyCells << 0;
    QTest::newRow("symbol 32") << tags({1, 32, 2}) << RoundPageError::SymbolOutOfRange << 0;
    QTest::newRow("bad symbol before the 401st") << tags(badFirst) << RoundPageError::SymbolOutOfRange << 0;
    QTest::newRow("beyond Odakint nothing counts")
        << tags(full) + "\r\nOdakint\r\n" + tags({32, 1}) << RoundPageError::None << 400;
}

void TestRoundPage::refusesPagesBeyondTheBoard()
{
    QFETCH(QByteArray, page);
    QFETCH(RoundPageError, error);
    QFETCH(int, cellCount);

    const files::RoundPageResult result = ReadRoundPage(page);
    QCOMPARE(result.Error, error);
    QCOMPARE(int(result.Page.Cells.size()), cellCount);
}

void TestRoundPage::blankAfterLastReference_data()
{
    QTest::addColumn<int>("references");
    QTest::addColumn<bool>("gapAfterLast");

    // The flag survives while the board has room for one more cell. At 400 the board is full, and
    // the same blank is expected to leave the flag false.
    QTest::newRow("399 references") << 399 << true;
    QTest::newRow("400 references") << 400 << false;
}

void TestRoundPage::blankAfterLastReference()
{
    QFETCH(int, references);
    QFETCH(bool, gapAfterLast);

    // references - 1 is the index of the last tag, so the blank follows the final reference and no
    // cell may show a gap.
    const files::RoundPageResult result = ReadRoundPage(tags(QList<int>(references, 3), {references - 1}));
    QCOMPARE(result.Error, RoundPageError::None);
    QCOMPARE(int(result.Page.Cells.size()), references);
    QCOMPARE(result.Page.GapAfterLast, gapAfterLast);
    QVERIFY(gapCellsOf(result.Page).isEmpty());
}

void TestRoundPage::readsHugePages()
{
    // 100,000 references: refused once the board is full.
    const QByteArray many = tags(QList<int>(100000, 5));
    QCOMPARE(ReadRoundPage(many).Error, RoundPageError::TooManyCells);

    // Megabytes of text between two references, on one line and on many.
    QByteArray junk(8 * 1024 * 1024, 'x');
    const files::RoundPageResult oneLine = ReadRoundPage(tag(2) + junk + " " + tag(9));
    QCOMPARE(symbolsOf(oneLine.Page), (QList<int>{2, 9}));
    // A lone CR ends a line, so this cuts the same text into lines of about 100 bytes. The first
    // line still begins with the tag that starts the cipher.
    for (qsizetype k = 100; k < junk.size(); k += 100)
        junk[k] = '\r';
    const files::RoundPageResult manyLines = ReadRoundPage(tag(2) + junk + tag(9) + " ");
    QCOMPARE(symbolsOf(manyLines.Page), (QList<int>{2, 9}));
    QVERIFY(manyLines.Page.GapAfterLast);
}

QTEST_APPLESS_MAIN(TestRoundPage)
#include "tst_roundpage.moc"
