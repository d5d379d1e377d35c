#include "files/FileLists.h"

#include <QDir>

namespace files {

QStringList FilesWithEnding(const QString &folder, const QString &ending)
{
    QStringList names;
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &name : all)
        if (name.right(4).toLower() == ending)
            names.append(name);
    return names;
}

} // namespace files
