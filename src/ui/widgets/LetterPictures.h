#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The printed letters of the cell boxes, each drawn once per text, ink, box size
// and ground, and shared by every box that shows it: a relayout would otherwise
// lay the text out again for each lettered box it repaints. All boxes share the
// cell font, so the font is not part of the key.
class LetterPictures {
public:
    // onGround draws the letter on the white ground of a box, else on a clear one;
    // ratio is the device pixel ratio of the window. An empty text has no picture.
    QPixmap Picture(const QString &text, const QColor &ink, const QFont &font, const QSize &size,
                    bool onGround, qreal ratio);

private:
    // Keyed by the text, and its ground, ink and box size packed into one number.
    using Key = QPair<QString, quint64>;
    QHash<Key, QPixmap> pictures;
    qreal picturesRatio = 0;   // the pixel ratio the pictures were drawn for
};

} // namespace ui
