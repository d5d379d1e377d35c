/*
 * Loads a picture file, holding it to one size bound twice: by its header before decoding, and by
 * the decoded image after.
 */
#include "ui/widgets/SymbolPictureFile.h"

#include <QImage>
#include <QImageReader>

namespace ui {

QString LoadSymbolPicture(const QString &path, QPixmap &picture)
{
    // Cleared first, so a failing return leaves a null picture, whatever the caller passed in.
    picture = QPixmap();
    QImageReader reader(path);
    const QSize size = reader.size();
    // One side over the bound is enough: 101 by 20 is refused, 100 by 100 passes. An unknown size
    // goes on to the read.
    if (size.isValid()
        && (size.width() > LargestSymbolPicture.width() || size.height() > LargestSymbolPicture.height()))
        return QStringLiteral("túl nagy: %1×%2 képpont, legfeljebb %3×%4")
            .arg(size.width())
            .arg(size.height())
            .arg(LargestSymbolPicture.width())
            .arg(LargestSymbolPicture.height());
    const QImage image = reader.read();
    if (image.isNull())
        return QStringLiteral("nem olvasható");
    // A header that named no size, or a wrong one, is held to the same bound.
    if (image.width() > LargestSymbolPicture.width() || image.height() > LargestSymbolPicture.height())
        return QStringLiteral("túl nagy: %1×%2 képpont, legfeljebb %3×%4")
            .arg(image.width())
            .arg(image.height())
            .arg(LargestSymbolPicture.width())
            .arg(LargestSymbolPicture.height());
    picture = QPixmap::fromImage(image);
    return QString();
}

} // namespace ui
