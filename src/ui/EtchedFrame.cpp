#include "ui/EtchedFrame.h"

namespace ui {

EtchedFrame::EtchedFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAutoFillBackground(true);
}

void EtchedFrame::paintEvent(QPaintEvent *)
{
    // Everything the style draws the line from: the frame's own settings, its
    // palette and colour group, and whether it and its window are active.
    const size_t state = qHashMulti(0, frameStyle(), lineWidth(), midLineWidth(), isEnabled(),
                                    isActiveWindow(), int(palette().currentColorGroup()),
                                    palette().cacheKey(), frameRect());
    look.Paint(*this, state, [this](QPainter &painter) { drawFrame(&painter); });
}

} // namespace ui
