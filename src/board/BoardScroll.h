#pragma once

#include "board/Puzzle.h"

namespace board {

// The board scrolls by whole rows when the rows run past the room above the
// control band. Scroll is the number of rows hidden above the window's top.
//
// A row is shown while it lies in the room, allowing its bottom to reach one row
// spacing under the band's top edge: at the design size the tenth row touches the
// band by that little and was always shown whole.
constexpr int RowPitch = CellHeight + RowSpacing;

// The most rows the room shows at once (at least one).
int RowsInView(int roomHeight);
// The largest scroll that still fills the room, for a board of lastRow rows.
int MostScroll(int lastRow, int roomHeight);
// Whether row (1-based) is shown at this scroll.
bool RowShown(int row, int scroll, int roomHeight);
// The scroll nearest to scroll at which row is shown.
int ScrollToShow(int row, int scroll, int roomHeight);
// How far, in twips, the shown rows are moved up at this scroll.
constexpr int ScrollOffset(int scroll) { return scroll * RowPitch; }

} // namespace board
