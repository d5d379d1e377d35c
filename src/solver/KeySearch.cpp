#include "solver/KeySearch.h"

#include "solver/Confidence.h"
#include "solver/RestartPool.h"
#include "solver/WordPolish.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace solver {

namespace {

QString cancelledMessage() { return QStringLiteral("A javaslat keresése megszakadt."); }

// The previous suggestion's letters where they still fit: fixed symbols take their fixed
// letters, a free symbol keeps its old letter unless that is now fixed or already given,
// and symbols left without one take the free letters that remain, in order.
Key repairedKey(const CipherText &text, const Suggestion &previous, bool *unchanged)
{
    Key key;
    key.fill(-1);
    std::array<bool, LetterCount> used{};
    for (int s : text.Occurring)
        if (text.FixedLetter[size_t(s)] >= 0) {
            key[size_t(s)] = std::int8_t(text.FixedLetter[size_t(s)]);
            used[size_t(text.FixedLetter[size_t(s)])] = true;
        }
    *unchanged = true;
    for (int s : text.Occurring) {
        const int old = SymbolOfLetter(previous.Symbols[size_t(s)].Letter);
        if (text.FixedLetter[size_t(s)] >= 0) {
            if (old != text.FixedLetter[size_t(s)])
                *unchanged = false;
            continue;
        }
        if (old >= 0 && !used[size_t(old)]) {
            key[size_t(s)] = std::int8_t(old);
            used[size_t(old)] = true;
        } else {
            *unchanged = false;
        }
    }
    size_t nextFree = 0;
    for (int s : text.Movable) {
        if (key[size_t(s)] >= 0)
            continue;
        while (used[size_t(text.FreeLetters[nextFree])])
            ++nextFree;
        key[size_t(s)] = std::int8_t(text.FreeLetters[nextFree]);
        used[size_t(text.FreeLetters[nextFree])] = true;
    }
    return key;
}

// Gives a free symbol holding a full stop or a comma the other mark (exchanging the two
// where both occur) while the marks' bias gains more than the score loses; never below the
// floor. True when a mark moved.
bool weighMarks(const CipherText &text, ScoredText<FiveGram> &five, const MarkWeights &weights, double floor)
{
    const int stop = SymbolOfLetter(u'.');
    const int comma = SymbolOfLetter(u',');
    const auto isFree = [&](int letter) {
        return std::find(text.FreeLetters.begin(), text.FreeLetters.end(), letter) != text.FreeLetters.end();
    };
    bool movedAny = false;
    for (int pass = 0; pass < 2; ++pass) {
        bool moved = false;
        for (int letter : {stop, comma}) {
            const int symbol = five.SymbolOf(letter);
            const int other = letter == stop ? comma : stop;
            if (symbol < 0 || text.FixedLetter[size_t(symbol)] >= 0 || !isFree(other))
                continue;
            const double before = MarkBias(five.Plain(), weights);
            const double delta = five.Try(symbol, other);
            const double after = MarkBias(five.Plain(), weights);
            if (delta + after - before > 1e-6 && five.Total() + delta >= floor - 1e-6) {
                five.Accept();
                moved = true;
            } else {
                five.Reject();
            }
        }
        movedAny = movedAny || moved;
        if (!moved)
            break;
    }
    return movedAny;
}

} // namespace

