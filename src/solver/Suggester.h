#pragma once

#include "board/Cell.h"
#include "board/Puzzle.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <vector>

namespace solver {

class LanguageModel;
class WordChecker;
class WordList;

// A board as the solver sees it.
struct Problem {
    std::vector<int> Symbols;      // cipher symbol (0..31) of each cell, in order
    std::vector<bool> GapBefore;   // word gap before each cell
    std::array<QChar, 32> Fixed;   // per cipher symbol: the user's letter, or board::NoLetter

    Problem() { Fixed.fill(board::NoLetter); }
};

// Below this confidence a suggested letter is shown as uncertain: it stands for a score
// drop of about 10 bits against the next best letter.
constexpr double UncertainConfidence = 0.9;

// The board's hint for one symbol; a symbol that had the user's letter answers with it.
struct SymbolSuggestion : board::SymbolHint {
    bool Fixed = false;      // the user's own letter, kept as it was
};

struct Suggestion {
    std::array<SymbolSuggestion, 32> Symbols;   // only symbols that occur are filled
    double Score = 0;                           // log2 probability of the text, bits
    bool Ok = false;
    QString Error;                              // Hungarian; set when Ok is false
};

struct Options {
    quint64 Seed = 1;
    int TimeBudgetMs = 300;
    int MaxRestarts = 0;   // 0: until the budget runs out or the restarts agree
    int Threads = 0;       // 0: every core
    // An earlier suggestion for the same cells: the answer never scores worse than it
    // where its letters still fit the fixed ones.
    const Suggestion *Previous = nullptr;
    const std::atomic<bool> *Cancel = nullptr;
    // Words to try where the checker knows a word of the text not; may be null.
    const WordList *Vocabulary = nullptr;
};

// Proposes a letter for every symbol of the board. The fixed letters are kept and never
// given to another symbol. With a fixed seed and MaxRestarts the answer is the same
// whatever the timing, as long as the budget lets every restart finish. The word checker
// may be null (or not ready): the word polish is then left out.
Suggestion Suggest(const Problem &problem, const LanguageModel &model, const WordChecker *words,
                   const Options &options);

} // namespace solver
