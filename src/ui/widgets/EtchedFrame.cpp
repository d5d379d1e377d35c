#include "ui/widgets/EtchedFrame.h"

#include <QBrush>
#include <QPaintEvent>

namespace ui {

EtchedFrame::EtchedFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAutoFillBackground(true);
    // The drawn look holds the ground as well, so Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EtchedFrame::paintEvent(QPaintEvent *event)
{
    // Everything the style draws the line from: the frame's own settings, its
    // palette and colour group, and whether it and its window are active.
    const size_t state = qHashMulti(0, frameStyle(), lineWidth(), midLineWidth(), isEnabled(),
                                    isActiveWindow(), int(palette().currentColorGroup()),
                                    palette().cacheKey(), frameRect());
    const QBrush ground = palette().brush(backgroundRole());
    if (ground.style() == Qt::SolidPattern && ground.color().alpha() == 255) {
        look.Paint(*this, event->region(), state, [this](QPainter &painter) { drawFrame(&painter); }, ground.color());
    } else {
        // A patterned or see-through ground is filled as Qt would fill it.
        QPainter(this).fillRect(rect(), ground);
        look.Paint(*this, event->region(), state, [this](QPainter &painter) { drawFrame(&painter); });
    }
}

} // namespace ui
