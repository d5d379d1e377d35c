#include "files/Win1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace files {

namespace {
constexpr const char *CodePage = "windows-1250";
}

QString DecodeWin1250(QByteArrayView bytes)
{
    QStringDecoder decoder(CodePage);
    return decoder.decode(bytes);
}

bool EncodeWin1250(const QString &text, QByteArray &out)
{
    QStringEncoder encoder(CodePage);
    out = encoder.encode(text);
    return encoder.isValid() && !encoder.hasError();
}

} // namespace files
