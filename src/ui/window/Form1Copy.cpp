// Copying the answer out of the program: the board's text and the password code.
#include "ui/window/Form1.h"

#include "board/BoardText.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QShortcut>

namespace ui {

void Form1::InstallCopy()
{
    // A line edit or the code label with a selection takes Ctrl+C for its own
    // text first; anywhere else in the window it copies the board.
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, [this] {
        // A selection in the code label is copied as it is: the label does not
        // claim the key from the window's shortcut by itself.
        if (Label5->hasFocus() && Label5->hasSelectedText())
            QApplication::clipboard()->setText(Label5->selectedText());
        else
            CopyBoardText();
    });
    // Mouse selection only: the code label takes no place in the tab order.
    Label5->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void Form1::CopyBoardText()
{
    if (puzzle.CellCount() == 0)
        return;   // an empty board leaves the clipboard as it was
    QApplication::clipboard()->setText(board::BoardText(puzzle));
}

} // namespace ui
