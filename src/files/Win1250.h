#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace files {

// All text files of the program are single-byte Windows-1250 text.
QString DecodeWin1250(QByteArrayView bytes);
// False when a character has no Windows-1250 byte; out then holds the encoder's
// substitute byte in its place.
bool EncodeWin1250(const QString &text, QByteArray &out);

} // namespace files
