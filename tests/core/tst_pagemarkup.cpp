// Round pages in the forms browsers and people save them: every form of both demo
// pages gives the board of the page as it ships, and the markup reader's own rules.
#include "files/PageMarkup.h"
#include "files/RoundPage.h"

#include <QFile>
#include <QtTest>

using files::RoundPageError;

namespace {

// Feeds round pages to files::ReadRoundPage and files::ReadPageMarkup and compares the boards they
// give as short texts of symbols and gaps. Saved forms of the two demo pages come from the fixture
// folder and are held against the page in the app folder. Small pages built in memory pin the
// markup rules one at a time: what makes a gap, which pictures are symbols and where the cipher
// ends. The last test fills the board to its limit and then goes one cell over.
const QString PagesFolder = QStringLiteral(TITKOS_SOURCE_DIR "/tests/data/pages/");

// A file that cannot be opened gives the same empty array as an empty one, so callers check for
// that before they compare boards.
QByteArray readFixture(const QString &name)
{
    QFile f(PagesFolder + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The board as text: symbols in order, "_" before a cell with a word gap.
QString describe(const files::RoundPageResult &read)
{
    QString text;
    for (const board::Cell &cell : read.Page.Cells) {
        // The gap belongs to the cell after it, and the dot closes each number: symbols 1 and 2
        // with a blank between give "1._2.", which cannot be mistaken for symbol 12.
        if (cell.GapBefore)
            text += u'_';
        text += QString::number(cell.Symbol) + u'.';
    }
    return text;
}

QByteArray img(int symbol) { return "<img src=\"pic/t" + QByteArray::number(symbol) + ".gif\">"; }

} // namespace

// Lets the enum travel through a test table's column and back out by QFETCH.
Q_DECLARE_METATYPE(RoundPageError)

class TestPageMarkup : public QObject {
    Q_OBJECT

private slots:
    void everySavedFormGivesTheOriginalBoard_data();
    void everySavedFormGivesTheOriginalBoard();
    void markupReadsTheDemoPagesAsThePlainRuleDoes_data();
    void markupReadsTheDemoPagesAsThePlainRuleDoes();
    void markupRules_data();
    void markupRules();
    void fullBoardAndBeyond();
};

void TestPageMarkup::everySavedFormGivesTheOriginalBoard_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("form");
    // Two pages in ten forms make twenty rows; page and form together also name the fixture, as in
    // fordulo1.cr.htm.
    for (const char *page : {"fordulo1", "fordulo2"})
        for (const char *form : {"original", "lf", "cr", "lowercase", "chromium-dom", "chromium-complete",
                                 "firefox-complete", "utf8-meta", "url-attributes", "beside"})
            QTest::addRow("%s %s", page, form) << QString::fromLatin1(page) << QString::fromLatin1(form);
}

void TestPageMarkup::everySavedFormGivesTheOriginalBoard()
{
    QFETCH(QString, page);
    QFETCH(QString, form);
    // The page as it ships is the one the program's own folder holds.
    QFile shipped(QStringLiteral(TITKOS_SOURCE_DIR "/app/") + page + QStringLiteral(".htm"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const files::RoundPageResult original = files::ReadRoundPage(shipped.readAll());
    QCOMPARE(original.Error, RoundPageError::None);
    // Guards the comparison below: two boards that were both empty would agree without proving
    // anything.
    QVERIFY(original.Page.Cells.size() > 50);

    const QByteArray bytes = readFixture(page + u'.' + form + QStringLiteral(".htm"));
    QVERIFY2(!bytes.isEmpty(), "the fixture is missing: run tools/make_page_fixtures.py");
    const files::RoundPageResult saved = files::ReadRoundPage(bytes);
    QCOMPARE(saved.Error, RoundPageError::None);
    // Equal texts mean the same symbols in the same order with the same gaps.
    QCOMPARE(describe(saved), describe(original));
}

void TestPageMarkup::markupReadsTheDemoPagesAsThePlainRuleDoes_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("fordulo1") << "fordulo1";
    QTest::newRow("fordulo2") << "fordulo2";
}

void TestPageMarkup::markupReadsTheDemoPagesAsThePlainRuleDoes()
{
    // The two readings agree wherever both apply, line breaks inside words included
    // (the second page breaks its lines every twelve tags).
    QFETCH(QString, page);
    const QByteArray bytes = readFixture(page + QStringLiteral(".original.htm"));
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(describe(files::ReadPageMarkup(bytes)), describe(files::ReadRoundPage(bytes)));
}

void TestPageMarkup::markupRules_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<RoundPageError>("error");
    QTest::addColumn<QString>("board");
    const RoundPageError ok = RoundPageError::None;

    QTest::newRow("a blank between tags is a gap") << img(1) + " " + img(2) + img(3) << ok << "1._2.3.";
    // All three kinds of line end are tried, LF, CR LF and a lone CR, since a page may break its
    // lines between two pictures of one word.
    QTest::newRow("a line end alone is none") << img(1) + "\n" + img(2) + "\r\n" + img(3) + "\r" + img(4)
                                              << ok << "1.2.3.4.";
    // The blank decides here; the line end after it neither adds a gap nor cancels this one.
    QTest::newRow("a blank before a line end is one") << img(1) + " \n" + img(2) << ok << "1._2.";
    QTest::newRow("a tab and &nbsp; are blanks") << img(1) + "\t" + img(2) + "&NBSP;" + img(3) + "&#160;" + img(4)
                                                 << ok << "1._2._3._4.";
    QTest::newRow("two blanks are one gap") << img(1) + "  " + img(2) << ok << "1._2.";
    QTest::newRow("a blank inside another tag is none") << img(1) + "<span class=\"a b\"></span>" + img(2)
                                                         << ok << "1.2.";
    QTest::newRow("a blank around a line break tag") << img(1) + "<br> " + img(2) << ok << "1._2.";
    // A gap needs a cell before it, so the first cell never gets one from blanks that lead up to
    // it.
    QTest::newRow("a blank before the first tag is none") << QByteArray("<p> ") + img(5) << ok << "5.";
    // The first two tags touch, so 2 has no gap; the blank after "/>" gives 3 its gap. A backslash
    // separates folders as a slash does, and a line end may stand inside a tag.
    QTest::newRow("attributes in any order and quoting")
        << QByteArray("<IMG alt=\"x y\" SRC='a/t1.gif'><img width=3 src=b\\t2.GIF /> <img\nsrc = \"t3.gif\" >")
        << ok << "1.2._3.";
    QTest::newRow("an address with query and fragment")
        << QByteArray("<img src=\"https://example.hu/t7.gif?v=1#x\">") << ok << "7.";
    // Each of these misses by one thing: another name, another file type, a letter before or after
    // the t, no number, a src that is only part of a longer attribute name, or no src at all.
    QTest::newRow("other pictures are no symbols")
        << QByteArray("<img src=\"logo.gif\"><img src=\"t3.png\"><img src=\"at3.gif\"><img src=\"t.gif\">"
                      "<img src=\"tx1.gif\"><img data-src=\"t4.gif\"><img>")
           + img(6)
        << ok << "6.";
    QTest::newRow("the first src counts") << QByteArray("<img src=\"t1.gif\" src=\"t2.gif\">") << ok << "1.";
    QTest::newRow("leading zero") << QByteArray("<img src=\"t07.gif\">") << ok << "7.";
    QTest::newRow("comments, scripts and styles are passed over")
        << QByteArray("<!-- <img src=\"t1.gif\"> --><script>x='<img src=\"t2.gif\">'</script>"
                      "<STYLE>p{}</style>")
           + img(3)
        << ok << "3.";
    // Symbol 2 follows the closing word and is dropped, though its tag is well formed.
    QTest::newRow("the cipher ends at a line beginning Odakint")
        << img(1) + "\nOdakint esik. " + img(2) << ok << "1.";
    QTest::newRow("Odakint before the cipher is passed over")
        << QByteArray("\nOdakint\n") + img(1) + img(2) << ok << "1.2.";
    // The blanks on both sides of the word still make a single gap before 2.
    QTest::newRow("Odakint not at a line's start ends nothing") << img(1) + " Odakint " + img(2) << ok << "1._2.";
    // One symbol out of range discards the whole board, the good first cell included.
    QTest::newRow("symbol 32") << img(1) + img(32) << RoundPageError::SymbolOutOfRange << "";
    // A tag without its closing sign is ignored and is no error, so the cells before it remain.
    QTest::newRow("a tag cut off at the end") << img(1) + "<img src=\"t2.g" << ok << "1.";
    QTest::newRow("no pictures at all") << QByteArray("<html><body>semmi</body></html>") << ok << "";
}

void TestPageMarkup::markupRules()
{
    QFETCH(QByteArray, page);
    QFETCH(RoundPageError, error);
    QFETCH(QString, board);
    const files::RoundPageResult read = files::ReadPageMarkup(page);
    QCOMPARE(read.Error, error);
    QCOMPARE(describe(read), board);
    // Holds for the row ended by Odakint too: the blanks in that line come after the cipher and
    // must not count as a gap behind its last cell.
    QVERIFY(!read.Page.GapAfterLast);
    // None of these starts a line with "<IMG SRC", so the whole reader reads them alike.
    QCOMPARE(describe(files::ReadRoundPage(page)), board);
}

void TestPageMarkup::fullBoardAndBeyond()
{
    QByteArray page;
    // The remainder keeps the symbols in range, so the number of cells is the only limit this page
    // can reach. The blank after the last picture must not count as a cell.
    for (int k = 0; k < board::MaxCells; ++k)
        page += img(k % board::SymbolCount) + " ";
    files::RoundPageResult read = files::ReadPageMarkup(page);
    QCOMPARE(read.Error, RoundPageError::None);
    QCOMPARE(int(read.Page.Cells.size()), board::MaxCells);
    page += img(1);
    read = files::ReadPageMarkup(page);
    QCOMPARE(read.Error, RoundPageError::TooManyCells);
    // A page with one cell too many gives no cells, not a board cut to size.
    QVERIFY(read.Page.Cells.empty());
}

QTEST_GUILESS_MAIN(TestPageMarkup)
#include "tst_pagemarkup.moc"
