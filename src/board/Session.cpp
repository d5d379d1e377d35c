/*
 * Turns what the user does into changes of the puzzle and decides which of them become undo steps.
 * Moves hand their change to step, which records the board only when the change reports true;
 * Reset, PutOnBoard and the constructors start the history afresh instead. Moves on the selected
 * cell read SelectedCell, and MouseMode decides whether a palette click or double click acts, so
 * Press or Select has to come before them.
 */
#include "board/Session.h"

#include "board/HintChoice.h"
#include "board/Palette.h"

namespace board {

Session::Session()
{
    history.Start(puzzle);
}

Session::Session(const Puzzle &board, const WindowState &windowState)
    : puzzle(board), state(windowState)
{
    history.Start(puzzle);
}

// The window state is not touched, so SelectedCell may now lie outside the board; GiveLetter and
// TakeLetterOff test it with OnBoard before they read the cell.
void Session::Reset()
{
    puzzle.ResetBoard();
    history.Start(puzzle);
}

// Appends to what the board already holds, so a new puzzle needs Reset first. The history starts
// last, which keeps the loading from being an undo step.
bool Session::PutOnBoard(const std::vector<Cell> &cells, bool gapAfterLast)
{
    for (const Cell &cell : cells)
        puzzle.AppendCell(cell.Symbol, cell.GapBefore, cell.Letter);
    if (gapAfterLast)
        puzzle.MarkGapAfterLast();
    LayOut();
    history.Start(puzzle);
    return puzzle.CellCount() > 0;
}

void Session::LayOut()
{
    if (puzzle.CellCount() <= 0)
        return;
    int nextLeft = LeftMargin;
    puzzle.LayoutCells(nextLeft, 0, state.InnerWidth);
}

void Session::SetSymbolSize(int symbol, int width, int height)
{
    puzzle.SetSymbolSize(symbol, width, height);
}

void Session::Press(int cell, int button)
{
    // Every button is stored, not just the right one: a left press sets 1, which arms ToggleGap
    // and stops palette clicks, yet leaves the selection where it was.
    state.MouseMode = button;
    if (button == WindowState::RightButton)
        state.SelectedCell = cell;
}

bool Session::Select(int cell)
{
    if (!puzzle.OnBoard(cell))
        return false;
    // MouseMode stays as it is, so selecting by keyboard neither opens nor closes the palette.
    state.SelectedCell = cell;
    return true;
}

bool Session::step(const std::function<bool()> &change)
{
    // The change runs before the recording, so the history gets the board as it is afterwards. A
    // change that returns false must leave the board alone, or its edit would go unrecorded.
    const bool changed = change();
    if (changed)
        history.Record(puzzle);
    return changed;
}

LetterResult Session::ClickPaletteLetter(QChar letter)
{
    // Only a palette opened by a right press on a cell gives letters.
    if (!state.PaletteClickActs())
        return LetterResult{};
    return GiveLetter(letter);
}

LetterResult Session::GiveLetter(QChar letter)
{
    LetterResult result;
    const int selected = state.SelectedCell;
    step([&] {
        // A cell outside the board (left over from an earlier, longer puzzle) takes no letter.
        if (PalettePlaceOfLetter(letter) >= 0 && puzzle.OnBoard(selected))
            result = puzzle.GiveLetter(puzzle.CellAt(selected).Symbol, letter);
        return result.Done();
    });
    // After a refusal the palette stays open for another choice, and the caller gets the refusal
    // in result.
    if (result.Done())
        ClosePalette();
    return result;
}

bool Session::TakeLetterOff()
{
    const int selected = state.SelectedCell;
    if (!puzzle.OnBoard(selected) || puzzle.CellAt(selected).Letter == NoLetter)
        return false;
    // A suggested letter goes as well: taking it off is not confirming it.
    step([&] { return puzzle.TakeLetterOff(puzzle.CellAt(selected).Symbol); });
    ClosePalette();
    return true;
}

bool Session::TogglePassword()
{
    const bool changed = step([&] { return puzzle.TogglePassword(state.SelectedCell); });
    ClosePalette();
    return changed;
}

bool Session::ToggleGap(int cell)
{
    return step([&] {
        // The gap follows a double click whose first press was a left one.
        if (!state.DoubleClickActs())
            return false;
        // Uses up the left press: a second call without a new one finds 0 here and changes
        // nothing.
        state.MouseMode = 0;
        return puzzle.ToggleGap(cell);
    });
}

WordFill Session::GiveWord(const QString &word)
{
    const WordSpan span = WordAround(puzzle, state.SelectedCell);
    WordFill fill;
    step([&] {
        // All letters of the word land inside one step, so a single undo takes the whole word
        // back.
        fill = FillWord(puzzle, span, word);
        return fill.Changed;
    });
    return fill;
}

void Session::FillFromSolution(const std::vector<SolvedCell> &line)
{
    step([&] {
        // The stored solution is the user's own: no letter it leaves is a suggestion.
        puzzle.ConfirmAllSuggestedLetters();
        puzzle.LayOverSolution(line);
        puzzle.UpdatePasswordCode();
        // The solution can bring gaps that shift the cells, so the layout follows it, still before
        // step records the board.
        LayOut();
        return true;
    });
}

bool Session::ApplySuggestion(const std::array<SymbolHint, SymbolCount> &hints)
{
    return step([&] {
        // Read before the call below replaces the earlier suggestions. If three were shown and the
        // new hints give none, the result is 0 > 0 or true, still a step.
        const bool had = puzzle.HasSuggestedLetters();
        return puzzle.GiveSuggestedLetters(hints) > 0 || had;
    });
}

bool Session::ConfirmSuggestions()
{
    return step([&] { return puzzle.ConfirmAllSuggestedLetters(); });
}

int Session::GiveHint(const std::array<SymbolHint, SymbolCount> &hints)
{
    const int symbol = MostCertainOpenSymbol(puzzle, hints);
    if (symbol < 0)
        return -1;
    // The letters suggested before stay; the hint's joins them.
    std::array<SymbolHint, SymbolCount> shown{};
    // GiveSuggestedLetters replaces the earlier suggestions, so they are gathered again here. With
    // symbols 4 and 9 suggested and 2 picked, shown carries hints for 2, 4 and 9.
    for (int s = 0; s < SymbolCount; ++s)
        if (puzzle.IsSuggested(s))
            shown[size_t(s)] = puzzle.HintOf(s);
    shown[size_t(symbol)] = hints[size_t(symbol)];
    step([&] { return puzzle.GiveSuggestedLetters(shown) > 0; });
    return symbol;
}

bool Session::Undo()
{
    if (!history.Undo(puzzle))
        return false;
    ClosePalette();
    return true;
}

bool Session::Redo()
{
    if (!history.Redo(puzzle))
        return false;
    ClosePalette();
    return true;
}

std::bitset<MaxCells> Session::CellsShowing(QChar letter) const
{
    std::bitset<MaxCells> cells;
    for (int i = 0; i < puzzle.CellCount(); ++i)
        if (puzzle.CellAt(i).Letter == letter)
            cells.set(size_t(i));
    return cells;
}

int Session::CountOf(int symbol) const
{
    int count = 0;
    for (int i = 0; i < puzzle.CellCount(); ++i)
        count += puzzle.CellAt(i).Symbol == symbol ? 1 : 0;
    return count;
}

} // namespace board
