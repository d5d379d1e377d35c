// Placeholder for the selection of a cell from outside the board: it only sets
// the selected cell. The full selection, with its highlight and focus, comes
// with the keyboard handling of the board and replaces this file.
#include "ui/Form1.h"

namespace ui {

void Form1::SelectCell(int index)
{
    if (index < 0 || index >= puzzle.CellCount)
        return;
    puzzle.SelectedCell = index;
    MirrorPuzzle();
}

} // namespace ui
