// Why an answer missed the truth: the program's own score of the true letters against the
// answer's, on one fixed cipher, with answers made to miss in known ways.

#include "SolverFixture.h"

#include "solver/search/MissSplit.h"

#include <QtTest>

#include <cmath>

using namespace testsupport;

namespace {

const QString text = QStringLiteral(
    "a kis kutya reggel kiszökött a kertböl, és egész délelött a szomszéd utcában szaladgált. "
    "amikor délben hazaért, sáros volt a lába, de boldogan csovált.");

// The letter of each symbol under the cipher's key, with two letters exchanged if asked.
solver::SymbolLetters lettersOf(const TestCipher &cipher, QChar one = {}, QChar other = {})
{
    solver::SymbolLetters letters;
    letters.fill(board::NoLetter);
    for (size_t i = 0; i < cipher.Plain.size(); ++i) {
        QChar letter = cipher.Plain[i];
        if (!one.isNull())
            letter = letter == one ? other : letter == other ? one : letter;
        letters[size_t(cipher.Problem.Symbols[i])] = letter;
    }
    return letters;
}

solver::Suggestion answerOf(const solver::SymbolLetters &letters)
{
    solver::Suggestion answer;
    for (size_t s = 0; s < letters.size(); ++s)
        answer.Symbols[s].Letter = letters[s];
    answer.Ok = true;
    return answer;
}

// The 5-gram score summed afresh over the folded text: four gaps of context, the text's
// words with a gap between them, a gap after the last.
double scoreOfPlain(const solver::LanguageModel &model, const TestCipher &cipher, const solver::SymbolLetters &letters)
{
    std::vector<int> symbols(4, solver::GapCode);
    for (size_t i = 0; i < cipher.Plain.size(); ++i) {
        if (cipher.Problem.GapBefore[i] && i > 0)
            symbols.push_back(solver::GapCode);
        symbols.push_back(solver::CodeOfLetter(letters[size_t(cipher.Problem.Symbols[i])]));
    }
    symbols.push_back(solver::GapCode);
    return model.ScoreLog5(symbols);
}

} // namespace

class TestMissSplit : public QObject {
    Q_OBJECT

    std::optional<solver::LanguageModel> model_;
    TestCipher cipher_;

private slots:
    void initTestCase()
    {
        QString error;
        model_ = LoadCommittedModel(&error);
        QVERIFY2(model_.has_value(), qPrintable(error));
        cipher_ = Encipher(text, 7, 3);
    }

    // The score of any letters is the text's 5-gram score summed afresh, and the score a
    // suggestion reports for its own answer to the last bit: the split compares the truth
    // with the answer on the scale the search climbs.
    void scoreIsTheSuggestionsScore()
    {
        const solver::SymbolLetters truth = lettersOf(cipher_);
        const solver::SymbolLetters swapped = lettersOf(cipher_, u'k', u'z');
        for (const solver::SymbolLetters &letters : {truth, swapped}) {
            const double score = solver::ScoreOfLetters(cipher_.Problem, *model_, letters);
            QVERIFY(std::isfinite(score));
            QVERIFY(std::abs(score - scoreOfPlain(*model_, cipher_, letters)) < 1e-6 * std::abs(score));
        }
        solver::Options options;
        options.Threads = 2;
        const solver::Suggestion suggestion = solver::Suggest(cipher_.Problem, *model_, nullptr, options);
        QVERIFY(suggestion.Ok);
        solver::SymbolLetters answered;
        answered.fill(board::NoLetter);
        for (int s : cipher_.Problem.Symbols)
            answered[size_t(s)] = suggestion.Symbols[size_t(s)].Letter;
        QCOMPARE(solver::ScoreOfLetters(cipher_.Problem, *model_, answered), suggestion.Score);
        // A letter the user fixed is scored as it stands, as the suggestion scores it.
        solver::Problem fixedOne = cipher_.Problem;
        fixedOne.Fixed[size_t(cipher_.Problem.Symbols[0])] = truth[size_t(cipher_.Problem.Symbols[0])];
        QCOMPARE(solver::ScoreOfLetters(fixedOne, *model_, truth), solver::ScoreOfLetters(cipher_.Problem, *model_, truth));
    }

    // The kind follows from which of the two scores more; the answer is the truth only when
    // every occurring symbol has its true letter.
    void kindOfMiss_data()
    {
        QTest::addColumn<QString>("truthSwap");    // two letters the "truth" has exchanged, or empty
        QTest::addColumn<QString>("answerSwap");   // the same for the answer
        QTest::addColumn<int>("kind");
        QTest::newRow("answer is the truth") << QString() << QString() << int(solver::MissKind::None);
        QTest::newRow("answer with k and z exchanged") << QString() << QStringLiteral("kz") << int(solver::MissKind::Search);
        QTest::newRow("answer with a and e exchanged") << QString() << QStringLiteral("ae") << int(solver::MissKind::Search);
        QTest::newRow("truth reads worse than the answer") << QStringLiteral("kz") << QString() << int(solver::MissKind::Model);
        // A letter no symbol stands for changes nothing: still the truth.
        QTest::newRow("only a letter of no symbol differs") << QString() << QStringLiteral("qw") << int(solver::MissKind::None);
    }
    void kindOfMiss()
    {
        QFETCH(QString, truthSwap);
        QFETCH(QString, answerSwap);
        QFETCH(int, kind);
        const auto swapped = [&](const QString &pair) {
            return pair.isEmpty() ? lettersOf(cipher_) : lettersOf(cipher_, pair[0], pair[1]);
        };
        const solver::SymbolLetters truth = swapped(truthSwap);
        const solver::SymbolLetters answer = swapped(answerSwap);
        const solver::MissSplit split = solver::SplitMiss(cipher_.Problem, *model_, truth, answerOf(answer));
        QCOMPARE(int(split.Kind), kind);
        QCOMPARE(split.TruthScore, solver::ScoreOfLetters(cipher_.Problem, *model_, truth));
        QCOMPARE(split.AnswerScore, solver::ScoreOfLetters(cipher_.Problem, *model_, answer));
        if (kind == int(solver::MissKind::Search))
            QVERIFY(split.TruthScore > split.AnswerScore);
        if (kind == int(solver::MissKind::Model))
            QVERIFY(split.AnswerScore >= split.TruthScore);
    }

    // Letters that make no key, and a cipher without gaps, whose text the suggestion scores
    // with gaps of its own placing, are not scored.
    void unscorable_data()
    {
        QTest::addColumn<bool>("withoutGaps");
        QTest::addColumn<int>("damage");   // 0 none, 1 a letter given twice, 2 a symbol without a letter
        QTest::newRow("without gaps") << true << 0;
        QTest::newRow("a letter twice") << false << 1;
        QTest::newRow("a symbol without a letter") << false << 2;
    }
    void unscorable()
    {
        QFETCH(bool, withoutGaps);
        QFETCH(int, damage);
        solver::Problem problem = cipher_.Problem;
        if (withoutGaps)
            problem.GapBefore.assign(problem.GapBefore.size(), false);
        solver::SymbolLetters letters = lettersOf(cipher_);
        const size_t first = size_t(cipher_.Problem.Symbols[0]), second = size_t(cipher_.Problem.Symbols[1]);
        if (damage == 1)
            letters[second] = letters[first];
        if (damage == 2)
            letters[second] = board::NoLetter;
        QVERIFY(std::isnan(solver::ScoreOfLetters(problem, *model_, letters)));
    }
};

QTEST_GUILESS_MAIN(TestMissSplit)
#include "tst_misssplit.moc"
