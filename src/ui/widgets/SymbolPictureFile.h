#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The largest symbol picture a cell takes, in pixels. The pictures are 25 by 36;
// one many times that would push the board and the controls out of the window,
// and its decoding alone could take hundreds of megabytes.
inline constexpr QSize LargestSymbolPicture{100, 100};

// Reads a symbol picture. Empty when it was read; else why not, in Hungarian, for
// the start-up box that lists the pictures shown as grey placeholders. The size
// is read from the file's header first, so an oversized picture is never decoded.
QString LoadSymbolPicture(const QString &path, QPixmap &picture);

} // namespace ui
