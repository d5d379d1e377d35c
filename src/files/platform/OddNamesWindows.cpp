// Windows keeps file names as Unicode: every name Qt can list and open.
#include "files/OddNames.h"

namespace files {

QList<QByteArray> NamesNotInUtf8(const QString &)
{
    return {};
}

FileStatus ReadOddNamedFile(const QString &, const QByteArray &, qint64, QByteArray &bytes)
{
    bytes.clear();
    return FileStatus::Missing;
}

} // namespace files
