#include "files/StoreLock.h"

#include <QFileInfo>
#include <QSysInfo>

#include <limits>

namespace files {

StoreLock::StoreLock(const QString &lockPath) : path(lockPath), lock(std::make_unique<QLockFile>(lockPath))
{
    // Never judged stale by its age alone: a lock of another machine, or one that
    // cannot be read, is the user's to take over.
    lock->setStaleLockTime(std::numeric_limits<int>::max());
}

StoreLock::~StoreLock() = default;

bool StoreLock::TryTake()
{
    return lock->isLocked() || lock->tryLock(0);
}

bool StoreLock::Held() const
{
    return lock->isLocked();
}

LockState StoreLock::Holder() const
{
    LockState state;
    const QFileInfo info(path);
    if (info.isDir()) {
        state.Holder = LockHolder::Folder;
        return state;
    }
    if (lock->error() != QLockFile::LockFailedError && lock->error() != QLockFile::NoError) {
        state.Holder = LockHolder::CannotCreate;
        return state;
    }
    if (!info.exists()) {
        state.Holder = LockHolder::Free;
        return state;
    }
    state.AgeSeconds = qMax<qint64>(0, info.lastModified().secsTo(QDateTime::currentDateTime()));
    QString app;
    if (!lock->getLockInfo(&state.Pid, &state.Host, &app)) {
        state.Holder = LockHolder::Unreadable;
        return state;
    }
    // Host names are the same in any case: on Windows the lock records the computer's
    // name in capitals ("VM") while the system answers it in small letters ("vm").
    state.Holder = state.Host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0
                       ? LockHolder::ThisMachine
                       : LockHolder::OtherMachine;
    return state;
}

bool StoreLock::TakeOver()
{
    if (lock->isLocked())
        return true;
    // A live holder of this machine keeps a system lock on its file, which the
    // removal respects.
    lock->removeStaleLockFile();
    return lock->tryLock(0);
}

} // namespace files
