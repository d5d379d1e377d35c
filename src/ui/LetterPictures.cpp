/*
 * Gives out letter pictures from a hash and draws one only when its key is not there yet.
 */
#include "ui/LetterPictures.h"

#include "ui/CellBoxWidget.h"

#include <QPainter>

namespace ui {

QPixmap LetterPictures::Picture(const QString &text, const QColor &ink, const QFont &font,
                                const QSize &size, bool onGround, qreal ratio)
{
    if (text.isEmpty())
        return QPixmap();
    // Bit 63 is the ground, bits 32 to 55 the ink without its alpha, bits 16 to 31 the width and
    // the lowest 16 the height, so each side must stay below 65536.
    const Key key{text, quint64(onGround) << 63 | quint64(ink.rgb() & 0xffffff) << 32
                            | quint64(size.width()) << 16 | quint64(size.height())};
    auto found = pictures.constFind(key);
    if (found != pictures.constEnd())
        return *found;
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(onGround ? QColor(CellBoxWidget::Ground) : QColor(Qt::transparent));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.end();
    pictures.insert(key, picture);
    return picture;
}

} // namespace ui
