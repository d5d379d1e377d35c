#pragma once

#include "board/Puzzle.h"

#include <QString>

namespace board {

// The keyboard's rules on the board, without any key event: where a key moves
// the selection, where the selection goes after a letter, and which palette
// letter a typed text stands for.
//
// Every move takes the selected cell's index and returns the new one. A
// selection outside the board (left from an earlier, longer puzzle) moves to the
// first cell; on an empty board every move gives -1.

// The direction of a selection move.
enum class Move { Next, Previous, Up, Down, First, Last };

int MoveSelection(const Puzzle &puzzle, int from, Move move);

// The first cell after from, going round past the end, whose symbol has no
// letter yet; -1 when every symbol has one.
int NextUnletteredCell(const Puzzle &puzzle, int from);

// The Windows-1250 code of the palette letter a typed text stands for, or -1.
// Upper case counts as lower case; í, ó, ú, ő and ű, which the contest writes
// without their accent (or with the short one), count as i, o, u, ö and ü.
int PaletteCodeOfTypedText(const QString &text);

} // namespace board
