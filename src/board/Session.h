#pragma once

#include "board/History.h"
#include "board/Puzzle.h"
#include "board/WindowState.h"
#include "board/Words.h"

#include <QString>

#include <array>
#include <bitset>
#include <functional>
#include <vector>

namespace board {

// The puzzle being solved with its undo history and the window's state beside it: the
// middle between the board's rules and the window that draws them. Every move a person
// makes is one intent here, and each is one undo step or none, decided here, so the
// window only turns input into intents and mirrors the board after them, and the tests
// drive exactly what the window drives.
class Session {
public:
    Session();
    // Takes up work on a board as it stands, with the window state beside it: the
    // history starts from that board.
    Session(const Puzzle &board, const WindowState &windowState);

    const Puzzle &Board() const { return puzzle; }
    // The board without the session's rules or its history, for tests that set up a
    // board no move would make (a letter outside the palette, boxes drawn by hand); a
    // change made here is no undo step. The window never uses it.
    Puzzle &RawBoard() { return puzzle; }
    // The selection, the last press and the layout width: never undone, never saved.
    WindowState &State() { return state; }
    const WindowState &State() const { return state; }

    // --- A new puzzle -------------------------------------------------------------
    // Empties the board; the history starts again from the empty board.
    void Reset();
    // Puts the cells read from a file on the emptied board, as many as it holds (a
    // round page's blank after its last reference marks the hidden cell past the end),
    // lays them out, and starts the history from there. False when no cell came.
    bool PutOnBoard(const std::vector<Cell> &cells, bool gapAfterLast);

    // --- The view ------------------------------------------------------------------
    // Lays every cell out again for the window's width; no undo step (a resize is not
    // a move). Nothing happens on an empty board.
    void LayOut();
    // Size of a symbol's picture, read once at start-up.
    void SetSymbolSize(int symbol, int width, int height);
    // What changed since the window last mirrored the board.
    std::bitset<MaxCells> TakeChangedBoxes() { return puzzle.TakeChangedBoxes(); }
    bool TakePaletteChanged() { return puzzle.TakePaletteChanged(); }

    // --- The mouse and the selection (no undo step) --------------------------------------
    // A press on a cell with a button (WindowState's): a right press selects the cell
    // and opens the palette under it.
    void Press(int cell, int button);
    // The keyboard's selection; false, with nothing changed, outside the board.
    bool Select(int cell);
    // The palette is put away: no letter click acts until the next right press.
    void ClosePalette() { state.MouseMode = 0; }

    // --- Moves: each is one undo step or none -------------------------------------------
    // A palette letter clicked: acts only on a palette opened by a right press.
    LetterResult ClickPaletteLetter(QChar letter);
    // The letter for the selected cell's symbol (typed, or an alternative), as a palette
    // click gives it; the palette is put away once the board took it.
    LetterResult GiveLetter(QChar letter);
    // The selected cell's symbol loses its letter, a suggested one included.
    bool TakeLetterOff();
    // "Jelszó": the selected cell joins the password or leaves it; the palette closes.
    bool TogglePassword();
    // A double click on a cell: the word gap before it comes or goes, if the first press
    // of the click was a left one.
    bool ToggleGap(int cell);
    // The candidate word's letters to the selected cell's word.
    WordFill GiveWord(const QString &word);
    // A stored solution found for this cipher: its letters, gaps and password marks,
    // every letter the user's own, the code worked out and the board laid out again.
    void FillFromSolution(const std::vector<SolvedCell> &line);

    // --- Suggested letters ---------------------------------------------------------------
    // The key suggestion's letters in place of the ones it gave before. A step whenever a
    // letter came or an earlier suggestion went.
    bool ApplySuggestion(const std::array<SymbolHint, SymbolCount> &hints);
    // Every suggested letter becomes the user's (Enter).
    bool ConfirmSuggestions();
    // The one most certain of the hints' letters joins the letters suggested before
    // (HintChoice picks it): the symbol given it, or -1 when every symbol shows a letter.
    int GiveHint(const std::array<SymbolHint, SymbolCount> &hints);

    // --- Undo ------------------------------------------------------------------------------
    // Both put the palette away after a move, as it may lie under a cell that changed.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history.CanUndo(); }
    bool CanRedo() const { return history.CanRedo(); }
    int StepCount() const { return history.StepCount(); }
    // The board shown has been written to a file or the store.
    void MarkSaved() { history.MarkSaved(); }
    // Changes since the last import, load or save (undoing back to that board counts as
    // none).
    bool HasUnsavedChanges() const { return history.HasUnsavedChanges(); }

    // --- Questions -------------------------------------------------------------------------
    // The cells that show the letter: those of a refused letter's holder, which flash.
    std::bitset<MaxCells> CellsShowing(QChar letter) const;
    // How many cells carry the symbol.
    int CountOf(int symbol) const;

private:
    // Runs change as one undo step: recorded when change says it changed the board.
    bool step(const std::function<bool()> &change);

    Puzzle puzzle;
    WindowState state;
    History history;
};

} // namespace board
