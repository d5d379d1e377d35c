#pragma once

#include "board/Cell.h"

#include <QStringList>
#include <vector>

namespace files {

// What is wrong with the letters of saved work, in the words the command-line
// suggestion uses for the same faults, one text per fault: a letter that is not
// in the palette, a symbol whose cells carry two letters, a letter given to two
// symbols. The board itself never lets any of them arise; a hand-edited or
// damaged .kod can hold them. Empty when the letters are sound.
QStringList UnsoundLetters(const std::vector<board::Cell> &cells);

// Takes the unsound letters off, so that what is left could have been given on
// the board: a letter outside the palette from its cell, and every letter of a
// symbol with two letters and of the symbols sharing a letter (which of them is
// right cannot be told). Symbols, gaps and all sound letters stay. Gives the
// faults as UnsoundLetters names them.
QStringList MendUnsoundLetters(std::vector<board::Cell> &cells);

// What a .kod cut off in the middle of a cell is told with: the count of the cells
// read before the cut.
QString CutShortText(int cellsRead);

} // namespace files
