#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "files/WholeFile.h"

namespace files {

// The round pages (.htm) and saved work files (.kod) directly in folder, the
// endings in any case as the lists take them, whose names the system keeps as
// bytes that are not UTF-8 (a name from an old
// Windows archive or a stick, in Windows-1250): Qt lists no such name and opens
// no such file. The names as their bytes, sorted. Where the system keeps names as
// Unicode (Windows) there are none.
QList<QByteArray> NamesNotInUtf8(const QString &folder);

// Such a name as a person would read it: its bytes taken as Windows-1250.
QString ShownOddName(const QByteArray &name);

// The names of that kind whose shown name ends, in any case, in ending (".htm",
// ".kod"), as shown name and bytes.
struct OddName {
    QString Shown;
    QByteArray Bytes;
};
QList<OddName> OddNamesWithEnding(const QString &folder, const QString &ending);

// Reads such a file whole, as ReadWholeFile does a file Qt can name: a regular
// file only, never more than limit bytes. Missing where the system has no such
// names.
FileStatus ReadOddNamedFile(const QString &folder, const QByteArray &name, qint64 limit, QByteArray &bytes);

} // namespace files
