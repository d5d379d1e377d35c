// Solving with the mouse: the palette opened under a right-pressed cell, its
// letters and buttons, and the double click that toggles a word gap. The mouse
// rules are checked here, where the mouse is, before the board is asked to act.
#include "ui/window/Form1.h"

#include "board/BoardScroll.h"
#include "board/Palette.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/widgets/Twips.h"

#include <QFrame>

namespace ui {

namespace {

// The open palette's top edge lies where the row below the pressed cell begins.
constexpr int PaletteBelowCell = board::CellHeight + board::RowSpacing;

// At rest the palette sits on the command bar, flush with its right end.
QPoint paletteRest(const QWidget *bar, const QWidget *palette)
{
    const QRect b = TwipsGeometry(bar);
    const QRect p = TwipsGeometry(palette);
    return QPoint(b.left() + b.width() - p.width(), b.top() - p.height());
}

} // namespace

void Form1::MovePaletteToRest()
{
    const QPoint rest = paletteRest(Frame1, Frame3);
    MoveTwips(Frame3, rest.x(), rest.y());
}

bool Form1::PaletteIsOpen() const
{
    return TwipsGeometry(Frame3).topLeft() != paletteRest(Frame1, Frame3);
}

void Form1::PictureBox_MouseDown(int index, int button)
{
    session.Press(index, button);
    if (button == CellBoxWidget::RightButton) {
        const board::CellBox &cell = puzzle.Box(index);
        const QRect palette = TwipsGeometry(Frame3);
        const int left = qMin(cell.Left, InnerWidthTwips() - palette.width());
        MoveTwips(Frame3, left, cell.Top - board::ScrollOffset(BoardScroll()) + PaletteBelowCell);
    }
    MirrorPuzzle();
}

void Form1::Label3_Click(int letterCode)
{
    if (session.ClickPaletteLetter(board::PaletteLetterOfCode(letterCode)).Done())
        ClosePalette();
    else
        MirrorPuzzle();
}

board::LetterResult Form1::GiveLetterToSelected(QChar letter)
{
    const board::LetterResult result = session.GiveLetter(letter);
    MirrorPuzzle();
    if (result.Done())
        ClosePalette();
    return result;
}

void Form1::ClosePalette()
{
    MovePaletteToRest();
    session.ClosePalette();
    MirrorPuzzle();
}

void Form1::Command2_Click(int index)
{
    if (index == PaletteButton::Password) {
        session.TogglePassword();
        MirrorPuzzle();
    }
    if (index == PaletteButton::Cancel || index == PaletteButton::Password)
        ClosePalette();
    else
        MirrorPuzzle();
    ReturnFocusToWork();
}

void Form1::PictureBox_DblClick(int index)
{
    session.ToggleGap(index);
    MirrorPuzzle();
}

} // namespace ui
