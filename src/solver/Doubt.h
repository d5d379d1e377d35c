#pragma once

#include "solver/Confidence.h"
#include "solver/MarkContext.h"
#include "solver/ScoredText.h"

namespace solver {

class WordPolish;

// When a letter the score is sure of is still shown as doubtful: the score of a short or a
// rare symbol is sure of many wrong letters, a wrong letter that still spells words costs
// little score, and a full stop or comma against what the marks' rules say is a guess.
// Tuned on the tuning texts so that the letters shown as certain are right.
struct DoubtRules {
    // The score drop to a single alternative at which a letter is shown as just uncertain.
    double UncertainBits = 3;
    // The confidence a doubtful symbol is shown with at most: below UncertainConfidence.
    double Doubtful = 0.6;
    // A symbol seen at most this many times is doubtful unless its best alternative costs
    // RareStrongBits or more.
    int RareOccurrences = 1;
    double RareStrongBits = 8;
    // A symbol whose best alternative makes as many valid words as its letter is doubtful
    // unless that alternative costs WordStrongBits or more.
    double WordStrongBits = 10;
    // Both at once, a symbol seen once whose alternative spells words as well: only a very
    // strong score vouches for it.
    double RareWordStrongBits = 30;
    // Every symbol is doubtful in a cipher shorter than ShortCells cells (many keys read as
    // Hungarian there, the right one among them or not), and where fewer than this share of
    // the words are valid (the key reads as no Hungarian text).
    double ValidWordShare = 0.8;
    int ShortCells = 70;
};

// Lowers the confidence of the symbols whose letter the score alone cannot vouch for (see
// DoubtRules). polish is null without a word check.
void DoubtSymbols(const CipherText &text, ScoredText<FiveGram> &five, WordPolish *polish,
                  const DoubtRules &rules, const MarkWeights &marks, Confidences &confidence);

} // namespace solver
