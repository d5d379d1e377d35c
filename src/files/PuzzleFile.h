#pragma once

#include "board/Cell.h"
#include "files/WholeFile.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace files {

// The two files a puzzle comes from: a saved round page, and the user's saved work.
enum class PuzzleKind { RoundPage, WorkFile };

// The kind a file's ending names, in any case: .htm or .html a round page, .kod a
// work file; nothing for any other ending.
std::optional<PuzzleKind> PuzzleKindOf(const QString &path);

// How much of a file of the kind a read takes at most.
constexpr qint64 SizeLimitOf(PuzzleKind kind)
{
    return kind == PuzzleKind::WorkFile ? WorkFileSizeLimit : PageSizeLimit;
}

enum class PuzzleFileError {
    None,
    Empty,              // a work file without content
    Malformed,          // a work file that cannot be read
    TooManyCells,       // a page of more than 400 symbols
    SymbolOutOfRange,   // a page showing a picture that is not one of the 32
};

// A puzzle's cells as its file gives them: Symbol and GapBefore, and the user's
// letter of each cell (a round page has none). Empty unless Read is Ok and Error None.
struct PuzzleFile {
    FileStatus Read = FileStatus::Ok;   // whether the file could be read at all
    PuzzleFileError Error = PuzzleFileError::None;
    std::vector<board::Cell> Cells;
    // A round page's blank after its last reference, for the hidden cell past the end.
    bool GapAfterLast = false;
    // A work file cut off in the middle of a cell: Cells holds the cells before it.
    bool CutShort = false;
};

// Reads the cells of a file's bytes as the kind says.
PuzzleFile ReadPuzzleFile(PuzzleKind kind, QByteArrayView bytes);
// Reads the file at path whole, up to its kind's limit, and then its cells.
PuzzleFile ReadPuzzleFileAt(const QString &path, PuzzleKind kind);

} // namespace files
