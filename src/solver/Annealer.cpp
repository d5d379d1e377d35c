/*
 * Searches for a high-scoring key by simulated annealing. A restart draws a random key, tries
 * single letter moves while the temperature falls, and ends with a greedy climb. The scored text
 * holds the current key throughout, and each trial on it is settled by an accept or a reject
 * before the next.
 */
#include "solver/Annealer.h"

#include <algorithm>
#include <cmath>

namespace solver {

Key RandomKey(const CipherText &text, Random &random)
{
    Key key;
    key.fill(-1);
    for (int s = 0; s < LetterCount; ++s)
        if (text.FixedLetter[size_t(s)] >= 0)
            key[size_t(s)] = std::int8_t(text.FixedLetter[size_t(s)]);
    std::vector<int> letters = text.FreeLetters;
    for (int i = int(letters.size()) - 1; i > 0; --i)
        std::swap(letters[size_t(i)], letters[size_t(random.Below(i + 1))]);
    // Needs at least as many free letters as movable symbols; with 3 symbols and 5 letters, the
    // last 2 shuffled letters stay unused.
    for (size_t k = 0; k < text.Movable.size(); ++k)
        key[size_t(text.Movable[k])] = std::int8_t(letters[k]);
    return key;
}

RestartResult RunRestart(const CipherText &text, FourGram ngram, std::uint64_t seed,
                         const AnnealParameters &parameters, const std::function<bool()> &stop)
{
    RestartResult result;
    Random random(seed);
    ScoredText<FourGram> scored(text, ngram);
    scored.SetKey(RandomKey(text, random));

    const int movable = int(text.Movable.size());
    const int letters = int(text.FreeLetters.size());
    if (movable > 0 && letters > 1) {
        const double start = parameters.StartTemperature * std::sqrt(text.CellCount / 100.0);
        const int steps = parameters.Steps;
        for (int step = 0; step < steps; ++step) {
            // Asked at steps 0, 1024, 2048 and so on; stopping returns the result without its
            // letters or score filled in.
            if ((step & 1023) == 0 && stop && stop())
                return result;
            const double temperature = std::max(start * (1.0 - double(step) / steps), 1e-3);
            const int symbol = text.Movable[size_t(random.Below(movable))];
            const int letter = text.FreeLetters[size_t(random.Below(letters))];
            if (letter == scored.LetterOf(symbol))
                continue;
            const double delta = scored.Try(symbol, letter);
            // A loss equal to the temperature passes half the time. Beyond 30 temperatures the
            // chance is under 2^-30, so no random number is drawn.
            if (delta >= 0 || (delta > -30 * temperature
                               && random.Unit() < std::exp2(delta / temperature)))
                scored.Accept();
            else
                scored.Reject();
        }
        GreedyFinish(text, scored);
    }
    result.Letters = scored.Letters();
    result.Score = scored.Total();
    result.Done = true;
    return result;
}

} // namespace solver
