// The search's stages on their own: the incrementally scored text, the restart pool, the
// gaps of a cipher written without them, the cores the process may use, the bound on the
// work of inputs that once ran without end, and the spelling check's budget.

#include "SolverFixture.h"

#include "solver/search/Doubt.h"
#include "solver/search/Gapless.h"
#include "solver/search/KeySearch.h"
#include "solver/search/PatternStarts.h"
#include "solver/search/RestartPool.h"
#include "solver/search/ScoredText.h"
#include "solver/UsableCores.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"
#include "solver/search/WordPolish.h"

#include <QtTest>

#include <set>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

using namespace testsupport;

namespace {

const QString text = QStringLiteral(
    "a kis kutya reggel kiszökött a kertböl, és egész délelött a szomszéd utcában szaladgált. "
    "amikor délben hazaért, sáros volt a lába, de boldogan csovált.");

// The search's tables over the committed model, as Suggest lays them out.
struct Tables {
    std::vector<float> Four;
    solver::FiveGramFunction Five;
    solver::SearchModel Model() const { return {Four.data(), Five}; }
};

Tables tablesOf(const solver::LanguageModel &model)
{
    Tables tables;
    constexpr int entries = solver::AlphabetSize * solver::AlphabetSize * solver::AlphabetSize * solver::AlphabetSize;
    tables.Four.resize(entries);
    for (int i = 0; i < entries; ++i)
        tables.Four[size_t(i)] = model.Log4At(i);
    tables.Five = [&model](int a, int b, int c, int d, int e) { return model.Log5(a, b, c, d, e); };
    return tables;
}

solver::Problem withoutGaps(solver::Problem problem)
{
    problem.GapBefore.assign(problem.GapBefore.size(), false);
    return problem;
}

// The key a test cipher was made with, and the symbol that stands for letter (-1 when the
// text lacks it).
struct TrueKey {
    solver::Key Key;
    int SymbolOf = -1;
};

TrueKey trueKeyOf(const TestCipher &cipher, QChar letter = QChar())
{
    TrueKey out;
    out.Key.fill(-1);
    for (size_t i = 0; i < cipher.Plain.size(); ++i) {
        out.Key[size_t(cipher.Problem.Symbols[i])] = std::int8_t(solver::CodeOfLetter(cipher.Plain[i]));
        if (!letter.isNull() && cipher.Plain[i] == letter)
            out.SymbolOf = cipher.Problem.Symbols[i];
    }
    return out;
}

} // namespace

class TestSearchStages : public QObject {
    Q_OBJECT

    std::optional<solver::LanguageModel> model_;
    Tables tables_;

private slots:
    void initTestCase()
    {
        QString error;
        model_ = LoadCommittedModel(&error);
        QVERIFY2(model_.has_value(), qPrintable(error));
        tables_ = tablesOf(*model_);
    }

