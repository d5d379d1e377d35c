#pragma once

#include "solver/search/ScoredText.h"

#include <array>
#include <vector>

namespace solver {

// Another letter for a symbol and the score it costs, in bits.
struct Ranked {
    double Drop = 0;
    int Letter = -1;
};

// How sure a symbol's letter is: a score drop of d bits against an alternative weighs
// 2^(-d / scale) against the letter itself, the scale putting a single alternative
// uncertainBits behind at UncertainConfidence.
struct Confidence {
    double Own = 1;
    std::vector<int> Likeliest;   // the letters that cost least, best first
    std::array<Ranked, 2> Best{};
    std::array<double, 2> Share{0, 0};
};

// The confidence of each cipher symbol.
using Confidences = std::array<Confidence, board::SymbolCount>;

// For a free symbol: every other free letter with the score it costs, best first.
std::vector<Ranked> AlternativesOf(const CipherText &text, ScoredText<FiveGram> &scored, int symbol);
Confidence ConfidenceOf(const std::vector<Ranked> &ranked, double uncertainBits = 10);

} // namespace solver
