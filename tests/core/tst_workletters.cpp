// The letters of saved work that the board could never have given: named in the
// command-line suggestion's words, and taken off so the rest loads.
#include "files/WorkLetters.h"

#include <QtTest>

namespace {

// "a4 b7 a4" style: per cell its letter ('-' for none) and its symbol.
std::vector<board::Cell> cellsOf(const QString &text)
{
    std::vector<board::Cell> cells;
    for (const QString &piece : text.split(u' ', Qt::SkipEmptyParts)) {
        board::Cell cell;
        // SkipEmptyParts leaves at least one character in a piece, so the first can be read
        // without a length check; '-' is stored as it stands, as the letter of an empty cell.
        cell.Letter = piece[0];
        cell.Symbol = piece.mid(1).toInt();
        cells.push_back(cell);
    }
    return cells;
}

QString lettersOf(const std::vector<board::Cell> &cells)
{
    QString letters;
    // One character per cell, '-' included, so a letter taken off shows at its own place in the
    // row's expected text.
    for (const board::Cell &cell : cells)
        letters += cell.Letter;
    return letters;
}

} // namespace

class TestWorkLetters : public QObject {
    Q_OBJECT

private slots:
    void namesAndMendsUnsoundLetters_data();
    void namesAndMendsUnsoundLetters();
};

void TestWorkLetters::namesAndMendsUnsoundLetters_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("mended");   // the letters left, cell by cell

    QTest::newRow("sound work") << "a4 b7 a4 -9" << QStringList() << "aba-";
    QTest::newRow("every palette letter") << "á1 é2 ö3 ü4 .5 ,6 z7" << QStringList() << "áéöü.,z";
    // Symbols count from 0 in the cells and from 1 in the messages: a4 and c4 clash on "5. jel".
    // Neither letter wins, both cells are emptied, and b and d stay.
    QTest::newRow("a symbol with two letters")
        << "a4 b7 c4 d9"
        << QStringList{"A feladványban a(z) 5. jel két különböző betűt kapott („a” és „c”)."} << "-b-d";
    QTest::newRow("a letter on two symbols")
        << "a4 b7 a4 b9 c1"
        << QStringList{"A(z) „b” betű két jelhez is ki van osztva: ehhez nincs megfejtés."} << "a-a-c";
    // The zero character is joined on as a QChar and becomes the letter of symbol 9; the message
    // must spell it as the visible text \x00.
    QTest::newRow("upper case, a sign and a zero byte")
        << QStringLiteral("Q4 #7 a2 ") + QChar(0) + QStringLiteral("9")
        << QStringList{"A(z) 5. jel betűje („Q”) nincs a betűk tárában.",
                       "A(z) 8. jel betűje („#”) nincs a betűk tárában.",
                       "A(z) 10. jel betűje („\\x00”) nincs a betűk tárában."}
        << QStringLiteral("--a-");
    QTest::newRow("ő is not in the palette, ö is") << "ő4 ö7" << QStringList{"A(z) 5. jel betűje („ő”) nincs a betűk tárában."}
                                                    << "-ö";
    // The stray # is reported once and does not count as a second letter for symbol 4, so both a's
    // survive.
    QTest::newRow("a stray letter beside a sound one of its symbol")
        << "a4 #4 a4" << QStringList{"A(z) 5. jel betűje („#”) nincs a betűk tárában."} << "a-a";
    QTest::newRow("a symbol partly lettered is no clash") << "a4 -4 a4" << QStringList() << "a-a";
}

void TestWorkLetters::namesAndMendsUnsoundLetters()
{
    QFETCH(QString, cells);
    QFETCH(QStringList, faults);
    QFETCH(QString, mended);

    std::vector<board::Cell> work = cellsOf(cells);
    // Asked before mending, since MendUnsoundLetters changes the cells in place and must return
    // the same list for what it removed.
    QCOMPARE(files::UnsoundLetters(work), faults);
    QCOMPARE(files::MendUnsoundLetters(work), faults);
    QCOMPARE(lettersOf(work), mended);
    // What is left is sound.
    QCOMPARE(files::UnsoundLetters(work), QStringList());
}

QTEST_GUILESS_MAIN(TestWorkLetters)
#include "tst_workletters.moc"
