// The saved cases that suggest_check.sh hands to "titkosiras --suggest" must be the very
// ciphers they were made of, as suggest_bench makes them: a .kod that lost a gap, shifted a
// symbol, carried a letter or was cut short at the format's 400 cells would make the two
// measurements disagree without either being wrong.
// Every case of the check texts is written and read back through the program's reader.

#include "CipherCases.h"

#include "board/Cell.h"
#include "files/WorkFile.h"
#include "solver/Alphabet.h"
#include "solver/ProblemOfCells.h"

#include <QtTest>

#include <optional>

class TestCipherFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void savedCipherReadsBack_data();
    void savedCipherReadsBack();

private:
    bench::TextFile texts;
};

void TestCipherFiles::initTestCase()
{
    texts = bench::ReadTexts(QStringLiteral(TITKOS_SOURCE_DIR "/bench/data/check_hu.txt"));
    QVERIFY2(texts.Error.isEmpty(), qPrintable(texts.Error));
    QVERIFY(!texts.Texts.empty());
}

void TestCipherFiles::savedCipherReadsBack_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("withGaps");
    // The shortest cut, a middle one, and the longest the format holds: there a cut that
    // overran the 400 cells would be silently shortened by the writer.
    for (const int length : {40, 150, 400})
        for (const bool withGaps : {true, false})
            QTest::addRow("%d cells, %s", length, withGaps ? "with gaps" : "without gaps") << length << withGaps;
}

void TestCipherFiles::savedCipherReadsBack()
{
    QFETCH(int, length);
    QFETCH(bool, withGaps);
    int ciphers = 0;
    for (size_t t = 0; t < texts.Texts.size(); ++t) {
        const std::vector<bench::Cipher> keyed =
            bench::KeyedCiphers(texts.Texts[t], int(t), length, 3, withGaps, board::MaxCells);
        for (int k = 0; k < int(keyed.size()); ++k) {
            const bench::Cipher &cipher = keyed[size_t(k)];
            const QByteArray saved = bench::WorkFileOf(cipher);
            const files::WorkFileResult read = files::ParseWorkFile(saved);
            const QByteArray where = QStringLiteral("text %1, key %2").arg(t).arg(k).toUtf8();
            QVERIFY2(read.Error == files::WorkFileError::None, where.constData());
            QVERIFY2(int(cipher.Truth.size()) <= board::MaxCells, where.constData());
            QCOMPARE(read.Cells.size(), cipher.Truth.size());
            for (const board::Cell &cell : read.Cells)
                QCOMPARE(cell.Letter, board::NoLetter);
            // What --suggest makes of the file is what the in-process bench solves.
            const solver::Problem problem = solver::ProblemOf(read.Cells);
            QCOMPARE(problem.Symbols, cipher.Problem.Symbols);
            QCOMPARE(problem.GapBefore, cipher.Problem.GapBefore);
            QCOMPARE(problem.Fixed, cipher.Problem.Fixed);
            if (!withGaps)
                QVERIFY2(!saved.contains(' '), where.constData());
            // The truth beside the file: one letter per cell, the blanks where the gaps are.
            const QString truth = bench::PlainOf(cipher.Problem, cipher.Truth);
            QCOMPARE(int(truth.count(u' ')),
                     int(std::count(cipher.Problem.GapBefore.begin() + 1, cipher.Problem.GapBefore.end(), true)));
            QCOMPARE(size_t(truth.size() - truth.count(u' ')), cipher.Truth.size());
            ++ciphers;
        }
    }
    // The check texts must reach every length they are measured at.
    QVERIFY(ciphers >= 3 * 15);
}

QTEST_APPLESS_MAIN(TestCipherFiles)
#include "tst_cipherfiles.moc"
