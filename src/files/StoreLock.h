#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>

namespace files {

// Who holds the store's lock when it cannot be taken, as far as the lock file
// tells.
enum class LockHolder {
    Free,          // nobody: it was just let go, so the next try may take it
    ThisMachine,   // a program on this machine that is running (or was, a moment ago)
    OtherMachine,  // a program on another machine sharing the folder
    Unreadable,    // the lock file is empty or holds no lock's record: a creation cut off
    Folder,        // a folder stands where the lock file belongs
    CannotCreate,  // the lock file cannot be made (a read-only folder, no permission)
};

struct LockState {
    LockHolder Holder = LockHolder::Free;
    qint64 Pid = 0;          // the holder's process, when the lock file names it
    QString Host;            // the holder's machine, when the lock file names it
    qint64 AgeSeconds = 0;   // since the lock file was last written
};

// The lock beside the store that every window adding to it takes, from the read
// that looks for a duplicate to the end of the write. A try never waits: waiting
// is the caller's, so that a window can keep painting meanwhile. A lock whose
// holder on this machine has died is taken over at once; one left by another
// machine or an unreadable one only when the caller says so (TakeOver), since
// only the user can tell whether that machine still works on the store.
class StoreLock {
public:
    explicit StoreLock(const QString &lockPath);
    ~StoreLock();

    // Takes the lock if it is free (or its holder on this machine has died).
    bool TryTake();
    bool Held() const;
    // Why the last TryTake failed.
    LockState Holder() const;
    // Removes a lock that the user has judged to be left over, and takes it.
    bool TakeOver();
    QString Path() const { return path; }

private:
    QString path;
    std::unique_ptr<QLockFile> lock;
};

// A lock no live holder keeps this long: the add it guards takes well under a second.
constexpr qint64 FreshLockSeconds = 5;

} // namespace files
