// The board from the keyboard: moving the selection, typing and taking off letters,
// and the flash of a refused letter's holder.
#include "ui/window/Form1.h"

#include "board/Keyboard.h"
#include "board/Palette.h"
#include "ui/widgets/CellBoxWidget.h"

#include <QTimer>

namespace ui {

// The common way to change the selected cell from the keyboard or a hint; an index off the board
// changes nothing.
void Form1::SelectCell(int index)
{
    if (!puzzle.OnBoard(index))
        return;
    // Compared before the new selection is made. Selecting the same cell again leaves an open
    // palette open.
    if (PaletteIsOpen() && index != state.SelectedCell)
        ClosePalette();
    session.Select(index);
    // A hidden box takes no focus: its row comes into the room first.
    RevealCell(index);
    PictureBox[size_t(index)]->setFocus(Qt::OtherFocusReason);
    MirrorPuzzle();
}

// A negative target means there is no cell to go to, and the selection stays.
void Form1::MoveSelection(int target)
{
    if (target >= 0)
        SelectCell(target);
}

bool Form1::TabOnBoard(bool forward)
{
    if (puzzle.CellCount() <= 0)
        return false;
    const int from = state.SelectedCell;
    const int target =
        board::MoveSelection(puzzle, from, forward ? board::Move::Next : board::Move::Previous);
    // The move gave back the same cell, so there is nowhere further in this direction and the box
    // is told so.
    if (target == from)
        return false;
    SelectCell(target);
    return true;
}

// Shift isn't among the modifiers turned away, so capitals still type. Keys with a job of their
// own return from the switch and never reach the letter lookup at the end; Space therefore acts as
// the password button.
void Form1::CellBox_KeyPress(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (puzzle.CellCount() <= 0)
        return;
    // Shortcuts with these are the window's (undo, redo); none of them types a letter.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    const int from = state.SelectedCell;
    switch (key) {
    case Qt::Key_Left: MoveSelection(board::MoveSelection(puzzle, from, board::Move::Previous)); return;
    case Qt::Key_Right: MoveSelection(board::MoveSelection(puzzle, from, board::Move::Next)); return;
    case Qt::Key_Up: MoveSelection(board::MoveSelection(puzzle, from, board::Move::Up)); return;
    case Qt::Key_Down: MoveSelection(board::MoveSelection(puzzle, from, board::Move::Down)); return;
    case Qt::Key_Home: MoveSelection(board::MoveSelection(puzzle, from, board::Move::First)); return;
    case Qt::Key_End: MoveSelection(board::MoveSelection(puzzle, from, board::Move::Last)); return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: TakeLetterOffSelectedSymbol(); return;
    case Qt::Key_Escape:
        if (PaletteIsOpen())
            ClosePalette();
        return;
    case Qt::Key_Space: Command2_Click(PaletteButton::Password); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: ConfirmSuggestedLetters(); return;
    default: break;
    }
    // Text that matches no palette letter gives a negative code and is ignored.
    const int code = board::PaletteCodeOfTypedText(text);
    if (code >= 0)
        TypeLetter(board::PaletteLetterOfCode(code));
}

void Form1::TypeLetter(QChar letter)
{
    const board::LetterResult result = GiveLetterToSelected(letter);
    if (!result.Done()) {
        // Only a refusal has a holder to flash; other failures end quietly, with the selection
        // where it was.
        if (result.Outcome == board::LetterOutcome::Refused)
            ShowClash(letter);
        return;
    }
    const int selected = state.SelectedCell;
    // Moves on only if the cell now shows a letter. When no unlettered cell is left to go to, a
    // negative result keeps the selection here.
    if (puzzle.CellAt(selected).Letter != board::NoLetter)
        MoveSelection(board::NextUnletteredCell(puzzle, selected));
}

void Form1::TakeLetterOffSelectedSymbol()
{
    // With nothing taken off, the board is unchanged and the palette stays as it is.
    if (!session.TakeLetterOff())
        return;
    MirrorPuzzle();
    ClosePalette();
}

void Form1::ShowClash(QChar letter)
{
    if (board::PalettePlaceOfLetter(letter) < 0)
        return;
    // The cells are set before the highlight is redrawn, so the redraw can take them in. Starting
    // a running timer restarts it, so a second refusal gets its full time.
    clashCells = session.CellsShowing(letter);
    UpdateHighlight();
    clashTimer->start();
}

} // namespace ui
