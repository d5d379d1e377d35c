#pragma once

#include "ui/widgets/DrawnLook.h"

#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace ui {

// The board's vertical scroll bar. It stands as high as the board's room, and a
// relayout that adds or takes away rows changes its range, so it is drawn again
// with every such relayout, and repainted whenever cells move beneath it. Its look
// is kept as a picture until it changes, as the controls along the band keep
// theirs. Qt splits every fill, line and outline taller than about a hundred rows
// across its thread pool and waits for the threads, which for a bar a few pixels
// wide costs many times the drawing itself; under Fusion the picture is therefore
// drawn in bands lower than that.
//
// Under the mouse, or while pressed, the bar is drawn as Qt draws it: the part
// under the pointer and the pressed part are known only to Qt's own painting.
class RowScrollBar : public QScrollBar {
public:
    explicit RowScrollBar(QWidget *parent = nullptr);

    // What the style draws the bar from with no part under the pointer or pressed.
    QStyleOptionSlider RestingOption() const;
    // The bar drawn from RestingOption at a device pixel ratio: the same picture
    // as the style draws in one pass.
    QImage RestingLook(qreal ratio) const;

    // The device rows of one band: a fill this high stays on the drawing thread.
    static constexpr int BandRows = 64;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    DrawnLook look;
    bool pressed = false;
};

} // namespace ui
