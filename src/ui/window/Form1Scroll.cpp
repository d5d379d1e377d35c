// The board's scrolling: when the rows run past the room above the control band
// (a long cipher, or a window opened smaller than the design on a small screen),
// a scroll bar at the board's right edge moves the rows a whole row at a time.
// The band never moves; rows scrolled out of the room are hidden, so no cell can
// be clicked through a gap between the groups.
#include "ui/window/Form1.h"

#include "board/BoardScroll.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/widgets/RowScrollBar.h"
#include "ui/widgets/Twips.h"

#include <QFrame>
#include <QScrollBar>
#include <QWheelEvent>

namespace ui {

void Form1::BuildBoardScroll()
{
    BoardScrollBar = new RowScrollBar(this);
    // Out of the tab order: the keys that move the selection scroll the board.
    BoardScrollBar->setFocusPolicy(Qt::NoFocus);
    BoardScrollBar->setSingleStep(1);
    BoardScrollBar->hide();
    connect(BoardScrollBar, &QScrollBar::valueChanged, this, &Form1::ScrollBoardTo);
}

int Form1::BoardRoomTwips() const
{
    // The palette at rest and the overview beside it are the band's highest groups.
    return TwipsGeometry(Frame1).top() - TwipsGeometry(Frame3).height();
}

int Form1::LastRow() const
{
    return puzzle.CellCount() > 0 ? puzzle.CellAt(puzzle.CellCount() - 1).Row : 0;
}

int Form1::BoardLayoutWidth() const
{
    const int bar = BoardScrollBar->isHidden() ? 0 : PixelsToTwips(BoardScrollBar->sizeHint().width());
    return InnerWidthTwips() - bar;
}

bool Form1::FitBoardScroll()
{
    if (!BoardScrollBar || !BoardFitsWindow())
        return false;
    const int room = BoardRoomTwips();
    // What the rows were shown by until now: whether the bar was shown, and the
    // rows a page of it held.
    const bool wasShown = !BoardScrollBar->isHidden();
    const int rowsBefore = BoardScrollBar->pageStep();
    const bool wanted = board::MostScroll(LastRow(), room) > 0;
    if (wanted == BoardScrollBar->isHidden()) {
        // The layout gives the bar its width, or takes it back, when it fills the
        // window's width (a layout width set from outside is left as it is).
        const bool layoutFillsWindow = state.InnerWidth == BoardLayoutWidth();
        BoardScrollBar->setVisible(wanted);
        if (layoutFillsWindow) {
            state.InnerWidth = BoardLayoutWidth();
            session.LayOut();
        }
    }
    const int most = BoardScrollBar->isHidden() ? 0 : board::MostScroll(LastRow(), room);
    const int width = BoardScrollBar->sizeHint().width();
    BoardScrollBar->setGeometry(width > 0 ? this->width() - width : 0, 0, width,
                                TwipsToPixels(room));
    {
        const QSignalBlocker quiet(BoardScrollBar);
        BoardScrollBar->setRange(0, most);
        BoardScrollBar->setPageStep(board::RowsInView(room));
    }
    const int kept = qBound(0, boardScroll, most);
    const bool moved = kept != boardScroll;
    boardScroll = kept;
    const QSignalBlocker quiet(BoardScrollBar);
    BoardScrollBar->setValue(boardScroll);
    // A room that grew or shrank shows other rows though no cell moved.
    const bool shown = !BoardScrollBar->isHidden();
    const bool roomChanged = shown != wasShown || (shown && board::RowsInView(room) != rowsBefore);
    return moved || roomChanged;
}

void Form1::ScrollBoardTo(int rows)
{
    const int most = BoardScrollBar->isHidden() ? 0 : BoardScrollBar->maximum();
    rows = qBound(0, rows, most);
    if (rows == boardScroll)
        return;
    boardScroll = rows;
    {
        const QSignalBlocker quiet(BoardScrollBar);
        BoardScrollBar->setValue(rows);
    }
    // An open palette would hang under a cell that has moved: it goes to rest, as
    // on a resize, and a letter clicked still acts on the selected cell.
    MovePaletteToRest();
    allBoxesMoved = true;
    update();
    MirrorPuzzle();
}

void Form1::RevealCell(int index)
{
    if (!puzzle.OnBoard(index) || BoardScrollBar->isHidden())
        return;
    const int row = puzzle.CellAt(index).Row;
    ScrollBoardTo(board::ScrollToShow(row, boardScroll, BoardRoomTwips()));
}

void Form1::wheelEvent(QWheelEvent *event)
{
    // One notch of a mouse wheel is 120; a touchpad sends smaller steps, gathered here.
    static constexpr int Notch = 120;
    if (BoardScrollBar->isHidden()) {
        QWidget::wheelEvent(event);
        return;
    }
    wheelRest += event->angleDelta().y();
    const int rows = wheelRest / Notch;
    wheelRest -= rows * Notch;
    ScrollBoardTo(boardScroll - rows);
    event->accept();
}

} // namespace ui
