#include "ui/window/CellHighlight.h"

#include <QPainter>

namespace ui {

namespace {

// A frame of the given width drawn inside the box: the boxes of a word touch,
// so a frame outside one would cover its neighbour.
void innerFrame(QPainter &painter, const QRect &place, QRgb colour, int width)
{
    const QColor c = QColor::fromRgba(colour);
    painter.fillRect(QRect(place.left(), place.top(), place.width(), width), c);
    painter.fillRect(QRect(place.left(), place.bottom() - width + 1, place.width(), width), c);
    painter.fillRect(QRect(place.left(), place.top(), width, place.height()), c);
    painter.fillRect(QRect(place.right() - width + 1, place.top(), width, place.height()), c);
}

void wash(QPainter &painter, const QRect &place, QRgb colour, int alpha)
{
    QColor c = QColor::fromRgba(colour);
    c.setAlpha(alpha);
    painter.fillRect(place, c);
}

} // namespace

void PaintHighlight(QPainter &painter, const QRect &place, CellHighlight highlight)
{
    switch (highlight) {
    case CellHighlight::None:
        return;
    case CellHighlight::SameSymbol:
        wash(painter, place, SameSymbolFrame, 70);
        innerFrame(painter, place, SameSymbolFrame, 1);
        return;
    case CellHighlight::Selected:
        wash(painter, place, SameSymbolFrame, 50);
        innerFrame(painter, place, SelectedFrame, 2);
        return;
    case CellHighlight::Clash:
        wash(painter, place, ClashFrame, 110);
        innerFrame(painter, place, ClashFrame, 2);
        return;
    }
}

} // namespace ui
