#pragma once

#include "solver/Alphabet.h"
#include "solver/MarkWords.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace solver {

// What tells a full stop from a comma beyond the letters around it. The letter model sees
// only the first two or three letters of the word after a mark, so the two marks score
// within a few bits of each other. Hungarian writes a comma before every subordinate clause
// and before most conjunctions, and a cipher ends with its last sentence.
// The weights were first set under a letter model trained mostly on short interface
// messages, which hold few commas. Trained on novels as well, whose long sentences hold
// many more commas, the model reads the marks more firmly and overruled the rules where
// they and it disagree; every weight is now half as large again as it was (the rules'
// proportions kept), which on the contest-like tuning texts set 110 cells from 94.18 % to
// 95.04 % of the marks right and 150 cells from 96.18 % to 97.40 %, without gaps 150 cells
// of the other tuning texts from 88.64 % to 88.94 %, and changed no mark of the other
// tuning texts with gaps (1.25 times gained only the 110 cells' part, twice nothing more).
struct MarkWeights {
    // Bits for a comma (against a full stop) before a word that opens a subordinate
    // clause: hogy, mert, hanem, ami-, amely-, aki-, ahol, amikor, mint ...; the same before
    // the word that takes up such a clause opening the sentence ("aki ..., annak").
    double ClauseWord = 12;
    // The same before a conjunction that often but not always follows a comma: de, és,
    // ha, majd, vagy ...
    double Conjunction = 3;
    // Bits for a full stop as the text's last letter, and as many against a comma there: a
    // cipher ends with its sentence, while the letter model, which knows no end of text,
    // reads a comma after "kérem" and the like there.
    double FinalStop = 18;
    // Bits against a full stop that ends a sentence of fewer than ShortSentenceWords words
    // (counted from the text's start or the last full stop).
    double ShortSentence = 6;
    int ShortSentenceWords = 3;
    // Bits against a full stop that ends a sentence opened by a subordinate clause
    // ("amikor ...", "ha ...") with no comma in it: the main clause is missing.
    double ClauseWithoutComma = 9;
    // Bits against a full stop after a word no Hungarian sentence ends with (the article
    // "a", "két", "hanem"): the mark after it can only be a comma.
    double NoSentenceEnd = 12;
    // How much of the marks' words (MarkWords: the word a mark ends and the word after it)
    // counts, where the data has them: half of it for a full stop, as much against a comma.
    // On the tuning texts with gaps 1 put the most marks right; 0.5 and 2 each lost a few
    // points at some lengths. With the words, ClauseWord at 6 or 0 instead of 12 moved the
    // marks by a cipher or two either way and solved no more.
    double WordShare = 1;
};

// How strongly a word, folded and without its mark, asks for a comma before it: 2 for a
// word opening a subordinate clause, 1 for a conjunction, 0 otherwise.
int CommaPull(const QString &word);

// Whether a sentence opening with this word (folded) starts with a subordinate clause.
bool OpensSubordinateClause(const QString &word);

// Whether this word (folded) can take up a subordinate clause standing before it, after
// its comma: "aki ..., az", "ahol ..., ott", "amikor ..., akkor".
bool AnswersRelative(const QString &word);

// Whether no sentence ends with this word (folded): the article "a", which always stands
// before its noun ("az" is a pronoun too: "mi az?"), "két", the form of two that only
// stands before a noun, and "hanem", which always joins what follows it.
bool EndsNoSentence(const QString &word);

// The marks' bias of a symbol sequence (letters by palette place, the gap as GapCode):
// the weights summed over every comma and full stop that ends a word, in bits, with the
// words' own bits where words is given. Only the difference between two keys that exchange
// the marks means anything.
double MarkBias(const std::vector<std::uint8_t> &plain, const MarkWeights &weights = {},
                const MarkWords *words = nullptr);

} // namespace solver
