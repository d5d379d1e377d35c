// The letters' shares of Hungarian text and the counts expected in a text of a
// given length, as the model's 4-gram table gives them in the long run.
#include "LanguageDataFiles.h"
#include "SolverFixture.h"
#include "solver/Alphabet.h"
#include "solver/LetterShares.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>

using testsupport::Index4;
using testsupport::NgramFile;

namespace {

constexpr int S = solver::AlphabetSize;

// The table's byte for log2 p on the files' uniform decode of 1/8 bit steps.
char byteFor(double log2p)
{
    return char(qBound(0, int(std::lround(-log2p / 0.125)), 255));
}

} // namespace

class LetterSharesTest : public QObject {
    Q_OBJECT

private slots:
    void sharesComeFromTheLongRun_data();
    void sharesComeFromTheLongRun();
    void hungarianLeadsWithEAndA();
};

void LetterSharesTest::sharesComeFromTheLongRun_data()
{
    QTest::addColumn<bool>("cycle");       // else every context gives the same letters
    QTest::addColumn<int>("cells");
    QTest::addColumn<double>("expectedE");  // the count expected for "e"
    QTest::addColumn<double>("expectedA");
    // "e" at 1/4, "a" at 1/8 and the gap at 1/4 after any context; the other 30
    // letters at 2^-6.375 each, the table's nearest step to the rest.
    const double rest = 30 * std::exp2(-6.375);
    const double letters = 0.25 + 0.125 + rest;
    QTest::newRow("the same letters after every context")
        << false << 100 << 100 * 0.25 / letters << 100 * 0.125 / letters;
    QTest::newRow("no cells") << false << 0 << 0.0 << 0.0;
    // A gap is always followed by "e", "e" by "a" and "a" by a gap: the rows say
    // nothing of the long run, which holds "e" and "a" equally.
    QTest::newRow("a cycle gap, e, a") << true << 348 << 174.0 << 174.0;
}

void LetterSharesTest::sharesComeFromTheLongRun()
{
    QFETCH(bool, cycle);
    QFETCH(int, cells);
    QFETCH(double, expectedE);
    QFETCH(double, expectedA);
    const int e = solver::CodeOfLetter(u'e');
    const int a = solver::CodeOfLetter(u'a');
    const int gap = solver::GapCode;
    NgramFile file;
    for (int context = 0; context < S * S * S; ++context) {
        const int c = context % S;
        for (int d = 0; d < S; ++d) {
            double p;
            if (cycle) {
                const int follows = c == gap ? e : c == e ? a : gap;
                p = d == follows ? 1.0 : 1e-12;
            } else {
                p = d == e || d == gap ? 0.25 : d == a ? 0.125 : std::exp2(-6.375);
            }
            file.Table4[context * S + d] = byteFor(std::log2(p));
        }
    }
    const solver::LoadResult loaded = solver::LoadLanguageModel(file.Bytes());
    QVERIFY2(loaded.Model.has_value(), qPrintable(loaded.Error));

    const auto shares = solver::LetterShares(*loaded.Model);
    QVERIFY(qAbs(std::accumulate(shares.begin(), shares.end(), 0.0) - 1) < 1e-9);
    const auto counts = solver::ExpectedLetterCounts(*loaded.Model, cells);
    QVERIFY2(qAbs(counts[size_t(e)] - expectedE) < 0.01 * qMax(1.0, expectedE),
             qPrintable(QString::number(counts[size_t(e)])));
    QVERIFY2(qAbs(counts[size_t(a)] - expectedA) < 0.01 * qMax(1.0, expectedA),
             qPrintable(QString::number(counts[size_t(a)])));
    QVERIFY(qAbs(std::accumulate(counts.begin(), counts.end(), 0.0) - cells) < 1e-6 * qMax(1, cells));
}

// The committed data: "e" and "a" are the most frequent letters of Hungarian,
// "t" among the next few, and the two marks rarer than both.
void LetterSharesTest::hungarianLeadsWithEAndA()
{
    QString error;
    const std::optional<solver::LanguageModel> model = testsupport::LoadCommittedModel(&error);
    QVERIFY2(model.has_value(), qPrintable(error));
    const auto shares = solver::LetterShares(*model);
    std::array<int, solver::LetterCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return shares[size_t(x)] > shares[size_t(y)]; });
    QString leading;
    for (int r = 0; r < 5; ++r)
        leading += solver::LetterOfCode(order[size_t(r)]);
    QVERIFY2(leading.left(2) == QStringLiteral("ea") || leading.left(2) == QStringLiteral("ae"),
             qPrintable(leading));
    QVERIFY2(leading.contains(u't'), qPrintable(leading));
    const int e = solver::CodeOfLetter(u'e');
    QVERIFY(shares[size_t(solver::CodeOfLetter(u'.'))] < shares[size_t(e)]);
    QVERIFY(shares[size_t(solver::CodeOfLetter(u','))] < shares[size_t(e)]);
}

QTEST_APPLESS_MAIN(LetterSharesTest)
#include "tst_lettershares.moc"
