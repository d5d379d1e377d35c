#pragma once

// Sets up boards for the file tests through the puzzle's own operations.

#include "board/Puzzle.h"

#include <QString>
#include <vector>

namespace testsupport {

// Appends one cell per symbol, as an import or a load does.
inline void AppendSymbols(board::Puzzle &puzzle, const std::vector<int> &symbols)
{
    for (int s : symbols)
        puzzle.AppendCell(s, false);
}

// Gives the cells, in order, what a description says: per cell an optional space
// (a word gap before it), its letter ('-' for none), and an optional '*' (a
// password cell). "a f-* alatt" describes eight cells.
inline void DescribeCells(board::Puzzle &puzzle, const QString &description)
{
    int c = -1;
    bool gap = false;
    for (const QChar ch : description) {
        if (ch == u' ') {
            gap = true;
        } else if (ch == u'*') {
            puzzle.Cells[size_t(c)].InPassword = true;
        } else {
            board::Cell &cell = puzzle.Cells[size_t(++c)];
            cell.GapBefore = gap;
            cell.Letter = ch;
            gap = false;
        }
    }
}

} // namespace testsupport
