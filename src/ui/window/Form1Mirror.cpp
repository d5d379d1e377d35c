// Mirroring the board onto the widgets: the boxes that changed, the palette's
// marks and the code, the highlight of the selection, and the window's own painting
// of the boxes.
#include "ui/window/Form1.h"

#include "board/BoardScroll.h"
#include "board/Palette.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/overview/SuggestionLook.h"
#include "ui/widgets/Twips.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace ui {

namespace {

// The scroll-bar system colour of Windows, the window's background. A literal
// rather than a role of the Qt palette, so the window looks the same whatever
// style or desktop theme is active.
const QColor WindowBackground(200, 200, 200);

} // namespace

void Form1::ApplyBox(int i, int roomTwips)
{
    const board::CellBox &b = puzzle.Box(i);
    CellBoxWidget *w = PictureBox[i];
    w->Place(QRect(b.Left, b.Top - board::ScrollOffset(boardScroll), b.Width, b.Height));
    const bool hasImage = board::IsSymbol(b.Image);
    w->SetPicture(hasImage ? SymbolPictures[b.Image] : QPixmap());
    QColor ink = b.Colour == board::Ink::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
    if (b.Suggested && b.Colour != board::Ink::Red)
        ink = QColor::fromRgba(SuggestionInk);
    // A letter without a picture under it is drawn on the box's own white ground.
    const QPixmap printed = letterPictures.Picture(b.Printed, ink, w->PrintFont(), w->size(),
                                                   !hasImage, devicePixelRatioF());
    w->SetPrinted(b.Printed, ink, printed);
    // While the board scrolls, only the rows in the room above the band show.
    const bool inRoom = BoardScrollBar->isHidden() || i >= puzzle.CellCount()
        || board::RowShown(puzzle.CellAt(i).Row, boardScroll, roomTwips);
    w->setVisible(b.Visible && inRoom);
}

void Form1::MirrorPuzzle()
{
    if (FitBoardScroll())
        allBoxesMoved = true;
    std::bitset<board::MaxCells> changed = session.TakeChangedBoxes();
    if (allBoxesMoved) {
        changed.set();
        allBoxesMoved = false;
    }
    if (changed.count() > 1) {
        const QRect around = AroundChangedBoxes(changed);
        if (!around.isEmpty())
            update(around);
    }
    const int room = BoardRoomTwips();
    for (int i = 0; i < board::MaxCells; ++i)
        if (changed[i])
            ApplyBox(i, room);
    if (session.TakePaletteChanged()) {
        const auto &palette = board::Palette();
        for (int k = 0; k < board::PaletteSize; ++k)
            Label3.value(palette[k].Code)->SetInUse(puzzle.LetterInUse(k));
        Label5->setText(puzzle.PasswordCaption());
    }
    UpdateHighlight();
    MirrorOverview();
    MirrorCandidates();
    MirrorTitle();
}

// One rectangle around the old and the new places of the boxes about to change,
// when those places fill at least half of it (a relayout, a new or emptied board),
// else an empty rectangle. Marked for repainting before the boxes move, it already
// holds every place that each move and picture change marks after it, so Qt keeps
// one rectangle as the area to repaint and paints it in one pass, rather than
// merging the places of hundreds of boxes one by one into a region of as many
// rectangles and drawing every box through that region. A few scattered boxes (a
// letter given to every cell of a symbol) keep their own small places.
QRect Form1::AroundChangedBoxes(const std::bitset<board::MaxCells> &changed) const
{
    QRect around;
    qint64 placesArea = 0;
    const auto add = [&](const QRect &place) {
        around |= place;
        placesArea += qint64(place.width()) * place.height();
    };
    for (int i = 0; i < board::MaxCells; ++i) {
        if (!changed[i])
            continue;
        const CellBoxWidget *w = PictureBox[i];
        if (!w->isHidden())
            add(w->geometry());
        const board::CellBox &b = puzzle.Box(i);
        if (b.Visible)
            add(TwipsToPixels(
                QRect(b.Left, b.Top - board::ScrollOffset(boardScroll), b.Width, b.Height)));
    }
    const qint64 aroundArea = qint64(around.width()) * around.height();
    return 2 * placesArea >= aroundArea ? around : QRect();
}

void Form1::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, WindowBackground);
    for (const CellBoxWidget *box : PictureBox)
        if (!box->isHidden() && box->geometry().intersects(dirty)) {
            box->PaintInto(painter);
            PaintHighlight(painter, box->geometry(), highlights[size_t(box->Index())]);
        }
}

void Form1::UpdateHighlight()
{
    std::array<CellHighlight, board::MaxCells> wanted{};
    const int selected = state.SelectedCell;
    if (puzzle.OnBoard(selected)) {
        const int symbol = puzzle.CellAt(selected).Symbol;
        for (int i = 0; i < puzzle.CellCount(); ++i)
            if (puzzle.CellAt(i).Symbol == symbol)
                wanted[size_t(i)] = CellHighlight::SameSymbol;
        wanted[size_t(selected)] = CellHighlight::Selected;
    }
    for (int i = 0; i < puzzle.CellCount(); ++i)
        if (clashCells[size_t(i)])
            wanted[size_t(i)] = CellHighlight::Clash;
    // Only the boxes whose mark changed are drawn again.
    for (int i = 0; i < board::MaxCells; ++i) {
        if (wanted[size_t(i)] == highlights[size_t(i)])
            continue;
        highlights[size_t(i)] = wanted[size_t(i)];
        const CellBoxWidget *box = PictureBox[size_t(i)];
        if (!box->isHidden())
            update(box->geometry());
    }
}

} // namespace ui
