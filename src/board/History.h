#pragma once

#include "board/Puzzle.h"

#include <deque>

namespace board {

// The undo history of one board, kept the simple way: a list of whole board
// states, from the one after the import or load to the newest, and the place of
// the one shown. Undo and redo only step along the list and restore a state, so
// a state is exactly what the board was after a step, whatever the board holds:
// a whole Puzzle is copied, and a field added to Puzzle later is covered too.
//
// A state costs one Puzzle (about 30 kB for the 400-cell table and its boxes;
// the printed texts are shared, not copied), so a few hundred steps stay within
// a few megabytes.
//
// The history also knows which state was last saved: the board has unsaved
// changes whenever the state shown is another one.
class History {
public:
    // Forgets every step: board is where undo stops, and it counts as saved
    // (a board just imported or loaded has nothing to lose yet).
    void Start(const Puzzle &board);

    // board is the board after one more step. The states that redo would have
    // gone back to are dropped, as in every editor.
    void Record(const Puzzle &board);

    bool CanUndo() const { return position > 0; }
    bool CanRedo() const { return position + 1 < states.size(); }

    // Restore the previous or the next state into board; false, with board
    // untouched, when there is none.
    bool Undo(Puzzle &board);
    bool Redo(Puzzle &board);

    // The state shown has been written to a file.
    void MarkSaved();
    bool HasUnsavedChanges() const;

    // The number of steps that undo could take back from the newest state.
    int StepCount() const { return states.empty() ? 0 : int(states.size()) - 1; }
    // The state shown; only meaningful after Start.
    const Puzzle &Current() const { return states[position]; }

private:
    // A deque, so that a new step never moves the earlier states.
    std::deque<Puzzle> states;
    size_t position = 0;
    // Index of the saved state, or -1 when no state in the list is the saved one.
    long saved = 0;
};

} // namespace board
