#pragma once

#include <QHashFunctions>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace ui {

// A control's drawn look, kept as a picture. The controls along the bottom of
// the window lie over the board and are repainted whenever cells move beneath
// them; drawing them anew each time cost more than moving all the cells.
class DrawnLook {
public:
    // Draws the widget's look with draw(QPainter &) when the look has changed
    // (state is a hash of everything that the look depends on besides the
    // widget's size), then puts the picture on the widget.
    // A ground that is not transparent (an opaque widget's own) is filled into the
    // picture first; the picture then has no alpha channel and is copied onto
    // the widget rather than blended.
    template <class Draw>
    void Paint(QWidget &widget, size_t state, Draw draw, const QColor &ground = Qt::transparent)
    {
        const qreal ratio = widget.devicePixelRatioF();
        if (picture.isNull() || state != drawnState || widget.size() != drawnSize
            || ratio != picture.devicePixelRatio()) {
            picture = QPixmap(widget.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(ground);
            QPainter painter(&picture);
            draw(painter);
            drawnState = state;
            drawnSize = widget.size();
        }
        QPainter(&widget).drawPixmap(0, 0, picture);
    }

private:
    QPixmap picture;
    size_t drawnState = 0;
    QSize drawnSize;
};

} // namespace ui
