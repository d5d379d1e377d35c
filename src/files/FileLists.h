#pragma once

#include <QString>
#include <QStringList>

namespace files {

// Names, without folder, of the files directly in folder whose last four
// characters (the whole name when shorter), lower-cased, equal ending. Hidden
// files count; subfolders do not. The names come sorted by NameReadsBefore.
QStringList FilesWithEnding(const QString &folder, const QString &ending);

// Whether name a comes before name b the way a person reads a list of names:
// runs of digits compare by their number ("fordulo2" before "fordulo10"), letters
// without regard to case or accents ("Á" beside "a", not after "z"); names that
// are still equal then fall back to their exact characters, so the order is total.
bool NameReadsBefore(const QString &a, const QString &b);

// Sorts the names with NameReadsBefore.
void SortByName(QStringList &names);

} // namespace files
