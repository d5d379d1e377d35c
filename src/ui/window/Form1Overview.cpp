// The overview of the board's symbols and its place in the window.
#include "ui/window/Form1.h"

#include "board/SymbolOverview.h"
#include "ui/overview/SymbolOverviewView.h"
#include "ui/widgets/Twips.h"

#include <QPushButton>

namespace ui {

namespace {
// Room kept between the overview and its neighbours and the window's edge.
constexpr int OverviewSpacing = 120;
} // namespace

void Form1::BuildOverview()
{
    Overview = new SymbolOverviewView(this);
    // Above the cells like the other groups, but under the command bar and the
    // palette, which may be opened over the corner and must never be covered.
    Overview->stackUnder(Frame1);
    Overview->hide();   // an empty board has nothing to show
    connect(Overview, &SymbolOverviewView::entryClicked, this,
            [this](int, int firstCell) { SelectCell(firstCell); });
}

// The free corner lies right of the command bar and of the palette at rest,
// from the palette's top edge down to the exit button.
void Form1::PlaceOverview()
{
    const QRect bar = TwipsGeometry(Frame1);
    const QRect palette = TwipsGeometry(Frame3);
    const QRect exitButton = TwipsGeometry(Command1[Command::Exit]);
    const int left = bar.left() + bar.width() + OverviewSpacing;
    const int top = bar.top() - palette.height();
    const int right = InnerWidthTwips() - OverviewSpacing;
    const int bottom = exitButton.top() - OverviewSpacing;
    SetTwipsGeometry(Overview, left, top, qMax(0, right - left), qMax(0, bottom - top));
}

void Form1::MirrorOverview()
{
    MirrorOverviewWindow();
    if (puzzle.CellCount() == 0) {
        // Nothing is counted while there is no board, so start-up costs nothing here.
        Overview->hide();
        return;
    }
    const board::SymbolOverview overview = board::OverviewOf(puzzle);
    if (overview != Overview->Shown() || Overview->isHidden())
        Overview->Show(overview, SymbolPictures);
    Overview->ShowDetailOf(puzzle.OnBoard(state.SelectedCell)
                               ? puzzle.CellAt(state.SelectedCell).Symbol
                               : -1);
    Overview->show();
}

} // namespace ui
