#pragma once

#include "board/Cell.h"

#include <QString>
#include <vector>

namespace files {

// What a save would replace at the path the user chose.
enum class SaveTarget {
    NewFile,       // nothing there yet: the save creates it
    SameWork,      // a .kod of the same cipher (same symbols in the same cells)
    OtherCipher,   // a .kod holding another cipher, or one that cannot be read as work
    Store,         // the solution store, wherever it lies and whether or not it exists
    RoundPage,     // an existing round page (.htm, .html)
    OtherFile,     // any other existing file that is not a .kod
};

// Looks at path before a save writes the board's cells there. storePath is the
// work folder's store: a path that leads to the same file (through a link, or in
// another case on a case-blind file system) is the store as well, and so is any
// file named like the store.
SaveTarget CheckSaveTarget(const QString &path, const QString &storePath,
                           const std::vector<board::Cell> &cells);

// The same cipher: the same symbols in the same cells. Letters and gaps are work
// on it and do not count.
bool SameCipher(const std::vector<board::Cell> &a, const std::vector<board::Cell> &b);

} // namespace files
