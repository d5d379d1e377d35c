#include "solver/Alphabet.h"

#include "board/Cell.h"
#include "board/Palette.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

using solver::FoldToContest;

class TestAlphabet : public QObject {
    Q_OBJECT

private slots:
    void symbolsFollowThePalette();
    void foldsRunningText_data();
    void foldsRunningText();
    void generatorFoldsAsTheProgramDoes();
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
    QTest::newRow("accents of long vowels") << QStringLiteral("írótoll őrült útján fűben")
                                            << QStringLiteral("irotoll örült utján füben");
    QTest::newRow("letters of the palette kept") << QStringLiteral("áé öü qwxy") << QStringLiteral("áé öü qwxy");
    QTest::newRow("capitals") << QStringLiteral("Árvíztűrő TÜKÖRFÚRÓGÉP") << QStringLiteral("árviztürö tükörfurogép");
    QTest::newRow("sentence marks") << QStringLiteral("Jössz? Igen! Várj; most: kész.")
                                    << QStringLiteral("jössz. igen. várj, most, kész.");
    QTest::newRow("a run of marks is its first") << QStringLiteral("Tényleg?! Nos... jó;.")
                                                 << QStringLiteral("tényleg. nos. jo,");
    QTest::newRow("words with digits dropped") << QStringLiteral("a 3 alma és a 2db körte")
                                               << QStringLiteral("a alma és a körte");
    QTest::newRow("words with foreign letters dropped") << QStringLiteral("a Bäcker és a façade előtt")
                                                        << QStringLiteral("a és a elött");
    QTest::newRow("signs inside a word drop it") << QStringLiteral("e-mail a.b fájl.txt alma/körte szó")
                                                 << QStringLiteral("szo");
    QTest::newRow("quotes and brackets trimmed") << QStringLiteral("„Menj” (most) «ide», 'oda'.")
                                                 << QStringLiteral("menj most ide, oda.");
    QTest::newRow("a word of marks alone") << QStringLiteral("alma – körte . , ! fa")
                                           << QStringLiteral("alma körte fa");
    QTest::newRow("blanks of any kind") << QStringLiteral("  egy\tkettő\n\nhárom  ")
                                        << QStringLiteral("egy kettö három");
    QTest::newRow("nothing left") << QStringLiteral("123 ... ---") << QString();
}

void TestAlphabet::foldsRunningText()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(FoldToContest(text), folded);
    QCOMPARE(FoldToContest(folded), folded);   // folding twice changes nothing
}

void TestAlphabet::generatorFoldsAsTheProgramDoes()
{
    // The tables are counted from text the generator folded; the program folds what it
    // looks up. The two rules must agree, or the counts miss the words asked for.
    QString text;
    const QStringList samples = {
        QStringLiteral("Árvíztűrő TÜKÖRFÚRÓGÉP, „Menj” (most) «ide»! Tényleg?! Nos... jó;."),
        QStringLiteral("a 3 alma és a 2db körte; a Bäcker és a façade előtt: e-mail a.b fájl.txt"),
        QStringLiteral("İstanbul ÆØÅ ß straße ŐŰ őű Ÿ ÿ … — – ‚x‘ ‹y› \"z\" [w] {q} <p>"),
    };
    for (const QString &sample : samples)
        text += sample + u'\n';
    // And a page of running prose, the kind of text the tables are counted from.
    QFile prose(QStringLiteral(TITKOS_SOURCE_DIR "/tools/nyelv/meresi_szoveg.txt"));
    QVERIFY(prose.open(QIODevice::ReadOnly));
    for (const QString &line : QString::fromUtf8(prose.readAll()).split(u'\n', Qt::SkipEmptyParts))
        text += line + u'\n';
    QProcess python;
    python.setWorkingDirectory(QStringLiteral(TITKOS_SOURCE_DIR "/tools"));
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, make_language_data as m\n"
                                 "for line in sys.stdin.buffer.read().decode('utf-8').split('\\n'):\n"
                                 "    sys.stdout.buffer.write((m.fold_to_contest(line) + '\\n').encode('utf-8'))\n")});
    QVERIFY2(python.waitForStarted(), "python3 is needed by the generator and this test");
    python.write(text.toUtf8());
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList folded = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
    const QStringList lines = text.split(u'\n');
    QCOMPARE(folded.size(), lines.size() + 1);
    for (int k = 0; k < lines.size(); ++k)
        QCOMPARE(folded[k], FoldToContest(lines[k]));
}

QTEST_GUILESS_MAIN(TestAlphabet)
#include "tst_alphabet.moc"
