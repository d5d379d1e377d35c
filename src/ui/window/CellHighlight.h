#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace ui {

// How a cell box is marked over what it shows.
enum class CellHighlight {
    None,
    SameSymbol,   // another cell of the selected cell's symbol
    Selected,     // the selected cell
    Clash,        // briefly, a cell of the symbol that holds a refused letter
};

// Colours chosen to stay apart from the black and red inks of the letters and
// from the grey pictures: blue for the selection, amber for a clash.
constexpr QRgb SelectedFrame = 0xff0050d0;
constexpr QRgb SameSymbolFrame = 0xff60a8ff;
constexpr QRgb ClashFrame = 0xffff9000;

// Draws the mark over a box at place (pixels) on the window's painter. Only
// the box's edge and a light wash are drawn, so a letter or a picture under it
// stays readable.
void PaintHighlight(QPainter &painter, const QRect &place, CellHighlight highlight);

} // namespace ui
