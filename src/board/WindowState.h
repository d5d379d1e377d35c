#pragma once

#include "board/Puzzle.h"

namespace board {

// What the window keeps beside the board: the selection, the button of the last
// press on a cell and the width the layout fills. None of it is undone with the
// board, and none of it is saved; the board's moves take what they need of it as
// arguments.
struct WindowState {
    // The buttons of a press on a cell, as the cell boxes report them.
    static constexpr int LeftButton = 1;
    static constexpr int RightButton = 2;
    static constexpr int MiddleButton = 4;

    int SelectedCell = 0;   // cell last pressed with the right button, or keyboard-selected
    int MouseMode = 0;      // button of the last press on a cell, 0 once the palette closed
    int InnerWidth = DesignInnerWidth;   // the window's inner width, which the layout fills

    // A palette letter acts only after a right press on a cell opened the palette.
    bool PaletteClickActs() const { return MouseMode == RightButton; }
    // A double click toggles the gap only after its first press was a left one.
    bool DoubleClickActs() const { return MouseMode == LeftButton; }
};

} // namespace board
