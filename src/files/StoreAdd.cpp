#include "files/StoreAdd.h"

#include "files/SolutionStore.h"

#include <QFile>
#include <QLockFile>

namespace files {

namespace {

bool endsWithLineEnd(const QByteArray &store)
{
    // CR LF, CR or LF: any of them ends the store's last line.
    return store.endsWith('\r') || store.endsWith('\n');
}

// Appends in one unbuffered write; a short write is cut off again so the store
// keeps exactly its old bytes.
bool appendLine(const QString &path, qint64 oldSize, const QByteArray &line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray ended = line + "\r\n";
    const bool written = file.write(ended) == ended.size() && file.flush();
    if (!written) {
        file.resize(oldSize);
        return false;
    }
    return true;
}

} // namespace

QString StoreLockPath(const QString &storePath)
{
    return storePath + QStringLiteral(".lock");
}

StoreAdd AddLineToStore(const QString &storePath, const QByteArray &newLine, int lockWaitMs)
{
    StoreAdd add;
    QLockFile lock(StoreLockPath(storePath));
    lock.setStaleLockTime(StoreLockStaleMs);
    if (!lock.tryLock(lockWaitMs)) {
        // A folder where the lock cannot be made cannot take the store's line either.
        add.Result = lock.error() == QLockFile::LockFailedError ? StoreAddResult::Busy
                                                                : StoreAddResult::WriteFailed;
        return add;
    }
    return AddLineToLockedStore(storePath, newLine);
}

StoreAdd AddLineToLockedStore(const QString &storePath, const QByteArray &newLine)
{
    StoreAdd add;
    QByteArray store;
    const FileStatus read = ReadWholeFile(storePath, StoreSizeLimit, store);
    // A store that does not exist yet is empty: the first line creates it.
    if (read != FileStatus::Ok && read != FileStatus::Missing) {
        add.Result = StoreAddResult::ReadFailed;
        add.ReadStatus = read;
        return add;
    }
    if (StoreHasDuplicate(store, newLine)) {
        add.Result = StoreAddResult::Duplicate;
        return add;
    }
    const bool written = read == FileStatus::Ok && endsWithLineEnd(store)
                             ? appendLine(storePath, store.size(), newLine)
                             : ReplaceFileWith(storePath, StoreWithLineAppended(store, newLine))
                                   == FileStatus::Ok;
    add.Result = written ? StoreAddResult::Added : StoreAddResult::WriteFailed;
    return add;
}

} // namespace files
