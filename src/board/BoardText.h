#pragma once

#include "board/Puzzle.h"

#include <QString>

namespace board {

// The board read as text, the way the answer is typed into the contest's form:
// each cell's letter in order, "-" for a cell whose symbol has no letter yet, and
// one blank for each word gap between two cells. Empty for an empty board.
QString BoardText(const Puzzle &puzzle);

} // namespace board
