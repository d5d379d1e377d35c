#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace files {

// The temporary files a save leaves when it is cut off before its rename (a
// kill, a power cut, a full stick without O_TMPFILE): the saved file's name, a
// dot and six letters or digits, beside it. The program saves .kod files and
// the store so.
struct Leftovers {
    QStringList Removed;      // names removed
    QStringList NotRemoved;   // the program's own, but the removal failed
    QStringList Unsure;       // of the pattern, but not plainly the program's: left alone
};

// Whether name is a save's temporary name of a .kod file or of the store; the
// saved file's name goes into savedName.
bool IsSaveLeftoverName(const QString &name, QString &savedName);

// Removes, in folder, the save leftovers that were last written before
// `olderThan` (a save in progress writes its file all the time) and that are
// plainly the program's: a .kod's leftover holding nothing but the start of
// saved work, and the store's when no add holds the store's lock. A .kod
// leftover holding anything else is named in Unsure.
Leftovers CleanLeftovers(const QString &folder, const QDateTime &olderThan);

} // namespace files
