/*
 * Works out where each part of the small symbol overview lies, from the fields alone and without
 * storing results. The heading is measured from the top and the candidate lines and detail line
 * from the bottom; the tiles get what remains between. NeedsScrollBar() judges by the full width,
 * ListArea() narrows itself by the answer, and the column, tile and scroll calculations rest on
 * that area. CandidateBox() separately flows the words over their two lines.
 */
#include "ui/overview/SymbolOverviewGeometry.h"

#include <QtGlobal>

namespace ui {

namespace {

constexpr int Margin = 4;
constexpr int HeadingHeight = 16;
constexpr int ButtonWidth = 52;
constexpr int HintWidth = 30;
constexpr int BusyWidth = 40;
constexpr int CandidateSpacing = 7;
// The alternatives of a suggested letter, on the detail line: as tall as the
// palette buttons' captions.
constexpr int AlternativeWidth = 14;
constexpr int AlternativeHeight = 14;
// Where the alternatives begin, from the detail line's left end.
constexpr int DetailAlternativeLeft[2] = {110, 158};

} // namespace

QRect SymbolOverviewGeometry::Heading() const
{
    // The right end belongs to the button and the busy bar beside it.
    const int room = HasButtons ? ButtonWidth + 2 + HintWidth + 3 + (Busy ? BusyWidth + 3 : 0) : 0;
    return QRect(Inside.left() + Margin, Inside.top() + 2, Inside.width() - 2 * Margin - room,
                 HeadingHeight - 3);
}

QRect SymbolOverviewGeometry::SuggestButton() const
{
    // QRect::right() is the last pixel inside, so the + 1 leaves exactly Margin free pixels beside
    // the button.
    return QRect(Inside.right() - Margin - ButtonWidth + 1, Inside.top() + 1, ButtonWidth,
                 HeadingHeight - 1);
}

QRect SymbolOverviewGeometry::HintButton() const
{
    const QRect button = SuggestButton();
    return QRect(button.left() - HintWidth - 2, button.top(), HintWidth, button.height());
}

QRect SymbolOverviewGeometry::BusyBar() const
{
    const QRect hint = HintButton();
    return QRect(hint.left() - BusyWidth - 3, hint.top() + 3, BusyWidth, hint.height() - 6);
}

QRect SymbolOverviewGeometry::CandidateArea() const
{
    const int height = 2 * CandidateLineHeight;
    return QRect(Inside.left() + Margin, Inside.bottom() - height + 1, Inside.width() - 2 * Margin,
                 height);
}

QRect SymbolOverviewGeometry::DetailLine() const
{
    return QRect(Inside.left() + Margin, CandidateArea().top() - 2 - DetailHeight,
                 Inside.width() - 2 * Margin, DetailHeight);
}

QRect SymbolOverviewGeometry::Alternative(int a) const
{
    // The index goes straight into a table of two, so a must be 0 or 1.
    const QRect line = DetailLine();
    return QRect(line.left() + DetailAlternativeLeft[a],
                 line.top() + (line.height() - AlternativeHeight) / 2, AlternativeWidth,
                 AlternativeHeight);
}

// The tiles take the whole width while they fit; the scroll bar's room is kept
// only when they do not.
bool SymbolOverviewGeometry::NeedsScrollBar() const
{
    // Measured without ListArea(), which calls this function and would recurse without end.
    const int width = qMax(0, Inside.width() - 2 * Margin);
    const int height = DetailLine().top() - 1 - (Inside.top() + HeadingHeight);
    // The last tile in a row needs no spacing after it, hence the added TileSpacing: 209 pixels
    // give 210 / 35 = 6 columns, 208 give 5.
    const int n = qMax(1, (width + TileSpacing) / (TileWidth + TileSpacing));
    const int rows = (Entries + n - 1) / n;
    return rows * (TileHeight + TileSpacing) - TileSpacing > height;
}

QRect SymbolOverviewGeometry::ListArea() const
{
    const int barWidth = NeedsScrollBar() ? ScrollBarWidth : 0;
    const int top = Inside.top() + HeadingHeight;
    return QRect(Inside.left() + Margin, top, qMax(0, Inside.width() - 2 * Margin - barWidth),
                 qMax(0, DetailLine().top() - 1 - top));
}

int SymbolOverviewGeometry::Columns() const
{
    return qMax(1, (ListArea().width() + TileSpacing) / (TileWidth + TileSpacing));
}

QRect SymbolOverviewGeometry::Entry(int k) const
{
    if (k < 0 || k >= Entries)
        return QRect();
    const QRect area = ListArea();
    const int n = Columns();
    // With six columns, tile 7 falls in column 1 of row 1: 35 pixels right and 18 down, less the
    // scroll offset. The result is not clipped and can lie outside the list.
    return QRect(area.left() + (k % n) * (TileWidth + TileSpacing),
                 area.top() + (k / n) * (TileHeight + TileSpacing) - ScrollOffset, TileWidth,
                 TileHeight);
}

int SymbolOverviewGeometry::EntryAt(const QPoint &point) const
{
    // A tile scrolled out of the list still has a rectangle under the heading or the detail line,
    // and must not be hit there.
    if (!ListArea().contains(point))
        return -1;
    for (int k = 0; k < Entries; ++k)
        if (Entry(k).contains(point))
            return k;
    return -1;
}

int SymbolOverviewGeometry::HiddenHeight() const
{
    // Rounded up to whole rows: 30 tiles in six columns make 5 rows, needing 5 * 18 - 1 = 89
    // pixels, so a list 71 high hides 18.
    const int rows = (Entries + Columns() - 1) / Columns();
    const int needed = rows * (TileHeight + TileSpacing) - TileSpacing;
    return qMax(0, needed - ListArea().height());
}

QRect SymbolOverviewGeometry::ScrollBar() const
{
    const QRect area = ListArea();
    return QRect(Inside.right() - ScrollBarWidth + 1, area.top(), ScrollBarWidth, area.height());
}

// A word's place depends on the widths of those before it, so the flow is replayed from the first
// word. The metrics must belong to the font the words are drawn in.
QRect CandidateBox(const QRect &area, const std::vector<QString> &words,
                   const QFontMetrics &metrics, int k)
{
    if (k < 0 || k >= int(words.size()))
        return QRect();
    int x = area.left();
    int line = 0;
    for (int j = 0; j <= k; ++j) {
        const int w = metrics.horizontalAdvance(words[size_t(j)]) + 2;
        if (x + w > area.right() + 1 && x > area.left()) {
            ++line;
            x = area.left();
        }
        // One word that finds no room also ends the flow for those after it, so callers can stop
        // at the first empty box.
        if (line >= 2 || w > area.width())
            return QRect();
        if (j == k)
            return QRect(x, area.top() + line * SymbolOverviewGeometry::CandidateLineHeight, w,
                         SymbolOverviewGeometry::CandidateLineHeight);
        x += w + CandidateSpacing;
    }
    return QRect();
}

} // namespace ui
