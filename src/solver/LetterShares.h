#pragma once

#include "solver/Alphabet.h"
#include "solver/LanguageModel.h"

#include <array>

namespace solver {

// How often each of the 32 letters (palette order, "." and "," included) comes
// among the letters of Hungarian text, word gaps left out, as the model's 4-gram
// table gives them in the long run. The shares sum to 1. Some tens of
// milliseconds of work: a caller keeps the answer.
std::array<double, LetterCount> LetterShares(const LanguageModel &model);

// How many of a text's cells each letter is expected to fill: the shares times
// the number of cells (a board's cells are its letters, gaps are no cells).
std::array<double, LetterCount> ExpectedLetterCounts(const LanguageModel &model, int cells);
// The same from shares already worked out (LetterShares).
std::array<double, LetterCount> ExpectedLetterCounts(const std::array<double, LetterCount> &shares,
                                                     int cells);

} // namespace solver
