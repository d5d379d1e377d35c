#pragma once

// A cipher written without word gaps. The letter model counts the gap as a letter, so the
// letters around a missing gap score as if they stood inside one long word and the right key
// reads worse than a wrong one. The search runs on such a cipher under a table that lets
// a gap stand unseen before each letter, and once it has a key the likeliest gaps are put
// in, so that the finish, the word polish and the marks see words again.

#include "solver/search/CipherText.h"
#include "solver/Problem.h"
#include "solver/search/ScoredText.h"

#include <vector>

namespace solver {

// The 4-gram table for a text without gaps, indexed as the dense one: log2 of
// P(d | a b c) + P(gap | a b c) * P(d | b c gap), the second term the case of a word ending
// after c. Where d or the context is the gap itself (the text's ends) it is the dense value.
std::vector<float> GaplessTable(const float *four);

// The word gaps that make the text likeliest under the dense 4-gram table, given the key:
// GapBefore for each cell (never before the first), by dynamic programming over whether
// a gap stands before each of the last two letters.
std::vector<bool> LikeliestGaps(const CipherText &text, const Key &key, const float *four);

// Single letter moves (a swap with the symbol holding the letter, or a move to an unused
// one) while any makes the text likelier with its likeliest gaps placed anew; ends in a local
// maximum of that score. The gapless table sums a gap's two cases over one letter only, so it
// can prefer a key that reads a mark where a letter stands, which the whole text with its
// gaps does not.
// four is the dense table, in any of its forms.
// score, when given, takes the text's log2 likelihood with its gaps under the key returned.
Key GappedFinish(const CipherText &text, const Key &key, const FourGram &four, double *score = nullptr);

// What the text with its likeliest gaps loses, in bits, when a symbol takes another letter
// instead of its own (swapped with the symbol that holds it, if any), the gaps placed anew
// for each key. Without gaps the cut of the text follows its key: within the cut made for
// its own letter an alternative reads worse than it would with gaps of its own.
// The text's own score is found once, when made; four is the dense table, in any of its
// forms, and must outlive this.
class GappedDrops {
public:
    GappedDrops(const CipherText &text, const Key &key, const FourGram &four);
    // The loss for each of letters given to symbol, in their order.
    std::vector<double> Of(int symbol, const std::vector<int> &letters) const;

private:
    const FourGram &four_;
    Key key_;
    std::vector<int> symbols_;   // the cipher's symbols in order, without its gaps
    std::vector<int> plain_;     // their letters under the key
    double own_ = 0;             // the text's score with its likeliest gaps
};

} // namespace solver
