#pragma once

#include <QString>
#include <QStringList>

namespace files {

// Names, without folder, of the files directly in folder whose last four
// characters (the whole name when shorter), lower-cased, equal ending. Hidden
// files count; subfolders do not. The file system's listing order is kept.
QStringList FilesWithEnding(const QString &folder, const QString &ending);

} // namespace files
