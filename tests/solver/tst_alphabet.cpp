/*
 * Checks that letter codes and palette places are the same numbers, and that running text folds to
 * the small set of letters and marks which have codes. The code test walks the palette and
 * compares the lookups in both directions, then tries values outside it. The folding test is
 * driven by a table: Qt Test runs it once for each row of the function with the _data suffix, so a
 * new case needs only a new row.
 */
#include "solver/Alphabet.h"

#include "board/Cell.h"
#include "board/Palette.h"

#include <QtTest>

using solver::FoldToContest;

class TestAlphabet : public QObject {
    Q_OBJECT

private slots:
    void symbolsFollowThePalette();
    void foldsRunningText_data();
    void foldsRunningText();
};

void TestAlphabet::symbolsFollowThePalette()
{
    QCOMPARE(solver::AlphabetOrder().size(), qsizetype(solver::LetterCount));
    for (int k = 0; k < board::PaletteSize; ++k) {
        const QChar letter = board::Palette()[size_t(k)].Letter;
        QCOMPARE(solver::CodeOfLetter(letter), k);
        QCOMPARE(solver::LetterOfCode(k), letter);
        QCOMPARE(solver::AlphabetOrder()[k], letter);
    }
    // The gap maps one way only: its code gives a blank, but the loop below expects a blank to
    // give -1, as any character without a palette place does.
    QCOMPARE(solver::LetterOfCode(solver::GapCode), QChar(u' '));
    QCOMPARE(solver::LetterOfCode(-1), board::NoLetter);
    QCOMPARE(solver::LetterOfCode(solver::AlphabetSize), board::NoLetter);
    for (QChar c : QStringLiteral(" -AÍíőű!?;:0"))
        QCOMPARE(solver::CodeOfLetter(c), -1);
}

void TestAlphabet::foldsRunningText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // Long í, ó, ő, ú, ű take their short forms, while á and é stay, being palette letters
    // themselves.
    QTest::newRow("accents of long vowels") << QStringLiteral("írótoll őrült útján fűben")
                                            << QStringLiteral("irotoll örült utján füben");
    QTest::newRow("letters of the palette kept") << QStringLiteral("áé öü qwxy") << QStringLiteral("áé öü qwxy");
    QTest::newRow("capitals") << QStringLiteral("Árvíztűrő TÜKÖRFÚRÓGÉP") << QStringLiteral("árviztürö tükörfurogép");
    QTest::newRow("sentence marks") << QStringLiteral("Jössz? Igen! Várj; most: kész.")
                                    << QStringLiteral("jössz. igen. várj, most, kész.");
    // The first mark decides: "?!" becomes a full stop through its "?", and ";." a comma through
    // its ";".
    QTest::newRow("a run of marks is its first") << QStringLiteral("Tényleg?! Nos... jó;.")
                                                 << QStringLiteral("tényleg. nos. jo,");
    // "2db" goes whole; no "db" is left behind.
    QTest::newRow("words with digits dropped") << QStringLiteral("a 3 alma és a 2db körte")
                                               << QStringLiteral("a alma és a körte");
    QTest::newRow("words with foreign letters dropped") << QStringLiteral("a Bäcker és a façade előtt")
                                                        << QStringLiteral("a és a elött");
    QTest::newRow("signs inside a word drop it") << QStringLiteral("e-mail a.b fájl.txt alma/körte szó")
                                                 << QStringLiteral("szo");
    QTest::newRow("quotes and brackets trimmed") << QStringLiteral("„Menj” (most) «ide», 'oda'.")
                                                 << QStringLiteral("menj most ide, oda.");
    // Marks standing alone vanish instead of joining the word before them.
    QTest::newRow("a word of marks alone") << QStringLiteral("alma – körte . , ! fa")
                                           << QStringLiteral("alma körte fa");
    QTest::newRow("blanks of any kind") << QStringLiteral("  egy\tkettő\n\nhárom  ")
                                        << QStringLiteral("egy kettö három");
    QTest::newRow("every blank a regular expression's \\s stands for")
        << QStringLiteral("egy\vkettő\fhárom\rnégy\r\nöt") << QStringLiteral("egy kettö három négy öt");
    // The text is thus one word holding a foreign character, and it is dropped whole.
    QTest::newRow("a non-breaking space is no blank")
        << QString::fromUtf16(u"egy\u00a0kettő") << QString();
    QTest::newRow("nothing left") << QStringLiteral("123 ... ---") << QString();
}

void TestAlphabet::foldsRunningText()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(FoldToContest(text), folded);
    QCOMPARE(FoldToContest(folded), folded);   // folding twice changes nothing
}

QTEST_GUILESS_MAIN(TestAlphabet)
#include "tst_alphabet.moc"
