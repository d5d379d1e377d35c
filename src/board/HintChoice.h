#pragma once

#include "board/Puzzle.h"

#include <array>

namespace board {

// The symbol a hint gives its letter to. Of the board's symbols that show no
// letter at all (neither the user's nor a suggested one), those whose hint
// carries a palette letter that no symbol holds are weighed; the most certain
// hint wins, a tie goes to the symbol with more cells (its letter helps with
// more of the text), then to the one that appears first on the board.
// -1 when no symbol qualifies.
int MostCertainOpenSymbol(const Puzzle &puzzle, const std::array<SymbolHint, SymbolCount> &hints);

} // namespace board
