#pragma once

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace ui {

// Where the parts of the symbol overview lie, from the widget's inside rectangle
// down: the heading line with its buttons at the right, the tiles, the detail
// line and the two lines of candidate words at the foot. Pure arithmetic on a
// snapshot of the view's state, so that painting, hit testing and the scroll bar
// all agree on one layout.
struct SymbolOverviewGeometry {
    // Tile size in pixels: small enough that the 24 symbols of a usual cipher fit
    // the corner in six columns of four rows, suggestion or not.
    static constexpr int TileWidth = 34;
    static constexpr int TileHeight = 17;
    static constexpr int TileSpacing = 1;
    static constexpr int CandidateLineHeight = 13;
    static constexpr int DetailHeight = 15;

    QRect Inside;              // the widget's contents rectangle
    int Entries = 0;           // how many tiles there are
    bool HasButtons = false;   // the heading's buttons are made (with the first board)
    bool Busy = false;         // the busy bar takes room in the heading too
    int ScrollBarWidth = 0;    // the style's, kept only when the tiles do not fit
    int ScrollOffset = 0;

    // The heading's text, left of the buttons and the busy bar.
    QRect Heading() const;
    QRect SuggestButton() const;
    QRect HintButton() const;
    QRect BusyBar() const;
    QRect CandidateArea() const;
    QRect DetailLine() const;
    // Where alternative a (0 or 1) is drawn on the detail line.
    QRect Alternative(int a) const;
    // The tiles' room, narrowed by the scroll bar when one is needed.
    QRect ListArea() const;
    bool NeedsScrollBar() const;
    int Columns() const;
    // Where tile k is drawn at the present scroll offset; empty for no such tile.
    QRect Entry(int k) const;
    // The tile drawn at the point, or -1.
    int EntryAt(const QPoint &point) const;
    // How many pixels of tiles lie below the list's room.
    int HiddenHeight() const;
    QRect ScrollBar() const;
};

// Where candidate word k is drawn in the candidate area: the words run left to
// right over at most two lines; empty when word k finds no room.
QRect CandidateBox(const QRect &area, const std::vector<QString> &words,
                   const QFontMetrics &metrics, int k);

} // namespace ui
