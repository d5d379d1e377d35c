#include "board/Keyboard.h"

#include "board/LetterFold.h"
#include "board/Palette.h"

#include <cstdlib>

namespace board {

namespace {

// Twice the horizontal middle of the cell's box: no halves to round.
int doubleMiddle(const Puzzle &puzzle, int i)
{
    const CellBox &b = puzzle.Box(i);
    return 2 * b.Left + b.Width;
}

// The cell of the row step rows away from from's that lies nearest to it
// horizontally (the left one of two equally near); from itself when that row
// holds no cell.
int nearestInRow(const Puzzle &puzzle, int from, int step)
{
    const int row = puzzle.CellAt(from).Row + step;
    const int middle = doubleMiddle(puzzle, from);
    int best = from;
    int bestDistance = 0;
    for (int i = 0; i < puzzle.CellCount(); ++i) {
        if (puzzle.CellAt(i).Row != row)
            continue;
        const int distance = std::abs(doubleMiddle(puzzle, i) - middle);
        if (best == from || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

int MoveSelection(const Puzzle &puzzle, int from, Move move)
{
    const int count = puzzle.CellCount();
    if (count <= 0)
        return -1;
    if (!puzzle.OnBoard(from))
        return move == Move::Last ? count - 1 : 0;
    switch (move) {
    case Move::Next: return from + 1 < count ? from + 1 : from;
    case Move::Previous: return from > 0 ? from - 1 : from;
    case Move::Up: return nearestInRow(puzzle, from, -1);
    case Move::Down: return nearestInRow(puzzle, from, +1);
    case Move::First: return 0;
    case Move::Last: return count - 1;
    }
    return from;
}

int NextUnletteredCell(const Puzzle &puzzle, int from)
{
    const int count = puzzle.CellCount();
    if (count <= 0)
        return -1;
    const int start = puzzle.OnBoard(from) ? from : count - 1;
    for (int k = 1; k <= count; ++k) {
        const int i = (start + k) % count;
        if (puzzle.CellAt(i).Letter == NoLetter)
            return i;
    }
    return -1;
}

int PaletteCodeOfTypedText(const QString &text)
{
    if (text.size() != 1)
        return -1;
    return PaletteCodeOfLetter(FoldToContestLetter(text.at(0)));
}

} // namespace board
