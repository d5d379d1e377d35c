// Undo and redo: every change of the board is one step of its history, and the
// window follows the board a step brings back.
#include "ui/Form1.h"

#include "ui/CellBoxWidget.h"

#include <QFileInfo>

namespace ui {

bool Form1::ApplyAsOneStep(const std::function<bool()> &change)
{
    // The depth comes down however change is left, so a failed command does not
    // swallow every later step.
    struct Depth {
        int &depth;
        explicit Depth(int &d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    bool changed;
    {
        Depth running(stepDepth);
        changed = change();
    }
    if (stepDepth > 0) {
        nestedStepChanged = nestedStepChanged || changed;
        return changed;
    }
    changed = changed || nestedStepChanged;
    nestedStepChanged = false;
    if (changed)
        history.Record(puzzle);
    MirrorPuzzle();
    return changed;
}

void Form1::Undo()
{
    if (history.Undo(puzzle))
        AfterHistoryMove();
}

void Form1::Redo()
{
    if (history.Redo(puzzle))
        AfterHistoryMove();
}

void Form1::AfterHistoryMove()
{
    // A state laid out for another window width (the window was resized since)
    // is laid out again for this one.
    if (puzzle.LayoutWidth() != state.InnerWidth && puzzle.CellCount > 0 && BoardFitsWindow())
        ShowBoard();
    // The palette may have been open for a cell whose letter has just changed back.
    ClosePalette();
}

void Form1::BeginPuzzle()
{
    history.Start(puzzle);
    titleFile = QFileInfo(WorkPath).fileName();
    MirrorTitle();
    if (puzzle.CellCount <= 0)
        return;
    // A new puzzle starts at its first cell, whatever cell the last one had selected.
    state.SelectedCell = 0;
    RevealCell(0);
    UpdateHighlight();
    PictureBox[0]->setFocus(Qt::OtherFocusReason);
}

bool Form1::ConfirmDiscard()
{
    if (!history.HasUnsavedChanges())
        return true;
    return dialogs.AskYesNo(QStringLiteral("A nem mentett munkád elvész. Folytatod?"),
                            QStringLiteral("Megerősítés"), Dialogs::Answer::No);
}

} // namespace ui