Suggestion SearchKey(const Problem &problem, const SearchModel &model, const WordJudge &judge,
                     const WordCandidates &wordCandidates, const Options &options,
                     const SearchParameters &parameters)
{
    Suggestion suggestion;
    CipherTextResult laid = MakeCipherText(problem);
    if (!laid.Error.isEmpty()) {
        suggestion.Error = laid.Error;
        return suggestion;
    }
    const CipherText &text = laid.Text;
    ScoredText<FiveGram> five(text, FiveGram{&model.Five});

    // The candidates: the previous key where it still fits, and the restarts' best.
    std::vector<Key> candidates;
    bool previousFits = false;
    if (options.Previous && options.Previous->Ok) {
        candidates.push_back(repairedKey(text, *options.Previous, &previousFits));
        ScoredText<FourGram> four(text, FourGram{model.Four});
        four.SetKey(candidates.back());
        GreedyFinish(text, four);
        candidates.push_back(four.Letters());
    }
    if (text.Movable.empty()) {
        Random unused(0);
        candidates.push_back(RandomKey(text, unused));
    } else {
        std::vector<RestartResult> restarts = RunRestarts(text, model, options, parameters);
        if (IsCancelled(options)) {
            suggestion.Error = cancelledMessage();
            return suggestion;
        }
        std::stable_sort(restarts.begin(), restarts.end(),
                         [](const RestartResult &a, const RestartResult &b) { return a.Score > b.Score; });
        int taken = 0;
        std::vector<Key> distinct;
        for (const RestartResult &r : restarts) {
            if (taken >= parameters.RerankedKeys)
                break;
            if (std::find(distinct.begin(), distinct.end(), r.Letters) != distinct.end())
                continue;
            distinct.push_back(r.Letters);
            ++taken;
        }
        candidates.insert(candidates.end(), distinct.begin(), distinct.end());
    }

    // The 5-gram model ranks the candidates and the best gets a greedy finish under it.
    // (Counting valid words into the ranking was measured to pick worse keys.)
    std::optional<WordPolish> polish;
    if (judge && !text.Movable.empty()) {
        polish.emplace(text, judge);
        polish->Prepare();
    }
    double floor = -INFINITY;
    Key best{};
    double bestValue = -INFINITY;
    for (size_t k = 0; k < candidates.size(); ++k) {
        five.SetKey(candidates[k]);
        if (k == 0 && previousFits)
            floor = five.Total();
        if (five.Total() < floor)
            continue;
        const double value = five.Total();
        if (value > bestValue) {
            bestValue = value;
            best = candidates[k];
        }
    }
    five.SetKey(best);
    GreedyFinish(text, five);

    std::array<Confidence, LetterCount> confidence{};
    const auto rate = [&] {
        for (int s : text.Movable)
            confidence[size_t(s)] = ConfidenceOf(AlternativesOf(text, five, s));
    };
    rate();

    if (polish) {
        // Each round makes the one move of an uncertain symbol that gains the most: a valid
        // word is worth PolishBitsPerWord bits of score.
        bool moved = false;
        for (int round = 0; round < 8; ++round) {
            double bestGain = 1e-6;
            int bestSymbol = -1, bestLetter = -1;
            for (int s : text.Movable) {
                if (confidence[size_t(s)].Own >= parameters.PolishBelowConfidence)
                    continue;
                // The letters the last rating found likeliest: the polish moves are few,
                // so the rating is not redone between them.
                for (int letter : confidence[size_t(s)].Likeliest) {
                    if (letter == five.LetterOf(s))
                        continue;
                    const int other = five.SymbolOf(letter);
                    const int before = polish->ValidWords(five.Plain(), s, other);
                    const double delta = five.Try(s, letter);
                    const int after = polish->ValidWords(five.Plain(), s, other);
                    five.Reject();
                    if (after <= before || five.Total() + delta < floor - 1e-6)
                        continue;
                    const double gain = parameters.PolishBitsPerWord * (after - before) + delta;
                    if (gain > bestGain) {
                        bestGain = gain;
                        bestSymbol = s;
                        bestLetter = letter;
                    }
                }
            }
            if (bestSymbol < 0)
                break;
            five.Try(bestSymbol, bestLetter);
            five.Accept();
            moved = true;
        }
        if (moved)
            rate();
        moved = false;
        if (wordCandidates) {
            for (int round = 0; round < 4; ++round)
                if (CandidateRound(text, five, *polish, wordCandidates, confidence, parameters, floor))
                    moved = true;
                else
                    break;
        }
        if (moved)
            rate();
    }
    if (parameters.WeighMarks && weighMarks(text, five, parameters.Marks, floor))
        rate();

    if (IsCancelled(options)) {
        suggestion.Error = cancelledMessage();
        return suggestion;
    }
    for (int s : text.Occurring) {
        SymbolSuggestion &out = suggestion.Symbols[size_t(s)];
        out.Letter = LetterOfSymbol(five.LetterOf(s));
        if (text.FixedLetter[size_t(s)] >= 0) {
            out.Fixed = true;
            out.Confidence = 1;
            continue;
        }
        const Confidence &c = confidence[size_t(s)];
        out.Confidence = c.Own;
        for (size_t k = 0; k < 2; ++k) {
            out.Alternatives[k] = c.Best[k].Letter >= 0 ? LetterOfSymbol(c.Best[k].Letter) : board::NoLetter;
            out.AlternativeConfidence[k] = c.Share[k];
        }
    }
    suggestion.Score = five.Total();
    suggestion.Ok = true;
    return suggestion;
}

} // namespace solver
