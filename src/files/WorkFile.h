#pragma once

#include "board/Cell.h"
#include "board/Puzzle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace files {

// The content of a .kod file for the board: one line of all cells, each written
// as "<", a space for a word gap, the letter, the symbol number and ">", then
// CR LF, in Windows-1250. At most 400 cells are written.
QByteArray FormatWorkFile(const board::Puzzle &puzzle);

enum class WorkFileError {
    None,        // Cells holds what the file describes (possibly nothing)
    Empty,       // the file has no content at all, or only empty lines
    Malformed,   // the content cannot be read; no cells
};

struct WorkFileResult {
    WorkFileError Error = WorkFileError::None;
    std::vector<board::Cell> Cells;   // Symbol, GapBefore and Letter set
    // Text other than blanks follows the last complete cell: the file was cut off
    // in the middle of a cell (or ends in something that is no cell).
    bool CutShort = false;
};

// Reads the cells of a .kod file. The lines are joined with nothing between
// them, so cells may be spread over several lines.
WorkFileResult ParseWorkFile(QByteArrayView fileBytes);

// The longest content the format allows: its length was a 16-bit count.
constexpr qsizetype MaxWorkFileContent = 32767;

// The name the save offers: the saved-work list's text if there is one, else the
// round page's name with its four-character ending replaced by ".kod".
QString DefaultSaveName(const QString &savedWorkText, const QString &roundText);

} // namespace files
