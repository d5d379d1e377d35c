/*
 * Weighs a symbol's letter against the other free letters: AlternativesOf tries each in the scored
 * text and takes it back, and ConfidenceOf turns the sorted drops into the letter's share of the
 * total weight.
 */
#include "solver/search/Confidence.h"

#include <algorithm>
#include <cmath>

namespace solver {


std::vector<Ranked> AlternativesOf(const CipherText &text, ScoredText<FiveGram> &scored, int symbol)
{
    std::vector<Ranked> ranked;
    for (int letter : text.FreeLetters) {
        if (letter == scored.LetterOf(symbol))
            continue;
        ranked.push_back({-scored.Try(symbol, letter), letter});
        scored.Reject();
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked &a, const Ranked &b) { return a.Drop < b.Drop; });
    return ranked;
}

Confidence ConfidenceOf(const std::vector<Ranked> &ranked, double uncertainBits)
{
    // With U for UncertainConfidence, a drop of uncertainBits weighs (1 - U) / U, so one such
    // alternative alone gives Own = U.
    const double confidenceScale = uncertainBits / std::log2(UncertainConfidence / (1 - UncertainConfidence));
    Confidence c;
    // The letter's own weight, at drop 0; without alternatives Own is therefore 1.
    double sum = 1;
    for (const Ranked &r : ranked)
        sum += std::exp2(-std::max(r.Drop, -60.0) / confidenceScale);
    c.Own = 1 / sum;
    for (size_t k = 0; k < ranked.size() && k < 8; ++k)
        c.Likeliest.push_back(ranked[k].Letter);
    for (size_t k = 0; k < 2 && k < ranked.size(); ++k) {
        c.Best[k] = ranked[k];
        c.Share[k] = std::exp2(-std::max(ranked[k].Drop, -60.0) / confidenceScale) / sum;
    }
    return c;
}

} // namespace solver
