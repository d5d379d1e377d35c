// Windows keeps file names as Unicode: every name Qt can list and open.
#include "files/OddNames.h"

namespace files {

QList<QByteArray> NamesNotInUtf8(const QString &)
{
    return {};
}

} // namespace files
