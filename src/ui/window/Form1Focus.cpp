// Where keyboard focus goes once the user's last action is done: to the board
// while a puzzle is shown, so Enter confirms and letters type, or to the round
// list while none is, so Enter imports.
#include "ui/window/Form1.h"

#include "ui/widgets/CellBoxWidget.h"

#include <QComboBox>
#include <QPushButton>

namespace ui {

void Form1::ReturnFocusToWork()
{
    if (puzzle.CellCount() > 0) {
        const int cell = puzzle.OnBoard(state.SelectedCell) ? state.SelectedCell : 0;
        PictureBox[size_t(cell)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A name typed into either list stays where the user typed it; anywhere else
    // (a command button, the palette) the round list takes the keys.
    for (QComboBox *combo : Combo1)
        if (combo->hasFocus())
            return;
    Combo1[FileList::Rounds]->setFocus(Qt::OtherFocusReason);
}

void Form1::KeepFocusOffButtons()
{
    // A click leaves focus where the work is; Tab still reaches every button,
    // and a button reached so takes Enter and Space.
    for (QPushButton *b : Command1)
        b->setFocusPolicy(Qt::TabFocus);
    for (QPushButton *b : Command2)
        b->setFocusPolicy(Qt::TabFocus);
}

} // namespace ui
