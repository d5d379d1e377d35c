#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace files {

// The round pages (.htm, .html) and saved work files (.kod) directly in folder
// whose names the system keeps as bytes that are not UTF-8 (a name from an old
// Windows archive or a stick, in Windows-1250): Qt lists no such name and opens
// no such file. The names as their bytes, sorted. Where the system keeps names as
// Unicode (Windows) there are none.
QList<QByteArray> NamesNotInUtf8(const QString &folder);

// Such a name as a person would read it: its bytes taken as Windows-1250.
QString ShownOddName(const QByteArray &name);

} // namespace files