    // After any run of trials, accepted or rejected, the running total is the score of the
    // key from scratch, under both orders of n-gram.
    void scoredTotalFollowsItsTrials_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("fiveGrams");
        QTest::addColumn<bool>("fixedLetters");
        QTest::newRow("4-grams") << quint64(1) << false << false;
        QTest::newRow("4-grams, other trials") << quint64(77) << false << false;
        QTest::newRow("5-grams") << quint64(5) << true << false;
        QTest::newRow("4-grams, some letters fixed") << quint64(9) << false << true;
    }
    void scoredTotalFollowsItsTrials()
    {
        QFETCH(quint64, seed);
        QFETCH(bool, fiveGrams);
        QFETCH(bool, fixedLetters);
        TestCipher cipher = Encipher(text, 5, 3);
        if (fixedLetters)
            for (QChar letter : {u'a', u'e', u't'})
                cipher.Problem.Fixed[size_t((solver::CodeOfLetter(letter) * 5 + 3) % 32)] = letter;
        const solver::CipherTextResult laid = solver::MakeCipherText(cipher.Problem);
        QVERIFY(laid.Error.isEmpty());
        solver::Random random(seed);
        const auto check = [&](auto ngram) {
            solver::ScoredText<decltype(ngram)> scored(laid.Text, ngram);
            scored.SetKey(solver::RandomKey(laid.Text, random));
            for (int step = 0; step < 3000; ++step) {
                const int symbol = laid.Text.Movable[size_t(random.Below(int(laid.Text.Movable.size())))];
                const int letter = laid.Text.FreeLetters[size_t(random.Below(int(laid.Text.FreeLetters.size())))];
                if (letter == scored.LetterOf(symbol))
                    continue;
                const double before = scored.Total();
                const double delta = scored.Try(symbol, letter);
                if (random.Below(2)) {
                    scored.Accept();
                    QVERIFY(std::abs(scored.Total() - (before + delta)) < 1e-6);
                } else {
                    scored.Reject();
                    QCOMPARE(scored.Total(), before);
                }
                if (step % 500 == 499) {
                    solver::ScoredText<decltype(ngram)> fresh(laid.Text, ngram);
                    fresh.SetKey(scored.Letters());
                    QVERIFY2(std::abs(fresh.Total() - scored.Total()) < 1e-3,
                             qPrintable(QStringLiteral("%1 against %2 after %3 steps")
                                            .arg(scored.Total()).arg(fresh.Total()).arg(step + 1)));
                    QVERIFY(fresh.Plain() == scored.Plain());
                    // The key stays a key: no letter on two symbols, the fixed ones kept.
                    std::set<int> letters;
                    for (int s : laid.Text.Occurring) {
                        QVERIFY(letters.insert(scored.LetterOf(s)).second);
                        QCOMPARE(scored.SymbolOf(scored.LetterOf(s)), s);
                        if (laid.Text.FixedLetter[size_t(s)] >= 0)
                            QCOMPARE(scored.LetterOf(s), laid.Text.FixedLetter[size_t(s)]);
                    }
                }
            }
        };
        if (fiveGrams)
            check(solver::FiveGram{&tables_.Five});
        else
            check(solver::FourGram{tables_.Four.data()});
    }

    // The restarts that count are the same, in the same order, however many threads run them.
    void restartPoolIsTheSameOnAnyThreadCount_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<bool>("gaps");
        QTest::newRow("two threads") << 2 << true;
        QTest::newRow("seven threads") << 7 << true;
        QTest::newRow("three threads, no gaps") << 3 << false;
    }
    void restartPoolIsTheSameOnAnyThreadCount()
    {
        QFETCH(int, threads);
        QFETCH(bool, gaps);
        const TestCipher cipher = Encipher(text, 7, 1);
        const solver::CipherTextResult laid =
            solver::MakeCipherText(gaps ? cipher.Problem : withoutGaps(cipher.Problem));
        const solver::SearchParameters parameters;
        const solver::Deadline deadline(600000);
        const auto runOn = [&](int count) {
            solver::Options options;
            options.Seed = 11;
            options.Threads = count;
            return solver::RunRestarts(laid.Text, tables_.Model(), options, parameters, 10, 3000, deadline);
        };
        const solver::RestartRun alone = runOn(1);
        const solver::RestartRun shared = runOn(threads);
        QVERIFY(!alone.Finished.empty());
        QVERIFY(!alone.TimeLimitReached && !shared.TimeLimitReached);
        QCOMPARE(shared.Finished.size(), alone.Finished.size());
        QCOMPARE(shared.AnnealSteps, alone.AnnealSteps);
        for (size_t r = 0; r < alone.Finished.size(); ++r) {
            QVERIFY(shared.Finished[r].Letters == alone.Finished[r].Letters);
            QCOMPARE(shared.Finished[r].Score, alone.Finished[r].Score);
        }
    }

    // The keys a person would start from: the rarest long pattern read as the likeliest words
    // that fit it, the other words after it as the likeliest that fit what is given. With the
    // text's own words in the list (and words of the same length that fit no pattern of it),
    // one of the keys reads every word right, the marks left off the words; the user's
    // letters stay; the same cipher gives the same keys.
    void patternStartsReadTheWords_data()
    {
        QTest::addColumn<bool>("fixedLetter");
        QTest::newRow("no letter given") << false;
        QTest::newRow("a letter given") << true;
    }
    void patternStartsReadTheWords()
    {
        QFETCH(bool, fixedLetter);
        const QString plain = QStringLiteral(
            "szabadság, szerelem. e kettö kell nekem. szerelmemért feláldozom az életet.");
        TestCipher cipher = Encipher(plain, 7, 3);
        const int kSymbol = (solver::CodeOfLetter(u'k') * 7 + 3) % 32;
        if (fixedLetter)
            cipher.Problem.Fixed[size_t(kSymbol)] = u'k';
        solver::WordList list;
        for (const char *word : {"az", "kell", "nekem", "életet", "szabadság", "szerelem", "kettö", "szerelmemért",
                                 "feláldozom", "lovak", "tavasz", "kertekben", "almafa", "szomszédom"})
            list.Add(QString::fromUtf8(word), 10);
        // More frequent than the right words, but fitting none of the cipher's patterns.
        list.Add(QStringLiteral("abcdefghi"), 1000);
        list.Add(QStringLiteral("lakodalom"), 1000);
        const solver::WordCandidates candidates = [&list](const std::vector<int> &pattern, const std::vector<QChar> &known,
                                                          int limit, const QString &taken) {
            return list.Candidates(pattern, known, limit, taken);
        };
        const solver::CipherTextResult laid = solver::MakeCipherText(cipher.Problem);
        QVERIFY(laid.Error.isEmpty());
        const std::vector<solver::Key> keys = solver::PatternStartKeys(laid.Text, candidates);
        QVERIFY(!keys.empty());
        QVERIFY(keys == solver::PatternStartKeys(laid.Text, candidates));
        bool oneReadsAll = false;
        for (const solver::Key &key : keys) {
            std::set<int> letters;
            for (int s : laid.Text.Occurring) {
                QVERIFY(key[size_t(s)] >= 0);
                letters.insert(key[size_t(s)]);
            }
            QCOMPARE(letters.size(), laid.Text.Occurring.size());
            if (fixedLetter)
                QCOMPARE(solver::LetterOfCode(key[size_t(kSymbol)]), QChar(u'k'));
            bool all = true;
            for (size_t i = 0; i < cipher.Plain.size(); ++i)
                if (cipher.Plain[i] != u'.' && cipher.Plain[i] != u',')
                    all = all && solver::LetterOfCode(key[size_t(cipher.Problem.Symbols[i])]) == cipher.Plain[i];
            oneReadsAll = oneReadsAll || all;
        }
        QVERIFY(oneReadsAll);
        // No list, or a cipher without gaps (no words to read): no keys.
        QVERIFY(solver::PatternStartKeys(laid.Text, {}).empty());
        const solver::CipherTextResult gapless = solver::MakeCipherText(withoutGaps(cipher.Problem));
        QVERIFY(solver::PatternStartKeys(gapless.Text, candidates).empty());
    }

    // A letter that the score is sure of is still shown as doubtful where the words the
    // dictionary lacks are half or more of the words it stands in: "z" of a name that stands
    // in one valid word besides ("zoli", "az"). A letter that also stands in two valid words,
    // or only in valid ones, keeps its confidence; with the share at 1 only a letter of no valid
    // word is doubted.
    void letterOfWordsTheDictionaryLacksIsDoubted_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("doubted");
        QTest::newRow("z: a name and one valid word") << QChar(u'z') << 0.5 << true;
        QTest::newRow("o: a name and two valid words") << QChar(u'o') << 0.5 << false;
        QTest::newRow("e: valid words only") << QChar(u'e') << 0.5 << false;
        QTest::newRow("j: one valid word only") << QChar(u'j') << 0.5 << false;
        QTest::newRow("z, the share at 1") << QChar(u'z') << 1.0 << false;
    }
    void letterOfWordsTheDictionaryLacksIsDoubted()
    {
        QFETCH(QChar, letter);
        QFETCH(double, share);
        QFETCH(bool, doubted);
        const TestCipher cipher = Encipher(QStringLiteral("zoli és juli a kertben ülnek, és a nagy almafa alatt olvasnak "
                                                          "egy régi könyvet a hegyekröl és a völgyekröl. az este hüvös volt."),
                                           7, 3);
        const solver::CipherTextResult laid = solver::MakeCipherText(cipher.Problem);
        QVERIFY(laid.Error.isEmpty());
        QVERIFY(laid.Text.CellCount >= solver::DoubtRules{}.ShortCells);
        const auto [key, symbol] = trueKeyOf(cipher, letter);
        QVERIFY(symbol >= 0);
        solver::ScoredText<solver::FiveGram> five(laid.Text, solver::FiveGram{&tables_.Five});
        five.SetKey(key);
        const solver::WordJudge judge = [](const QString &word) {
            QString bare = word;
            while (bare.endsWith(u'.') || bare.endsWith(u','))
                bare.chop(1);
            return bare != QStringLiteral("zoli");
        };
        solver::WordPolish polish(laid.Text, judge);
        // The score alone is sure of every letter: no alternative comes near.
        solver::Confidences confidence{};
        solver::DoubtRules rules;
        rules.InvalidWordShare = share;
        solver::DoubtSymbols(laid.Text, five, &polish, rules, solver::MarkWeights{}, nullptr, nullptr, confidence);
        QCOMPARE(confidence[size_t(symbol)].Own < solver::UncertainConfidence, doubted);
    }

    // A deadline already passed still lets restart 0 finish, and says the run was cut short.
    void passedDeadlineLeavesOneRestart()
    {
        const TestCipher cipher = Encipher(text, 7, 1);
        const solver::CipherTextResult laid = solver::MakeCipherText(cipher.Problem);
        solver::Options options;
        options.Threads = 3;
        const solver::Deadline passed(0);
        const solver::RestartRun run =
            solver::RunRestarts(laid.Text, tables_.Model(), options, solver::SearchParameters{}, 20, 2000, passed);
        QCOMPARE(run.Finished.size(), size_t(1));
        QVERIFY(run.TimeLimitReached);
    }

    // Under the right key most of the likeliest gaps are the text's own (a letter model
    // still parts "szaladgált" and joins "volt a lába"; the search only needs words enough
    // for the polish and the marks).
    void likeliestGapsRestoreTheWords()
    {
        const TestCipher cipher = Encipher(text, 9, 2);
        const solver::CipherTextResult laid = solver::MakeCipherText(withoutGaps(cipher.Problem));
        const solver::Key key = trueKeyOf(cipher).Key;
        const std::vector<bool> gaps = solver::LikeliestGaps(laid.Text, key, tables_.Four.data());
        QCOMPARE(gaps.size(), cipher.Problem.GapBefore.size());
        QVERIFY(!gaps[0]);
        int wrong = 0, truth = 0;
        for (size_t i = 1; i < gaps.size(); ++i) {
            wrong += gaps[i] != bool(cipher.Problem.GapBefore[i]) ? 1 : 0;
            truth += cipher.Problem.GapBefore[i] ? 1 : 0;
        }
        QVERIFY2(wrong * 2 < truth, qPrintable(QStringLiteral("%1 of %2 gaps wrong").arg(wrong).arg(truth)));
    }

    // A key a few letters off the truth, of the kinds the restarts under the gapless table
    // end in, comes back to the truth once each move is scored with its gaps placed anew.
    // (A move to a letter not in the text is a move as any other: "l,,q" leaves "q" unused.)
    void gappedFinishMendsTheKey_data()
    {
        QTest::addColumn<QString>("mixUp");   // pairs of letters: the first's symbol takes the second
        QTest::newRow("two letters exchanged") << QStringLiteral("eaae");
        QTest::newRow("two rare letters exchanged") << QStringLiteral("ybby");
        QTest::newRow("a letter read as a comma, the comma as a letter not in the text")
            << QStringLiteral("l,,q");
        QTest::newRow("three letters round") << QStringLiteral("tkkssz");
    }

    void gappedFinishMendsTheKey()
    {
        QFETCH(QString, mixUp);
        const TestCipher cipher = Encipher(text, 9, 2);
        const solver::CipherTextResult laid = solver::MakeCipherText(withoutGaps(cipher.Problem));
        QVERIFY(laid.Text.Gapless);
        solver::Key truth;
        truth.fill(-1);
        for (size_t i = 0; i < cipher.Plain.size(); ++i)
            truth[size_t(cipher.Problem.Symbols[i])] = std::int8_t(solver::CodeOfLetter(cipher.Plain[i]));
        solver::Key start = truth;
        for (int k = 0; k + 1 < mixUp.size(); k += 2) {
            const int from = solver::CodeOfLetter(mixUp[k]);
            const auto symbol = std::find(truth.begin(), truth.end(), std::int8_t(from));
            QVERIFY(symbol != truth.end());
            start[size_t(symbol - truth.begin())] = std::int8_t(solver::CodeOfLetter(mixUp[k + 1]));
        }
        QVERIFY(start != truth);
        const solver::FourGram four{tables_.Four.data()};
        const solver::Key mended = solver::GappedFinish(laid.Text, start, four);
        // A text this short has a few letters the model reads otherwise (the full stop and
        // the comma exchanged among them): from the truth the finish ends in the same key.
        const solver::Key fromTruth = solver::GappedFinish(laid.Text, truth, four);
        QVERIFY(start != fromTruth);
        QVERIFY(mended == fromTruth);
    }

    // An alternative letter weighed with the gaps placed anew for it: the drop is the score
    // of the text with its likeliest gaps under the key, less that under the key with the
    // symbol's letter exchanged (the symbol holding the other letter takes its place; a
    // letter not in the text is simply taken).
    void gappedDropsPlaceTheGapsForEachKey_data()
    {
        QTest::addColumn<QChar>("own");
        QTest::addColumn<QChar>("other");
        QTest::newRow("two common letters exchanged") << QChar(u'e') << QChar(u'a');
        QTest::newRow("a letter seen once for one not in the text") << QChar(u'h') << QChar(u'q');
        QTest::newRow("the full stop and the comma exchanged") << QChar(u'.') << QChar(u',');
        QTest::newRow("a letter seen once for a common one") << QChar(u'y') << QChar(u't');
    }
    void gappedDropsPlaceTheGapsForEachKey()
    {
        QFETCH(QChar, own);
        QFETCH(QChar, other);
        const TestCipher cipher = Encipher(text, 9, 2);
        const solver::CipherTextResult laid = solver::MakeCipherText(withoutGaps(cipher.Problem));
        QVERIFY(laid.Text.Gapless);
        const solver::Key key = trueKeyOf(cipher).Key;
        const auto symbolOf = [&](const solver::Key &k, QChar letter) {
            return int(std::find(k.begin(), k.end(), std::int8_t(solver::CodeOfLetter(letter))) - k.begin());
        };
        const int symbol = symbolOf(key, own);
        QVERIFY(symbol < int(key.size()));
        solver::Key exchanged = key;
        exchanged[size_t(symbol)] = std::int8_t(solver::CodeOfLetter(other));
        if (const int holder = symbolOf(key, other); holder < int(key.size()))
            exchanged[size_t(holder)] = std::int8_t(solver::CodeOfLetter(own));
        // Each key read with the gaps it places itself, scored as a text with gaps.
        const solver::FourGram four{tables_.Four.data()};
        const auto withItsGaps = [&](const solver::Key &k) {
            solver::Problem problem = cipher.Problem;
            problem.GapBefore = solver::LikeliestGaps(laid.Text, k, tables_.Four.data());
            const solver::CipherTextResult parted = solver::MakeCipherText(problem);
            solver::ScoredText<solver::FourGram> scored(parted.Text, four);
            scored.SetKey(k);
            return scored.Total();
        };
        const std::vector<double> drops =
            solver::GappedDrops(laid.Text, key, four).Of(symbol, {solver::CodeOfLetter(other)});
        QCOMPARE(drops.size(), size_t(1));
        const double expected = withItsGaps(key) - withItsGaps(exchanged);
        QVERIFY2(std::abs(drops[0] - expected) < 1e-3,
                 qPrintable(QStringLiteral("%1 against %2").arg(drops[0]).arg(expected)));
        // Weighed from the other key, the same exchange costs as much the other way.
        const std::vector<double> back = solver::GappedDrops(laid.Text, exchanged, four).Of(symbol, {solver::CodeOfLetter(own)});
        QVERIFY(std::abs(back[0] + drops[0]) < 1e-3);
    }

    // Without gaps the words are the search's own cut: a letter whose alternative reads
    // nearly as well once the gaps are placed anew for it is shown as doubtful, though the
    // score within the cut is sure of it. "h" of "hazaért", seen once, reads as "pazaért" at
    // about 4 bits with its own gaps; "a" costs a hundred bits and more for any other letter.
    // A cipher written with its gaps (no table for gaps of its own) keeps every letter, and
    // the margin asked is the score's own doubt; only the alternatives the score rates
    // likeliest are weighed again.
    void letterCloseWithGapsOfItsOwnIsDoubted_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<bool>("withoutGaps");
        QTest::addColumn<double>("uncertainBits");
        QTest::addColumn<QString>("leftOut");   // letters not among the score's likeliest
        QTest::addColumn<bool>("doubted");
        QTest::newRow("h, without gaps") << QChar(u'h') << true << 6.0 << QString() << true;
        QTest::newRow("h, written with gaps") << QChar(u'h') << false << 6.0 << QString() << false;
        QTest::newRow("h, without gaps, 4 bits asked") << QChar(u'h') << true << 4.0 << QString() << false;
        QTest::newRow("h, without gaps, p not among the likeliest")
            << QChar(u'h') << true << 6.0 << QStringLiteral("p") << false;
        QTest::newRow("a, without gaps") << QChar(u'a') << true << 6.0 << QString() << false;
        QTest::newRow("y, seen once, without gaps") << QChar(u'y') << true << 6.0 << QString() << false;
        QTest::newRow("y, without gaps, 8 bits asked") << QChar(u'y') << true << 8.0 << QString() << true;
    }
    void letterCloseWithGapsOfItsOwnIsDoubted()
    {
        QFETCH(QChar, letter);
        QFETCH(bool, withoutGaps);
        QFETCH(double, uncertainBits);
        QFETCH(QString, leftOut);
        QFETCH(bool, doubted);
        // The text as the search leaves it: its gaps placed (here the true ones).
        const TestCipher cipher = Encipher(text, 9, 2);
        const solver::CipherTextResult laid = solver::MakeCipherText(cipher.Problem);
        QVERIFY(laid.Error.isEmpty());
        QVERIFY(laid.Text.CellCount >= solver::DoubtRules{}.ShortCells);
        const auto [key, symbol] = trueKeyOf(cipher, letter);
        QVERIFY(symbol >= 0);
        solver::ScoredText<solver::FiveGram> five(laid.Text, solver::FiveGram{&tables_.Five});
        five.SetKey(key);
        // The score within the cut is sure of every letter: no alternative comes near. Its
        // likeliest alternatives, the ones weighed again, are every other letter but those
        // left out.
        solver::Confidences confidence{};
        for (int s : laid.Text.Movable)
            for (int l : laid.Text.FreeLetters)
                if (l != key[size_t(s)] && !leftOut.contains(solver::LetterOfCode(l)))
                    confidence[size_t(s)].Likeliest.push_back(l);
        solver::DoubtRules rules;
        rules.UncertainBits = uncertainBits;
        const solver::FourGram four{tables_.Four.data()};
        solver::DoubtSymbols(laid.Text, five, nullptr, rules, solver::MarkWeights{}, nullptr, withoutGaps ? &four : nullptr,
                             confidence);
        QCOMPARE(confidence[size_t(symbol)].Own < solver::UncertainConfidence, doubted);
    }

    // The gapless table adds the chance of an unseen gap: never below the dense table, the
    // same where the gap is written.
    void gaplessTableAddsTheUnseenGap()
    {
        const std::vector<float> gapless = solver::GaplessTable(tables_.Four.data());
        QCOMPARE(gapless.size(), tables_.Four.size());
        solver::Random random(3);
        for (int k = 0; k < 20000; ++k) {
            const int index = random.Below(int(gapless.size()));
            const bool gapLast = index % solver::AlphabetSize == solver::GapCode;
            if (gapLast)
                QCOMPARE(gapless[size_t(index)], tables_.Four[size_t(index)]);
            else
                QVERIFY(gapless[size_t(index)] >= tables_.Four[size_t(index)] - 1e-4f);
        }
    }

    void usableCoresFollowTheAffinity()
    {
        QVERIFY(solver::UsableCores() >= 1);
        QVERIFY(solver::UsableCores() <= int(std::max(1u, std::thread::hardware_concurrency())));
#ifdef __linux__
        // Pinned to one core, in a thread of its own so that the test's other threads keep
        // theirs.
        int pinned = 0;
        std::thread([&pinned] {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(sched_getcpu(), &one);
            if (sched_setaffinity(0, sizeof one, &one) == 0)
                pinned = solver::UsableCores();
        }).join();
        QCOMPARE(pinned, 1);
#endif
    }

    // The polish's spelling checks stop at the budget: a word checked before still answers,
    // one not yet checked counts as no word, and the speller is not asked again.
    void polishStopsCheckingAtItsBudget_data()
    {
        QTest::addColumn<long>("budget");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("valid");
        // "kert" and "ház" cost 2 spellings each (no foldable vowel), "utca" 4; "kert" twice.
        QTest::newRow("no budget") << -1L << 3 << 4;
        QTest::newRow("spent by the first word") << 2L << 1 << 2;
        QTest::newRow("left over after the first word") << 3L << 2 << 3;
        QTest::newRow("nothing to spend") << 0L << 0 << 0;
    }
    void polishStopsCheckingAtItsBudget()
    {
        QFETCH(long, budget);
        QFETCH(int, calls);
        QFETCH(int, valid);
        // Each letter its own symbol, so the plain text under the key "symbol s is letter s"
        // is the laid-out sequence itself.
        solver::Problem problem;
        const QStringList words = QStringLiteral("kert ház utca kert").split(u' ');
        for (const QString &word : words)
            for (qsizetype i = 0; i < word.size(); ++i) {
                problem.Symbols.push_back(solver::CodeOfLetter(word[i]));
                problem.GapBefore.push_back(i == 0 && !problem.GapBefore.empty());
            }
        const solver::CipherTextResult laid = solver::MakeCipherText(problem);
        QVERIFY2(laid.Error.isEmpty(), qPrintable(laid.Error));
        QStringList asked;
        const solver::WordJudge judge = [&](const QString &word) {
            asked << word;
            return true;
        };
        solver::WordPolish polish(laid.Text, judge, budget);
        QCOMPARE(polish.WordCount(), 4);
        const std::vector<std::uint8_t> &plain = laid.Text.Sequence;
        QCOMPARE(polish.AllValidWords(plain), valid);
        QCOMPARE(polish.AllValidWords(plain), valid);   // asked again: the same, from memory
        QCOMPARE(int(asked.size()), calls);
        QCOMPARE(polish.Checks(), calls);
        long spellings = 0;
        for (const QString &word : asked)
            spellings += solver::WordChecker::SpellingsOf(word);
        QCOMPARE(polish.CheckWork(), spellings);
        QCOMPARE(polish.BudgetSpent(), budget >= 0 && spellings >= budget);
    }

    // Words paid for without an answer (ChargeWords) spend the budget as a lookup would: what
    // the polish knows afterwards is the same, the speller is asked only once an answer is
    // needed, and never twice for a word.
    void chargedWordsSpendTheBudgetAsLookupsDo_data()
    {
        QTest::addColumn<long>("budget");
        QTest::addColumn<int>("valid");
        // "ház" costs 2 spellings, "utca" 4, "kert" 2 (see above).
        QTest::newRow("no budget") << -1L << 4;
        QTest::newRow("spent by the first charged word") << 2L << 1;
        QTest::newRow("spent by the charged words") << 6L << 2;
        QTest::newRow("left over for the words after them") << 7L << 4;
        QTest::newRow("nothing to spend") << 0L << 0;
    }
    void chargedWordsSpendTheBudgetAsLookupsDo()
    {
        QFETCH(long, budget);
        QFETCH(int, valid);
        solver::Problem problem;
        const QStringList words = QStringLiteral("kert ház utca kert").split(u' ');
        for (const QString &word : words)
            for (qsizetype i = 0; i < word.size(); ++i) {
                problem.Symbols.push_back(solver::CodeOfLetter(word[i]));
                problem.GapBefore.push_back(i == 0 && !problem.GapBefore.empty());
            }
        const solver::CipherTextResult laid = solver::MakeCipherText(problem);
        QVERIFY2(laid.Error.isEmpty(), qPrintable(laid.Error));
        const std::vector<std::uint8_t> &plain = laid.Text.Sequence;
        const int h = solver::CodeOfLetter(u'h');
        const int u = solver::CodeOfLetter(u'u');

        QStringList lookedUpAsked;
        const solver::WordJudge lookedUpJudge = [&](const QString &word) {
            lookedUpAsked << word;
            return true;
        };
        solver::WordPolish lookedUp(laid.Text, lookedUpJudge, budget);
        lookedUp.ValidWords(plain, h, u);

        QStringList chargedAsked;
        const solver::WordJudge chargedJudge = [&](const QString &word) {
            chargedAsked << word;
            return true;
        };
        solver::WordPolish charged(laid.Text, chargedJudge, budget);
        const solver::WordPolish::WordsKnown known = charged.ChargeWords(plain, h, u);
        QCOMPARE(chargedAsked.size(), 0);
        QCOMPARE(known.Valid, 0);
        QCOMPARE(known.Open, int(lookedUpAsked.size()));
        QCOMPARE(charged.BudgetSpent(), lookedUp.BudgetSpent());

        QCOMPARE(charged.AllValidWords(plain), valid);
        QCOMPARE(lookedUp.AllValidWords(plain), valid);
        QCOMPARE(charged.BudgetSpent(), lookedUp.BudgetSpent());
        chargedAsked.sort();
        lookedUpAsked.sort();
        QCOMPARE(chargedAsked, lookedUpAsked);
        QCOMPARE(chargedAsked.removeDuplicates(), qsizetype(0));
        QCOMPARE(charged.Checks(), int(chargedAsked.size()));
    }

    // What a check costs grows with the foldable vowels, each of which the speller tries in
    // both forms, and each spelling capitalised too.
    void spellingsGrowWithTheFoldableVowels_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<long>("spellings");
        QTest::newRow("no foldable vowel") << QStringLiteral("kert") << 2L;
        QTest::newRow("accented letters are no choice") << QStringLiteral("ház") << 2L;
        QTest::newRow("one of each foldable") << QStringLiteral("iouöü") << 64L;
        QTest::newRow("past the varied vowels") << QStringLiteral("iiiiiiiiiiiiiiiiiiii") << 8192L;
    }
    void spellingsGrowWithTheFoldableVowels()
    {
        QFETCH(QString, word);
        QFETCH(long, spellings);
        QCOMPARE(solver::WordChecker::SpellingsOf(word), spellings);
    }

    // Without gaps, wrong keys give the polish many long unknown words; a cipher's budget
    // bounds what the speller is asked, and the work told is the work done. The unbounded
    // run shows the fixture asks for more than the small budget.
    void spellingWorkStaysWithinTheBudget_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<bool>("gaps");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("150 cells without gaps") << 150 << false << 0;
        QTest::newRow("150 cells with gaps") << 150 << true << 0;
        // The floor is for short ciphers with gaps; a cipher without them goes by its cells.
        QTest::newRow("150 cells without gaps, a high floor") << 150 << false << (1 << 20);
    }
    void spellingWorkStaysWithinTheBudget()
    {
        QFETCH(int, cells);
        QFETCH(bool, gaps);
        QFETCH(int, atLeast);
        const TestCipher cipher = Encipher(text + u' ' + text, 3, 5);
        solver::Problem problem;
        for (int i = 0; i < cells; ++i) {
            problem.Symbols.push_back(cipher.Problem.Symbols[size_t(i)]);
            problem.GapBefore.push_back(gaps && cipher.Problem.GapBefore[size_t(i)]);
        }
        const auto run = [&](int perCell, long *asked, int *words) {
            *asked = 0;
            *words = 0;
            // Words of three letters or fewer only: the polish finds little valid and keeps
            // asking.
            const solver::WordJudge judge = [&](const QString &word) {
                *asked += solver::WordChecker::SpellingsOf(word);
                ++*words;
                return word.size() <= 3;
            };
            solver::Options options;
            options.MaxRestarts = 4;
            options.TimeLimitMs = 600000;
            solver::SearchParameters parameters;
            parameters.WordCheckSpellingsPerCell = perCell;
            parameters.GaplessWordCheckSpellingsPerCell = perCell;
            parameters.WordCheckSpellingsAtLeast = atLeast;
            return solver::SearchKey(problem, tables_.Model(), judge, solver::WordCandidates(), options,
                                     parameters);
        };
        // One spelling a cell: with gaps the polish asks each of the text's words once (164
        // spellings here), which two a cell would already allow.
        const int perCell = 1;
        const long budget = long(perCell) * cells;
        long unboundedWork = 0, work = 0;
        int unboundedWords = 0, words = 0;
        const solver::Suggestion unbounded = run(1 << 20, &unboundedWork, &unboundedWords);
        QVERIFY2(unbounded.Ok, qPrintable(unbounded.Error));
        QVERIFY2(unboundedWork > budget, qPrintable(QString::number(unboundedWork)));
        const solver::Suggestion bounded = run(perCell, &work, &words);
        QVERIFY2(bounded.Ok, qPrintable(bounded.Error));
        QCOMPARE(bounded.Work.WordChecks, words);
        QCOMPARE(bounded.Work.WordCheckWork, (long long)work);
        // The last check may pass the budget by its own cost, no more.
        QVERIFY2(work < budget + solver::WordChecker::SpellingsOf(QString(solver::LongestWordLetters, u'i')),
                 qPrintable(QString::number(work)));
        QVERIFY(words < unboundedWords);
    }

    // Inputs that once ran for minutes: each finishes its fixed work, well inside the safety
    // net, and the spelling check never sees a run of cells longer than a word.
    void hardInputsStayWithinTheirWork_data()
    {
        QTest::addColumn<QList<int>>("symbols");
        QTest::addColumn<QList<int>>("gapsBefore");
        QList<int> noGaps, oneSymbol, twoSymbols, longWord;
        const TestCipher cipher = Encipher(text + u' ' + text + u' ' + text + u' ' + text, 3, 5);
        QVERIFY(cipher.Problem.Symbols.size() >= 400);
        for (size_t i = 0; i < 400; ++i)
            noGaps << cipher.Problem.Symbols[i];
        for (int i = 0; i < 400; ++i) {
            oneSymbol << 6;
            twoSymbols << (i * 7 % 3 == 0 ? 1 : 20);
        }
        QList<int> longWordGaps;
        for (int i = 0; i < 120; ++i)
            longWord << cipher.Problem.Symbols[size_t(i)];
        longWordGaps << 90 << 95 << 100;   // a run of 90 cells, then short words
        QList<int> everyFifth;
        for (int i = 5; i < 400; i += 5)
            everyFifth << i;
        QTest::newRow("400 cells without gaps") << noGaps << QList<int>{};
        QTest::newRow("400 cells of one symbol") << oneSymbol << QList<int>{};
        QTest::newRow("400 cells of one symbol, words of five") << oneSymbol << everyFifth;
        QTest::newRow("400 cells of two symbols") << twoSymbols << QList<int>{};
        QTest::newRow("a word of 90 cells") << longWord << longWordGaps;
    }
    void hardInputsStayWithinTheirWork()
    {
        QFETCH(QList<int>, symbols);
        QFETCH(QList<int>, gapsBefore);
        solver::Problem problem;
        for (int i = 0; i < symbols.size(); ++i) {
            problem.Symbols.push_back(symbols[i]);
            problem.GapBefore.push_back(gapsBefore.contains(i));
        }
        int longest = 0, checks = 0;
        const solver::WordJudge judge = [&](const QString &word) {
            longest = std::max(longest, int(word.size()));
            ++checks;
            return word.size() <= 3;
        };
        solver::Options options;
        options.MaxRestarts = 4;   // the bound is what matters here, not the key
        options.TimeLimitMs = 600000;
        const solver::Suggestion suggestion =
            solver::SearchKey(problem, tables_.Model(), judge, solver::WordCandidates(), options);
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        QVERIFY(!suggestion.Work.TimeLimitReached);
        QVERIFY2(longest <= solver::LongestWordLetters + 1, qPrintable(QString::number(longest)));
        QCOMPARE(suggestion.Work.WordChecks, checks);
        QVERIFY(suggestion.Work.Restarts >= 1);
        // Two rounds of restarts at most without gaps, one with them.
        QVERIFY(suggestion.Work.Restarts <= 4 * 3);
    }
};

QTEST_GUILESS_MAIN(TestSearchStages)
#include "tst_searchstages.moc"
