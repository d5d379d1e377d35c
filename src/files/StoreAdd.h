#pragma once

#include "files/WholeFile.h"

#include <QByteArray>
#include <QString>

namespace files {

enum class StoreAddResult {
    Added,
    Duplicate,    // a line with the same first bytes is in the store already
    Busy,         // another program held the store's lock for too long
    ReadFailed,   // the store is there but cannot be read (see ReadStatus)
    WriteFailed,  // nothing was added; the store is as it was, byte for byte
};

struct StoreAdd {
    StoreAddResult Result = StoreAddResult::Added;
    FileStatus ReadStatus = FileStatus::Ok;   // why the read failed, for ReadFailed
};

// How long an add waits for another program's add, and after how long a lock
// whose holder can no longer be asked is taken over. A live holder keeps the lock
// for one read and one write of the store, well under a second.
constexpr int StoreLockWaitMs = 25000;
constexpr int StoreLockStaleMs = 20000;

// The lock file beside the store that two windows on one work folder share.
QString StoreLockPath(const QString &storePath);

// Adds newLine (already encoded, without its line end) to the store at storePath
// unless a duplicate is there. Holds the store's lock from the read that looks
// for the duplicate to the end of the write, so a second program adding at the
// same moment waits and then sees this line. A store that ends with its line end
// is appended to; one that does not (or does not exist yet) is replaced whole, its
// last line getting its missing end first.
StoreAdd AddLineToStore(const QString &storePath, const QByteArray &newLine,
                        int lockWaitMs = StoreLockWaitMs);

// The same add for a caller that holds the store's lock already (StoreLock).
StoreAdd AddLineToLockedStore(const QString &storePath, const QByteArray &newLine);

} // namespace files
