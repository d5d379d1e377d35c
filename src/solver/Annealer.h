#pragma once

#include "solver/CipherText.h"
#include "solver/Random.h"
#include "solver/ScoredText.h"

#include <functional>

namespace solver {

struct AnnealParameters {
    // The start temperature for 100 cells, in bits; it grows with the square root of the
    // length, as the score differences of a swap do.
    double StartTemperature = 15;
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

// Moves single letters (swaps with the symbol holding the letter, or a move to an unused
// letter) while any improves the score; ends in a local maximum.
template <class Ngram>
void GreedyFinish(const CipherText &text, ScoredText<Ngram> &scored)
{
    bool improved = true;
    while (improved) {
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

// One restart: simulated annealing from a random key over letter moves, then the greedy
// finish. stop is asked now and then; when it says so the restart ends unfinished
// (Done false).
RestartResult RunRestart(const CipherText &text, FourGram ngram, std::uint64_t seed,
                         const AnnealParameters &parameters, const std::function<bool()> &stop);

} // namespace solver
