#include "files/OddNames.h"

#include "files/Win1250.h"

namespace files {

QString ShownOddName(const QByteArray &name)
{
    return DecodeWin1250(name);
}

} // namespace files
