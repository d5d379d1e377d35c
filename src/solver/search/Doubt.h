#pragma once

#include "solver/search/Confidence.h"
#include "solver/search/MarkContext.h"
#include "solver/search/ScoredText.h"

namespace solver {

class WordPolish;

// When a letter the score is sure of is still shown as doubtful: the score of a short or a
// rare symbol is sure of many wrong letters, a wrong letter that still spells words costs
// little score, and a full stop or comma against what the marks' rules say is a guess.
// Tuned on the tuning texts at 80 to 150 cells, so that the letters shown as certain are right
// (at most one in 200 wrong, nine in ten wrong letters shown as uncertain) while few right
// letters are doubted; the figures below are what each value did there.
struct DoubtRules {
    // The score drop to a single alternative at which a letter is shown as just uncertain.
    // At 3 bits more than one in 200 of the letters shown as certain were wrong; at 6 the
    // score alone doubts the letters a close alternative could stand for, and the rules below
    // need to catch only what lies beyond that (at 7 more than 15 % of the right letters are
    // doubted). In a cipher without gaps the same margin is also asked of each alternative
    // with the gaps placed anew for it (see DoubtSymbols).
    double UncertainBits = 6;
    // The confidence a doubtful symbol is shown with at most: below UncertainConfidence.
    double Doubtful = 0.6;
    // A symbol seen at most this many times is doubtful unless its best alternative costs
    // RareStrongBits or more (a symbol seen once rests on a few five-letter runs only: without
    // the rule, and the one below, more than a quarter more wrong letters are shown as
    // certain).
    int RareOccurrences = 1;
    double RareStrongBits = 7;
    // A symbol whose best alternative makes as many valid words as its letter is doubtful
    // unless that alternative costs WordStrongBits or more; above UncertainBits, else the rule
    // says nothing the score does not.
    double WordStrongBits = 8;
    // Both at once, a symbol seen once whose alternative spells words as well: only a strong
    // score vouches for it. From 15 to 30 bits it doubted seven right letters for each wrong one
    // it caught.
    double RareWordStrongBits = 15;
    // Every symbol is doubtful in a cipher shorter than ShortCells cells (many keys read as
    // Hungarian there, the right one among them or not), and where fewer than this share of
    // the words are valid (the key reads as no Hungarian text; the rule that catches most
    // wrong letters). At 65 cells instead of 70 the tuning texts' ciphers of 65 to 69 cells
    // showed 10 wrong letters among their 386 certain ones (2.6 %, and 5 % of the certain
    // letters of the held-out 60-cell row wrong); doubting them whole keeps the certain
    // letters right there, at the price of more right letters shown as uncertain in such
    // short ciphers (on the tuning texts, whose 80-cell row holds cuts from 64 cells on,
    // 17 % of the right letters at 80 to 150 cells, against 14.5 % with 65).
    double ValidWordShare = 0.8;
    int ShortCells = 70;
    // A symbol that stands in no valid word, only in names and foreign words ("quentin",
    // "squash"), is doubtful whatever its score: the letter model reads a rare letter of a
    // name as a common one at little cost ("opentin"). On the tuning texts, which hold few
    // names, it changed no confidence at 80 to 150 cells.
    bool DoubtWithoutWords = true;
    // The same where the words the dictionary lacks are at least this share of the words a
    // symbol stands in: a name, a loanword or a misread word ("tumi a kunyhoban ... tupost" for
    // "tomi a konyhában ... tojást") vouches for none of its letters, and a symbol seen in a
    // few words, one of them valid, is still mostly vouched for by the letter model alone
    // (1 keeps only the rule above).
    double InvalidWordShare = 0.5;
};

// Lowers the confidence of the symbols whose letter the score alone cannot vouch for (see
// DoubtRules). polish is null without a word check. ownGaps is the dense 4-gram table where
// the cipher was written without gaps and the text's gaps are the search's own, else null.
void DoubtSymbols(const CipherText &text, ScoredText<FiveGram> &five, WordPolish *polish,
                  const DoubtRules &rules, const MarkWeights &marks, const MarkWords *markWords,
                  const FourGram *ownGaps, Confidences &confidence);

} // namespace solver
