#include "board/BoardScroll.h"

#include <algorithm>

namespace board {

int RowsInView(int roomHeight)
{
    // Row k ends at k * RowPitch (its top is RowTop(k), its height CellHeight).
    return std::max(1, (roomHeight + RowSpacing) / RowPitch);
}

int MostScroll(int lastRow, int roomHeight)
{
    return std::max(0, lastRow - RowsInView(roomHeight));
}

bool RowShown(int row, int scroll, int roomHeight)
{
    const int inView = row - scroll;
    return inView >= 1 && inView <= RowsInView(roomHeight);
}

int ScrollToShow(int row, int scroll, int roomHeight)
{
    if (row - scroll < 1)
        return std::max(0, row - 1);
    const int inView = RowsInView(roomHeight);
    if (row - scroll > inView)
        return row - inView;
    return scroll;
}

} // namespace board
