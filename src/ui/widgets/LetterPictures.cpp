#include "ui/widgets/LetterPictures.h"

#include "ui/widgets/CellBoxWidget.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ui {

QPixmap LetterPictures::Picture(const QString &text, const QColor &ink, const QFont &font,
                                const QSize &size, bool onGround, qreal ratio)
{
    if (text.isEmpty())
        return QPixmap();
    const Key key{text, quint64(onGround) << 63 | quint64(ink.rgb() & 0xffffff) << 32
                            | quint64(size.width()) << 16 | quint64(size.height())};
    // Pictures drawn for another screen's pixel ratio would be blurred or blocky here.
    if (ratio != picturesRatio) {
        pictures.clear();
        picturesRatio = ratio;
    }
    auto found = pictures.constFind(key);
    if (found != pictures.constEnd())
        return *found;
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(onGround ? QColor(CellBoxWidget::Ground) : QColor(Qt::transparent));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ink);
    // A letter wider than its box (a bold "m" in a narrow symbol's box) is drawn a
    // little narrower, so its ink ends inside the box instead of being cut off there.
    const qreal inkRight = QFontMetricsF(font, &picture).boundingRect(text).right();
    // Half a pixel is kept free: the metrics' ink edge and the drawn one differ by that
    // much at fractional pixel ratios.
    const qreal room = size.width() - 0.5;
    qreal across = size.width();
    if (inkRight > room && inkRight > 0) {
        const qreal narrower = room / inkRight;
        painter.scale(narrower, 1.0);
        across = size.width() / narrower;
    }
    painter.drawText(QRectF(0, 0, across, size.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.end();
    pictures.insert(key, picture);
    return picture;
}

} // namespace ui
