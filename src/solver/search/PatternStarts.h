#pragma once

// Keys to begin restarts from, made the way a person starts on a cipher with its word gaps:
// a long cipher word whose pattern of repeated symbols few words fit is read as one of the
// likeliest words that fit it, then the other words, longest first, each as the likeliest
// word that fits the letters given so far. A short cipher has many keys that read almost as
// well as the right one, and random restarts often settle on one of them; a key built from
// a few right words starts where the right one is near.

#include "solver/search/CipherText.h"
#include "solver/search/KeySearch.h"
#include "solver/search/ScoredText.h"

#include <vector>

namespace solver {

struct PatternStartRules {
    int SeedWords = 3;         // the cipher words read first, rarest patterns first
    int ReadingsPerWord = 4;   // the likeliest words tried for each of them
    int MinSeedLetters = 4;    // shorter words fit too many words to start from
    int ExtendedWords = 10;    // the other words then read, longest first
};

// The keys, at most SeedWords * ReadingsPerWord of them, distinct, in a fixed order: the same
// cipher and word list always give the same keys. A symbol left without a letter takes one
// of the free letters that remain, in order; fixed symbols keep their letters. Empty without
// candidates or without a word long enough.
std::vector<Key> PatternStartKeys(const CipherText &text, const WordCandidates &candidates,
                                  const PatternStartRules &rules = {});

} // namespace solver
