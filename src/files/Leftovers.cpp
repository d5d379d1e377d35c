#include "files/Leftovers.h"

#include "files/SolutionStore.h"
#include "files/StoreAdd.h"
#include "files/StoreLock.h"
#include "files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace files {

namespace {

constexpr int RandomPart = 6;

bool isLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// What a save writes into a .kod: cells of "<", a blank, a letter, digits and
// ">", and the line end. A leftover cut off anywhere still holds only the start of
// that; the letters are one byte each, so any byte may stand between the signs.
bool looksLikeSavedWork(const QString &path)
{
    QByteArray bytes;
    if (ReadWholeFile(path, WorkFileSizeLimit, bytes) != FileStatus::Ok)
        return false;
    if (bytes.isEmpty())
        return true;
    if (bytes[0] != '<')
        return false;
    // Each ">" is followed by the next "<", or by the line end and nothing more.
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        if (bytes[k] != '>' || k + 1 == bytes.size())
            continue;
        const QByteArrayView after = QByteArrayView(bytes).sliced(k + 1);
        if (after[0] != '<' && !QByteArrayView("\r\n").startsWith(after))
            return false;
    }
    return true;
}

} // namespace

bool IsSaveLeftoverName(const QString &name, QString &savedName)
{
    if (name.size() <= RandomPart + 1 || name[name.size() - RandomPart - 1] != u'.')
        return false;
    for (qsizetype k = name.size() - RandomPart; k < name.size(); ++k)
        if (!isLetterOrDigit(name[k]))
            return false;
    const QString saved = name.left(name.size() - RandomPart - 1);
    const bool isWork = saved.size() > 4 && saved.right(4).toLower() == QLatin1String(".kod");
    const bool isStore = saved.normalized(QString::NormalizationForm_C)
                             .compare(SolutionStoreName.normalized(QString::NormalizationForm_C),
                                      Qt::CaseInsensitive) == 0;
    if (!isWork && !isStore)
        return false;
    savedName = saved;
    return true;
}

Leftovers CleanLeftovers(const QString &folder, const QDateTime &olderThan)
{
    Leftovers found;
    const QDir dir(folder);
    // The store's leftovers only while no add is going on; the lock is let go at the end.
    StoreLock storeLock(StoreLockPath(dir.filePath(SolutionStoreName)));
    bool storeChecked = false;
    bool storeFree = false;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QString saved;
        if (!IsSaveLeftoverName(name, saved))
            continue;
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (info.isSymLink() || info.lastModified() >= olderThan)
            continue;
        const bool isWork = saved.right(4).toLower() == QLatin1String(".kod");
        if (isWork) {
            if (!looksLikeSavedWork(path)) {
                found.Unsure << name;
                continue;
            }
        } else {
            if (!storeChecked) {
                storeChecked = true;
                storeFree = storeLock.TryTake();
            }
            if (!storeFree)
                continue;
        }
        (QFile::remove(path) ? found.Removed : found.NotRemoved) << name;
    }
    return found;
}

} // namespace files
