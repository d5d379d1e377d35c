#pragma once

#include "solver/search/CipherText.h"
#include "solver/search/Random.h"
#include "solver/search/ScoredText.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace solver {

struct AnnealParameters {
    // The start temperature for 100 cells, in bits; it grows with the square root of the
    // length, as the score differences of a swap do.
    double StartTemperature = 15;
    // The same for a text without gaps, searched under the gapless table: its score is
    // smoother and a hot start walks away from the keys that read well (measured on the
    // tuning texts: 2 to 4 bits find the right key most often).
    double GaplessStartTemperature = 3;
    // There the walk ends at this share of its start temperature, the greedy finish taking
    // over: under the gapless table the key forms between about half the start temperature
    // and the start, and the last, cold half of a walk to zero was wasted (on the tuning
    // texts at 250 cells the restarts' best key was right on 39 ciphers of 54 instead of 28,
    // at 150 cells on 20 of 135 instead of 10, for the same steps).
    double GaplessEndShare = 0.5;
    // The same for a restart that begins from a given key rather than a random one (a cipher
    // without gaps, once its gaps are placed): cool enough to keep most of the key, warm enough
    // to move the letters the gaps showed wrong (on the tuning texts 2, 5 and 10 bits did
    // about as well: the greedy finish from the key does most of the work).
    double GivenKeyStartTemperature = 5;
    int Steps = 20000;
};

struct RestartResult {
    Key Letters{};
    double Score = 0;   // 4-gram score, bits
    bool Done = false;
};

// A key for the text with the fixed letters in place and the free symbols given distinct
// free letters at random.
Key RandomKey(const CipherText &text, Random &random);

// A bound on the greedy finish's passes over every symbol and letter: each pass that moves
// anything gains score, and from a restart's end a handful of passes reach the maximum, so
// the bound only keeps a pathological text from running on.
constexpr int MaxGreedyPasses = 64;

// Moves single letters (swaps with the symbol holding the letter, or a move to an unused
// letter) while any improves the score; ends in a local maximum.
template <class Ngram>
void GreedyFinish(const CipherText &text, ScoredText<Ngram> &scored)
{
    bool improved = true;
    for (int pass = 0; improved && pass < MaxGreedyPasses; ++pass) {
        improved = false;
        for (int symbol : text.Movable) {
            for (int letter : text.FreeLetters) {
                if (letter == scored.LetterOf(symbol))
                    continue;
                if (scored.Try(symbol, letter) > 1e-6) {
                    scored.Accept();
                    improved = true;
                } else {
                    scored.Reject();
                }
            }
        }
    }
}

// Simulated annealing over letter moves with a temperature (bits) falling linearly from start
// to end, from the key the scored text holds. False when stop said so before the end.
template <class Ngram>
bool Anneal(const CipherText &text, ScoredText<Ngram> &scored, Random &random, double start,
            double end, int steps, const std::function<bool()> &stop)
{
    const int movable = int(text.Movable.size());
    const int letters = int(text.FreeLetters.size());
    if (movable == 0 || letters < 2)
        return true;
    for (int step = 0; step < steps; ++step) {
        if ((step & 255) == 0 && stop && stop())
            return false;
        const double temperature = std::max(start + (end - start) * (double(step) / steps), 1e-3);
        const int symbol = text.Movable[size_t(random.Below(movable))];
        const int letter = text.FreeLetters[size_t(random.Below(letters))];
        if (letter == scored.LetterOf(symbol))
            continue;
        const double delta = scored.Try(symbol, letter);
        if (delta >= 0 || (delta > -30 * temperature && random.Unit() < std::exp2(delta / temperature)))
            scored.Accept();
        else
            scored.Reject();
    }
    return true;
}

// One restart: simulated annealing from a random key (or from startKey, when given) over letter
// moves, then the greedy finish. stop is asked now and then; when it says so the restart ends
// unfinished (Done false).
RestartResult RunRestart(const CipherText &text, FourGram ngram, std::uint64_t seed,
                         const AnnealParameters &parameters, const std::function<bool()> &stop,
                         const Key *startKey = nullptr);

} // namespace solver
