#pragma once

#include "board/Cell.h"
#include "solver/Problem.h"

#include <QChar>

#include <optional>
#include <vector>

namespace solver {

// The cells as the solver sees them: each cell's letter is the user's and fixes its
// symbol's letter. Where one symbol's cells carry two letters (a loaded work file may
// hold such a board) the last one counts.
Problem ProblemOf(const std::vector<board::Cell> &cells);

// A symbol whose cells carry two different letters, in the order the cells give them.
struct LetterClash {
    int Symbol = -1;
    QChar First;
    QChar Second;
};

// The first such symbol in cell order, if any: a saved puzzle may hold one, the board
// never lets one arise.
std::optional<LetterClash> FirstLetterClash(const std::vector<board::Cell> &cells);

} // namespace solver
