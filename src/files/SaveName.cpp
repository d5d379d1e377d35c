#include "files/SaveName.h"

#include <QDir>

namespace files {

QString SaveNameWithEnding(const QString &answer)
{
    if (answer.isEmpty())
        return answer;
    // Only the last part of a path is the file's name: a dot in a folder name
    // ("v1.2/proba") is no extension of the file.
    const QString normal = QDir::fromNativeSeparators(answer);
    const QString fileName = normal.mid(normal.lastIndexOf(u'/') + 1);
    if (fileName.isEmpty() || fileName.contains(u'.'))
        return answer;
    return answer + QStringLiteral(".kod");
}

QString SavePathOf(const QString &name, const QString &workFolder)
{
    return QDir::isAbsolutePath(name) ? name : QDir(workFolder).filePath(name);
}

} // namespace files
