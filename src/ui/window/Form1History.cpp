// Undo and redo: the session keeps the steps, and the window follows the board a
// step brings back.
#include "ui/window/Form1.h"

#include "ui/widgets/CellBoxWidget.h"

#include <QFileInfo>

namespace ui {

void Form1::Undo()
{
    if (session.Undo())
        AfterHistoryMove();
}

void Form1::Redo()
{
    if (session.Redo())
        AfterHistoryMove();
}

void Form1::AfterHistoryMove()
{
    // A state laid out for another window width (the window was resized since)
    // is laid out again for this one.
    if (puzzle.LayoutWidth() != state.InnerWidth && puzzle.CellCount() > 0 && BoardFitsWindow())
        ShowBoard();
    // The palette may have been open for a cell whose letter has just changed back.
    ClosePalette();
}

void Form1::BeginPuzzle()
{
    titleFile = QFileInfo(WorkPath).fileName();
    MirrorTitle();
    if (puzzle.CellCount() <= 0)
        return;
    // A new puzzle starts at its first cell, whatever cell the last one had selected.
    state.SelectedCell = 0;
    RevealCell(0);
    UpdateHighlight();
    PictureBox[0]->setFocus(Qt::OtherFocusReason);
}

bool Form1::ConfirmDiscard()
{
    if (!session.HasUnsavedChanges())
        return true;
    return dialogs.AskYesNo(QStringLiteral("A nem mentett munkád elvész. Folytatod?"),
                            QStringLiteral("Megerősítés"), Dialogs::Answer::No);
}

} // namespace ui
