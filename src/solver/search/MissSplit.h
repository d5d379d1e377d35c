#pragma once

// Why a suggestion missed the true text: the program's own score of the true letters
// against that of its answer. Where the truth scores better, the search did not find a key
// the score prefers (a search failure: more or better search would mend it); where the
// answer scores as well or better, the score itself prefers the wrong text (a model failure:
// only better language data or word rules mend it).

#include "solver/Problem.h"

#include <QChar>

#include <array>

namespace solver {

class LanguageModel;

// A letter for each cipher symbol (board::NoLetter where a symbol has none).
using SymbolLetters = std::array<QChar, board::SymbolCount>;

// The score a suggestion reports (Suggestion::Score: the log2 probability of the text under
// the 5-gram model, bits) of the cipher read with these letters. The cipher must be written
// with its word gaps, and the letters must give every occurring symbol a letter of its own;
// NaN otherwise.
double ScoreOfLetters(const Problem &problem, const LanguageModel &model, const SymbolLetters &letters);

enum class MissKind {
    None,     // the answer is the truth on every occurring symbol
    Search,   // the truth scores better than the answer
    Model,    // the answer scores as well as the truth or better
};

struct MissSplit {
    MissKind Kind = MissKind::None;
    double TruthScore = 0;
    double AnswerScore = 0;
};

// The split for one answer; the scores are NaN, and the kind Model, where ScoreOfLetters
// cannot score them (a cipher without gaps).
MissSplit SplitMiss(const Problem &problem, const LanguageModel &model, const SymbolLetters &truth,
                    const Suggestion &answer);

} // namespace solver
