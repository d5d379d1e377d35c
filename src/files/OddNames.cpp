/*
 * Pairs each name that is not UTF-8 with its readable form, keeping the raw bytes because the
 * shown text cannot name the file to the system.
 */
#include "files/OddNames.h"

#include "files/Win1250.h"

namespace files {

QString ShownOddName(const QByteArray &name)
{
    return DecodeWin1250(name);
}

QList<OddName> OddNamesWithEnding(const QString &folder, const QString &ending)
{
    QList<OddName> found;
    for (const QByteArray &bytes : NamesNotInUtf8(folder)) {
        const QString shown = ShownOddName(bytes);
        if (shown.right(4).toLower() == ending)
            found.append({shown, bytes});
    }
    return found;
}

} // namespace files
