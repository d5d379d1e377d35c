// The one folding of letters to the contest's alphabet, which the keyboard, the
// suggestion and the spelling check share, and its way back to the accented letter.
#include "board/LetterFold.h"
#include "board/Palette.h"

#include <QtTest>

// The two directions are checked apart by tables; the last test then walks the whole palette and
// ties them together, so an accented form that does not fold back to its own letter fails there.
class LetterFoldTest : public QObject {
    Q_OBJECT
private slots:
    void fold_data();
    void fold();
    void accentedForm_data();
    void accentedForm();
    void everyAccentedFormFoldsBack();
};

void LetterFoldTest::fold_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("folded");
    QTest::newRow("a plain letter") << QChar(u'k') << QChar(u'k');
    QTest::newRow("upper case") << QChar(u'K') << QChar(u'k');
    QTest::newRow("á stays, the palette has it") << QChar(u'\u00e1') << QChar(u'\u00e1');
    QTest::newRow("upper case \u00c9 to \u00e9") << QChar(u'\u00c9') << QChar(u'\u00e9');
    QTest::newRow("\u00ed to i") << QChar(u'\u00ed') << QChar(u'i');
    QTest::newRow("upper case \u00cd to i") << QChar(u'\u00cd') << QChar(u'i');
    QTest::newRow("\u00f3 to o") << QChar(u'\u00f3') << QChar(u'o');
    QTest::newRow("\u00fa to u") << QChar(u'\u00fa') << QChar(u'u');
    // The long umlauts fold to ö and ü, not to plain o and u, because the short ones count as
    // letters of their own.
    QTest::newRow("\u0151 to \u00f6") << QChar(u'\u0151') << QChar(u'\u00f6');
    QTest::newRow("upper case \u0150 to \u00f6") << QChar(u'\u0150') << QChar(u'\u00f6');
    QTest::newRow("\u0171 to \u00fc") << QChar(u'\u0171') << QChar(u'\u00fc');
    QTest::newRow("upper case \u0170 to \u00fc") << QChar(u'\u0170') << QChar(u'\u00fc');
    QTest::newRow("\u00f6 stays") << QChar(u'\u00f6') << QChar(u'\u00f6');
    // A character without a folding comes back unchanged, as the digit and the mark below do, so
    // the result alone does not tell the caller that the contest's alphabet lacks it.
    QTest::newRow("\u00e4 is not Hungarian and stays as it is") << QChar(u'\u00e4') << QChar(u'\u00e4');
    QTest::newRow("a digit") << QChar(u'7') << QChar(u'7');
    QTest::newRow("a mark") << QChar(u',') << QChar(u',');
}

void LetterFoldTest::fold()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, folded);
    QCOMPARE(board::FoldToContestLetter(typed), folded);
}

void LetterFoldTest::accentedForm_data()
{
    QTest::addColumn<QChar>("folded");
    QTest::addColumn<QChar>("accented");   // null for none
    QTest::newRow("i") << QChar(u'i') << QChar(u'\u00ed');
    QTest::newRow("o") << QChar(u'o') << QChar(u'\u00f3');
    QTest::newRow("u") << QChar(u'u') << QChar(u'\u00fa');
    QTest::newRow("\u00f6") << QChar(u'\u00f6') << QChar(u'\u0151');
    QTest::newRow("\u00fc") << QChar(u'\u00fc') << QChar(u'\u0171');
    QTest::newRow("a has none") << QChar(u'a') << QChar();
    QTest::newRow("\u00e1 has none") << QChar(u'\u00e1') << QChar();
    QTest::newRow("upper case I has none") << QChar(u'I') << QChar();
    QTest::newRow("an accented letter itself has none") << QChar(u'\u00ed') << QChar();
}

void LetterFoldTest::accentedForm()
{
    QFETCH(QChar, folded);
    QFETCH(QChar, accented);
    QCOMPARE(board::AccentedFormOf(folded), accented);
}

// Whatever the spelling check varies a folded word into must fold back to it, or a
// word list and the dictionary would disagree on a word.
void LetterFoldTest::everyAccentedFormFoldsBack()
{
    // Counts the pairs, since a lookup that gave null for the whole palette would skip all the
    // checks below and still pass.
    int forms = 0;
    for (const board::PaletteLetter &l : board::Palette()) {
        const QChar accented = board::AccentedFormOf(l.Letter);
        if (accented.isNull())
            continue;
        ++forms;
        QCOMPARE(board::FoldToContestLetter(accented), l.Letter);
        // Case and accent go in one call: Í becomes i, not í or I.
        QCOMPARE(board::FoldToContestLetter(accented.toUpper()), l.Letter);
        QVERIFY2(board::PalettePlaceOfLetter(accented) < 0,
                 "an accented form the palette has would never be typed as its plain letter");
    }
    // The five are i, o, u, ö and ü, the letters given an accented form in the table above.
    QCOMPARE(forms, 5);
}

QTEST_GUILESS_MAIN(LetterFoldTest)
#include "tst_letterfold.moc"
