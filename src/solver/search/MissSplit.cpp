/*
 * Scores a cipher under a given reading, and sorts a wrong answer by comparing two such scores.
 * SplitMiss gathers the answer's letters by symbol and passes them and the true letters through
 * ScoreOfLetters, which turns letters into a key and totals the text under the 5-gram model. Both
 * readings take the same path, so their scores compare directly.
 */
#include "solver/search/MissSplit.h"

#include "solver/Alphabet.h"
#include "solver/search/CipherText.h"
#include "solver/LanguageModel.h"
#include "solver/search/ScoredText.h"

#include <cmath>
#include <limits>

namespace solver {

double ScoreOfLetters(const Problem &problem, const LanguageModel &model, const SymbolLetters &letters)
{
    constexpr double unscored = std::numeric_limits<double>::quiet_NaN();
    if (WrittenWithoutGaps(problem))
        return unscored;
    // The letters are scored as they stand, the user's fixed ones included: the same text the
    // suggestion's score is the score of.
    Problem free = problem;
    free.Fixed.fill(board::NoLetter);
    const CipherTextResult laid = MakeCipherText(free);
    if (!laid.Error.isEmpty())
        return unscored;
    Key key;
    key.fill(-1);
    // Two symbols may not share a letter: once one has taken "a", a second "a" ends in NaN.
    std::array<bool, LetterCount> used{};
    for (int s : laid.Text.Occurring) {
        const int code = CodeOfLetter(letters[size_t(s)]);
        if (code < 0 || used[size_t(code)])
            return unscored;
        used[size_t(code)] = true;
        key[size_t(s)] = std::int8_t(code);
    }
    const FiveGramFunction five = [&model](int a, int b, int c, int d, int e) { return model.Log5(a, b, c, d, e); };
    ScoredText<FiveGram> scored(laid.Text, FiveGram{&five});
    scored.SetKey(key);
    return scored.Total();
}

MissSplit SplitMiss(const Problem &problem, const LanguageModel &model, const SymbolLetters &truth,
                    const Suggestion &answer)
{
    MissSplit split;
    SymbolLetters answered;
    answered.fill(board::NoLetter);
    bool same = true;
    for (int s : problem.Symbols) {
        answered[size_t(s)] = answer.Symbols[size_t(s)].Letter;
        same = same && answered[size_t(s)] == truth[size_t(s)];
    }
    split.TruthScore = ScoreOfLetters(problem, model, truth);
    split.AnswerScore = ScoreOfLetters(problem, model, answered);
    // A comparison with NaN is false, so a miss falls to Model even when only the answer lacks a
    // score. Truth at -200 against an answer at -210 gives Search.
    if (same)
        split.Kind = MissKind::None;
    else
        split.Kind = split.TruthScore > split.AnswerScore ? MissKind::Search : MissKind::Model;
    return split;
}

} // namespace solver
