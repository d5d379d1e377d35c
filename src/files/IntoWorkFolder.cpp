/*
 * Plans and makes the copy of a file that is to be worked on from a folder. PlanCopyInto only
 * looks: it compares folders first, then the bytes of a file with the same name, and changes
 * nothing on disk. CopyFileTo does the writing, to whichever target the caller picked from the
 * plan.
 */
#include "files/IntoWorkFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

namespace files {

namespace {

bool sameBytes(const QString &a, const QString &b)
{
    // Only regular files are opened: a pipe would block the open.
    if (CheckReadable(a) != FileStatus::Ok || CheckReadable(b) != FileStatus::Ok)
        return false;
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly)
        || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 Chunk = 1 << 16;
    // The sizes are equal here, so both files are walked in step, at most 64 KiB of each in
    // memory, and the first differing chunk ends it.
    while (!first.atEnd()) {
        if (first.read(Chunk) != second.read(Chunk))
            return false;
    }
    return second.atEnd();
}

} // namespace

QString FreeNameIn(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(name)))
        return name;
    // "fordulo1.htm" becomes "fordulo1 (2).htm"; a name without an ending gets the number at its end.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot splits: "a.b.htm" gives "a.b (2).htm". A dot at position 0 starts no
    // ending, so ".kod" gives ".kod (2)".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString ending = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(ending);
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
}

CopyPlan PlanCopyInto(const QString &source, const QString &folder)
{
    CopyPlan plan;
    const QFileInfo from(source);
    const QString name = from.fileName();
    plan.Target = QDir(folder).filePath(name);
    // The same folder however it is spelt (a link, "..", another case on Windows).
    const QString sourceFolder = from.absoluteDir().canonicalPath();
    // canonicalPath is empty for a folder that does not exist, so two missing folders must not
    // pass as the same one. FreeName stays empty on this return.
    if (!sourceFolder.isEmpty() && sourceFolder == QDir(folder).canonicalPath()) {
        plan.AlreadyThere = true;
        return plan;
    }
    const QFileInfo there(plan.Target);
    if (there.exists()) {
        // A folder holding the name is no file to compare, so it counts as NameTaken.
        if (there.isFile() && sameBytes(source, plan.Target))
            plan.SameFileThere = true;
        else
            plan.NameTaken = true;
    }
    plan.FreeName = FreeNameIn(folder, name);
    return plan;
}

FileStatus CopyFileTo(const QString &source, const QString &target, qint64 limit)
{
    QByteArray bytes;
    const FileStatus read = ReadWholeFile(source, limit, bytes);
    if (read != FileStatus::Ok)
        return read;
    // The target is touched only once the source has been read whole, so a failed read leaves it
    // as it was.
    return ReplaceFileWith(target, bytes);
}

} // namespace files
