#include "board/History.h"

namespace board {

void History::Start(const Puzzle &board)
{
    states.clear();
    states.push_back(board);
    position = 0;
    saved = 0;
}

void History::Record(const Puzzle &board)
{
    if (states.empty()) {
        // A step without a start: what came before it is unknown, so it is unsaved.
        states.push_back(board);
        position = 0;
        saved = -1;
        return;
    }
    states.erase(states.begin() + long(position) + 1, states.end());
    // The saved state was among those dropped: no undo leads back to it any more.
    if (saved > long(position))
        saved = -1;
    states.push_back(board);
    ++position;
}

bool History::Undo(Puzzle &board)
{
    if (!CanUndo())
        return false;
    --position;
    board.RestoreBoardFrom(states[position]);
    return true;
}

bool History::Redo(Puzzle &board)
{
    if (!CanRedo())
        return false;
    ++position;
    board.RestoreBoardFrom(states[position]);
    return true;
}

void History::MarkSaved()
{
    saved = states.empty() ? -1 : long(position);
}

bool History::HasUnsavedChanges() const
{
    return !states.empty() && saved != long(position);
}

} // namespace board
