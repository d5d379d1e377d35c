#include "ui/widgets/RowScrollBar.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <cstring>

namespace ui {

RowScrollBar::RowScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent) {}

QStyleOptionSlider RowScrollBar::RestingOption() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // As QScrollBar draws itself with no part under the pointer or pressed.
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    return option;
}

QImage RowScrollBar::RestingLook(qreal ratio) const
{
    const QStyleOptionSlider option = RestingOption();
    const QSize device = size() * ratio;
    QImage look(device, QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(ratio);
    // Fusion's bands meet exactly at every scale; the old Windows style's bevel
    // and dithered groove come out a pixel apart in bands, so any style but
    // Fusion draws the bar in one pass.
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        look.fill(Qt::transparent);
        QPainter painter(&look);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        return look;
    }
    QImage band(device.width(), BandRows, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    for (int top = 0; top < device.height(); top += BandRows) {
        // The band is a picture of its own rather than a clip of the whole: a
        // style may set clips of its own, which would reach past a clip of ours.
        band.fill(Qt::transparent);
        {
            QPainter painter(&band);
            painter.translate(0, -top / ratio);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        }
        const int rows = qMin(BandRows, device.height() - top);
        for (int y = 0; y < rows; ++y)
            std::memcpy(look.scanLine(top + y), band.constScanLine(y), size_t(look.bytesPerLine()));
    }
    return look;
}

void RowScrollBar::paintEvent(QPaintEvent *event)
{
    if (pressed || underMouse()) {
        QScrollBar::paintEvent(event);
        return;
    }
    const QStyleOptionSlider option = RestingOption();
    const size_t state = qHashMulti(
        0, int(option.state), option.minimum, option.maximum, option.sliderPosition,
        option.sliderValue, option.singleStep, option.pageStep, int(option.orientation),
        option.upsideDown, int(option.direction), option.palette.cacheKey(), option.rect,
        style()->name());
    look.Paint(*this, event->region(), state, [this](QPainter &painter) {
        painter.drawImage(QPointF(0, 0), RestingLook(devicePixelRatioF()));
    });
}

void RowScrollBar::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    QScrollBar::mousePressEvent(event);
}

void RowScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    QScrollBar::mouseReleaseEvent(event);
    pressed = event->buttons() != Qt::NoButton;
}

} // namespace ui
