/*
 * Runs one annealing restart: a given or random start key is scored, annealed and then finished
 * greedily. One Random, made from the seed, serves both the shuffle and the annealing, so an added
 * draw in RandomKey changes everything after it.
 */
#include "solver/search/Annealer.h"

#include <algorithm>
#include <cmath>

namespace solver {

Key RandomKey(const CipherText &text, Random &random)
{
    Key key;
    key.fill(-1);
    for (int s = 0; s < board::SymbolCount; ++s)
        if (text.FixedLetter[size_t(s)] >= 0)
            key[size_t(s)] = std::int8_t(text.FixedLetter[size_t(s)]);
    std::vector<int> letters = text.FreeLetters;
    for (int i = int(letters.size()) - 1; i > 0; --i)
        std::swap(letters[size_t(i)], letters[size_t(random.Below(i + 1))]);
    // FreeLetters must hold at least as many letters as Movable has symbols; any surplus goes
    // unused.
    for (size_t k = 0; k < text.Movable.size(); ++k)
        key[size_t(text.Movable[k])] = std::int8_t(letters[k]);
    return key;
}

RestartResult RunRestart(const CipherText &text, FourGram ngram, std::uint64_t seed,
                         const AnnealParameters &parameters, const std::function<bool()> &stop,
                         const Key *startKey)
{
    RestartResult result;
    Random random(seed);
    ScoredText<FourGram> scored(text, ngram);
    scored.SetKey(startKey ? *startKey : RandomKey(text, random));

    const double base = startKey       ? parameters.GivenKeyStartTemperature
                        : text.Gapless ? parameters.GaplessStartTemperature
                                       : parameters.StartTemperature;
    // Temperature grows with the square root of the length: 400 cells double the base, 25 halve
    // it.
    const double start = base * std::sqrt(text.CellCount / 100.0);
    const double end = !startKey && text.Gapless ? start * parameters.GaplessEndShare : 0;
    // When Anneal returns false the greedy finish is skipped and result goes back as it was
    // constructed.
    if (!Anneal(text, scored, random, start, end, parameters.Steps, stop))
        return result;
    GreedyFinish(text, scored);
    result.Letters = scored.Letters();
    result.Score = scored.Total();
    result.Done = true;
    return result;
}

} // namespace solver
