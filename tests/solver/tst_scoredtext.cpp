// The scored text keeps each n-gram's score and re-scores only those a trial touches:
// after any run of tried, accepted and rejected letters its total and plaintext must be
// what a fresh score of its key gives.
#include "solver/Annealer.h"
#include "solver/CipherText.h"
#include "solver/Random.h"
#include "solver/ScoredText.h"

#include <QtTest>

#include <cmath>

namespace {

// The letters and the word gap.
constexpr int Codes = solver::LetterCount + 1;

// A problem from text: one item per cell, its symbol number, "_" before it for a word
// gap, "=" and a palette letter after it for the user's letter of that symbol.
solver::Problem problemOf(const QString &cells)
{
    solver::Problem problem;
    for (QString item : cells.split(u' ', Qt::SkipEmptyParts)) {
        const bool gap = item.startsWith(u'_');
        if (gap)
            item.remove(0, 1);
        const QStringList parts = item.split(u'=');
        const int symbol = parts[0].toInt();
        problem.Symbols.push_back(symbol);
        problem.GapBefore.push_back(gap);
        if (parts.size() > 1)
            problem.Fixed[size_t(symbol)] = parts[1].at(0);
    }
    return problem;
}

// Scores no language would give, spread enough that a wrongly kept n-gram shows.
float hashedScore(std::uint64_t n)
{
    solver::Random mix(n * 0x9E3779B97F4A7C15ull + 7);
    return -float(mix.Unit() * 20.0);
}

// Runs random steps on the scored text; after each, compares it with a fresh score of
// its key. Returns the first disagreement, or an empty text.
template <class Ngram>
QString disagreement(const solver::CipherText &text, Ngram ngram, std::uint64_t seed, int steps)
{
    solver::Random random(seed);
    solver::ScoredText<Ngram> scored(text, ngram);
    scored.SetKey(solver::RandomKey(text, random));
    for (int step = 0; step < steps; ++step) {
        const int symbol = text.Movable[size_t(random.Below(int(text.Movable.size())))];
        const int letter = text.FreeLetters[size_t(random.Below(int(text.FreeLetters.size())))];
        const double before = scored.Total();
        const double delta = scored.Try(symbol, letter);
        const bool accept = random.Below(2) == 0;
        if (accept)
            scored.Accept();
        else
            scored.Reject();

        solver::ScoredText<Ngram> fresh(text, ngram);
        fresh.SetKey(scored.Letters());
        const double expected = fresh.Total();
        // The kept total sums float scores in another order than a fresh one.
        const double tolerance = 1e-6 * std::abs(expected) + 1e-3;
        if (std::abs(scored.Total() - expected) > tolerance)
            return QStringLiteral("step %1 (%2): total %3, a fresh score %4")
                .arg(step).arg(accept ? "accepted" : "rejected").arg(scored.Total()).arg(expected);
        if (accept && std::abs(before + delta - expected) > tolerance)
            return QStringLiteral("step %1: the trial's change %2 is not the score's %3")
                .arg(step).arg(delta).arg(expected - before);
        if (scored.Plain() != fresh.Plain())
            return QStringLiteral("step %1 (%2): the plaintext differs from its key's")
                .arg(step).arg(accept ? "accepted" : "rejected");
        for (int s : text.Occurring) {
            const int l = scored.LetterOf(s);
            if (l < 0 || scored.SymbolOf(l) != s)
                return QStringLiteral("step %1: symbol %2 and letter %3 do not point at each other")
                    .arg(step).arg(s).arg(l);
        }
        for (int s = 0; s < board::SymbolCount; ++s)
            if (text.FixedLetter[size_t(s)] >= 0 && scored.LetterOf(s) != text.FixedLetter[size_t(s)])
                return QStringLiteral("step %1: fixed symbol %2 lost its letter").arg(step).arg(s);
    }
    return QString();
}

} // namespace

class TestScoredText : public QObject {
    Q_OBJECT

private slots:
    void keptScoreEqualsAFullRescore_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<quint64>("seed");

        QTest::newRow("short words") << "0 1 2 _3 0 _4 5 1 2 _6" << quint64(1);
        QTest::newRow("one word, no gap") << "0 1 2 3 4 5 6 7 8 9 0 1" << quint64(2);
        QTest::newRow("one cell") << "7" << quint64(3);
        QTest::newRow("symbols next to each other many times")
            << "0 1 0 1 _0 1 1 0 _1 0 0 1 _2 0 1" << quint64(4);
        QTest::newRow("fixed letters") << "0=e 1 2=k _3 0=e _4 5 1 2=k _6 7 _8 9 10" << quint64(5);
        QString all;
        for (int i = 0; i < 300; ++i)
            all += QStringLiteral("%1%2 ").arg(i % 7 == 0 ? "_" : "").arg((i * 11 + i / 5) % 32);
        QTest::newRow("every symbol, 300 cells") << all << quint64(6);
    }
    void keptScoreEqualsAFullRescore()
    {
        QFETCH(QString, cells);
        QFETCH(quint64, seed);
        const solver::CipherTextResult made = solver::MakeCipherText(problemOf(cells));
        QVERIFY2(made.Error.isEmpty(), qPrintable(made.Error));

        std::vector<float> table(size_t(Codes) * Codes * Codes * Codes);
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = hashedScore(i);
        solver::FourGram four;
        four.Table = table.data();
        const QString fourFault = disagreement(made.Text, four, seed, 1500);
        QVERIFY2(fourFault.isEmpty(), qPrintable("4-gram: " + fourFault));

        const solver::FiveGramFunction function = [](int a, int b, int c, int d, int e) {
            return hashedScore(std::uint64_t((((a * Codes + b) * Codes + c) * Codes + d) * Codes + e));
        };
        solver::FiveGram five;
        five.Function = &function;
        const QString fiveFault = disagreement(made.Text, five, seed + 100, 1500);
        QVERIFY2(fiveFault.isEmpty(), qPrintable("5-gram: " + fiveFault));
    }
};

QTEST_GUILESS_MAIN(TestScoredText)
#include "tst_scoredtext.moc"
