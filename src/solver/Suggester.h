#pragma once

#include "solver/Problem.h"

#include <functional>

namespace solver {

class LanguageModel;
class WordChecker;

// Proposes a letter for every symbol of the board. The fixed letters are kept and never
// given to another symbol. The amount of search is fixed by the cipher and the seed, so the
// answer is the same on any machine and thread count unless the safety net fires. The word
// checker may be null (or not ready): the word polish is then left out.
Suggestion Suggest(const Problem &problem, const LanguageModel &model, const WordChecker *words,
                   const Options &options);

// The same with the word checker still loading: words() is called once the letters are
// searched, when the word polish begins, and may wait for the checker; it may give null.
// The answer is the one the checker at hand gives.
Suggestion Suggest(const Problem &problem, const LanguageModel &model,
                   const std::function<const WordChecker *()> &words, const Options &options);

} // namespace solver
