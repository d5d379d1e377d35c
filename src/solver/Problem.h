#pragma once

// What the solver is asked and what it answers, apart from how it searches: the board's
// cells, the search's settings and the suggested key.

#include "board/Cell.h"
#include "board/Puzzle.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <vector>

namespace solver {

class MarkWords;
class WordList;

// A board as the solver sees it.
struct Problem {
    std::vector<int> Symbols;      // cipher symbol (0..31) of each cell, in order
    std::vector<bool> GapBefore;   // word gap before each cell
    std::array<QChar, board::SymbolCount> Fixed;   // per cipher symbol: the user's letter, or board::NoLetter

    Problem() { Fixed.fill(board::NoLetter); }
};

// Below this confidence a suggested letter is shown as uncertain.
constexpr double UncertainConfidence = 0.9;

// The board's hint for one symbol, in doubles; a symbol that had the user's letter
// answers with it.
struct SymbolSuggestion : board::BasicSymbolHint<double> {
    bool Fixed = false;      // the user's own letter, kept as it was
};

// What a search did: the figures its bound is stated in.
struct SearchWork {
    int Restarts = 0;            // restarts finished
    long long AnnealSteps = 0;   // annealing steps of those restarts
    int WordChecks = 0;          // words given to the spelling check
    long long WordCheckWork = 0; // the spellings those checks cost the speller
    // The wall-clock safety net ended the search before its fixed work was done: the answer
    // rests on less search than the cipher calls for, and may differ from one machine to
    // another.
    bool TimeLimitReached = false;
};

struct Suggestion {
    std::array<SymbolSuggestion, board::SymbolCount> Symbols;   // only symbols that occur are filled
    double Score = 0;                           // log2 probability of the text, bits
    bool Ok = false;
    QString Error;                              // Hungarian; set when Ok is false
    SearchWork Work;
};

// The safety net's default: far above what the fixed work takes on any machine the program
// runs on, so that it fires only on a machine starved of time.
constexpr int DefaultTimeLimitMs = 4000;

struct Options {
    quint64 Seed = 1;
    // The amount of search follows from the cipher alone (see WorkFor); a positive count
    // here replaces its number of restarts.
    int MaxRestarts = 0;
    int Threads = 0;       // 0: every core the process may run on
    // Wall-clock safety net (ms): past it no new restart begins and the running ones stop;
    // the suggestion then says so (SearchWork::TimeLimitReached).
    int TimeLimitMs = DefaultTimeLimitMs;
    // An earlier suggestion for the same cells: the answer never scores worse than it
    // where its letters still fit the fixed ones.
    const Suggestion *Previous = nullptr;
    const std::atomic<bool> *Cancel = nullptr;
    // Words to try where the checker knows a word of the text not; may be null.
    const WordList *Vocabulary = nullptr;
    // How the words beside a mark tell the full stop from the comma; may be null (then the
    // marks' rules and the letters decide alone).
    const MarkWords *Marks = nullptr;
};

} // namespace solver
