/*
 * Tries listed words in place of each word the checker rejects and keeps the single best resulting
 * key. Each trial begins at the same start key, swaps letters in through Try and Accept, is valued
 * as score plus a bonus per valid word, and is then undone with SetKey. The caller's ScoredText
 * thus ends at the best key found, or at the start key when the round returns false.
 */
#include "solver/search/WordPolish.h"

#include <algorithm>
#include <optional>

namespace solver {

bool CandidateRound(const CipherText &text, ScoredText<FiveGram> &five, WordPolish &polish,
                    const WordCandidates &wordCandidates,
                    const Confidences &confidence,
                    const SearchParameters &parameters, double floor)
{
    const auto certain = [&](int s) {
        return text.FixedLetter[size_t(s)] >= 0 || confidence[size_t(s)].Own >= parameters.PolishBelowConfidence;
    };
    const Key start = five.Letters();
    const double startValue = five.Total() + parameters.PolishBitsPerWord * polish.AllValidWords(five.Plain());
    // The margin keeps rounding differences between summed scores from passing as a gain.
    double bestValue = startValue + 1e-6;
    std::optional<Key> bestKey;
    for (int w = 0; w < polish.WordCount(); ++w) {
        if (!polish.CanBeWord(w) || polish.IsValid(five.Plain(), w))
            continue;
        const std::vector<int> pattern = polish.Pattern(w);
        std::vector<QChar> known;
        bool open = false;
        for (int s : pattern) {
            known.push_back(certain(s) ? LetterOfCode(five.LetterOf(s)) : board::NoLetter);
            open = open || !certain(s);
        }
        if (!open)
            continue;
        QString taken;
        for (int s : text.Occurring)
            if (certain(s) && std::find(pattern.begin(), pattern.end(), s) == pattern.end())
                taken += LetterOfCode(five.LetterOf(s));
        for (const QString &word : wordCandidates(pattern, known, parameters.WordCandidatesTried, taken)) {
            if (word.size() != qsizetype(pattern.size()))
                continue;
            for (size_t k = 0; k < pattern.size(); ++k) {
                const int letter = CodeOfLetter(word[qsizetype(k)]);
                // The symbol's letter is read afresh at each place, since an earlier swap may have
                // moved it.
                if (letter < 0 || certain(pattern[k]) || five.LetterOf(pattern[k]) == letter)
                    continue;
                // A fixed symbol never gives its letter away.
                const int holder = five.SymbolOf(letter);
                if (holder >= 0 && text.FixedLetter[size_t(holder)] >= 0)
                    continue;
                five.Try(pattern[k], letter);
                five.Accept();
            }
            const double value = five.Total() + parameters.PolishBitsPerWord * polish.AllValidWords(five.Plain());
            // The floor bounds the score alone, so extra valid words cannot buy a key that scores
            // below it.
            if (value > bestValue && five.Total() >= floor - 1e-6) {
                bestValue = value;
                bestKey = five.Letters();
            }
            five.SetKey(start);
        }
    }
    if (bestKey)
        five.SetKey(*bestKey);
    return bool(bestKey);
}

} // namespace solver
