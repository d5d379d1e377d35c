#pragma once

#include <QHashFunctions>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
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
    // dirty is the paint event's region: the picture is put on it one rectangle at
    // a time. Under the board a control's region is its rectangle less its opaque
    // children, and Qt draws a picture through such a region span by span on its
    // thread pool, which cost a relayout more than the copy itself; through one
    // rectangle it is a plain copy.
    template <class Draw>
    void Paint(QWidget &widget, const QRegion &dirty, size_t state, Draw draw,
               const QColor &ground = Qt::transparent)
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
        QPainter painter(&widget);
        for (const QRect &part : dirty) {
            painter.setClipRect(part);
            painter.drawPixmap(0, 0, picture);
        }
    }

private:
    QPixmap picture;
    size_t drawnState = 0;
    QSize drawnSize;
};

} // namespace ui
