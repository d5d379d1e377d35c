#pragma once

#include "ui/DrawnLook.h"

#include <QFrame>

namespace ui {

// A frame without caption that groups controls: an etched line around an
// opaque ground. It keeps its drawn look, as it lies over the board.
class CaptionlessFrame : public QFrame {
public:
    explicit CaptionlessFrame(QWidget *parent) : QFrame(parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Sunken);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const size_t state = qHashMulti(0, frameStyle(), lineWidth(), palette().cacheKey());
        look.Paint(*this, state, [this](QPainter &painter) { drawFrame(&painter); });
    }

private:
    DrawnLook look;
};

} // namespace ui
