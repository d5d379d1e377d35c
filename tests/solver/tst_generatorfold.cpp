// The language data generator (tools/make_language_data.py) against the program: the
// same text folded by both. The generator runs on the build machine, so this test is
// built where it can start it.
#include "solver/Alphabet.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

using solver::FoldToContest;

class TestGeneratorFold : public QObject {
    Q_OBJECT

private slots:
    void generatorFoldsAsTheProgramDoes();
};

void TestGeneratorFold::generatorFoldsAsTheProgramDoes()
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

QTEST_GUILESS_MAIN(TestGeneratorFold)
#include "tst_generatorfold.moc"
