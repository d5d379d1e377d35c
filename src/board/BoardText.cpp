#include "board/BoardText.h"

namespace board {

QString BoardText(const Puzzle &puzzle)
{
    QString text;
    text.reserve(puzzle.CellCount() * 2);
    for (int i = 0; i < puzzle.CellCount(); ++i) {
        const Cell &cell = puzzle.CellAt(i);
        // A gap before the first cell separates nothing from it; the flag on the
        // hidden cell past the end is not part of the board either.
        if (cell.GapBefore && i > 0)
            text += u' ';
        text += cell.Letter.isNull() ? NoLetter : cell.Letter;
    }
    return text;
}

} // namespace board
