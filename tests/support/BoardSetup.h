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

// Changes the cells' letters and adds word gaps and password marks the way a stored
// solution is laid over a board, without the rules of a move (no box is repainted, no
// letter marked in use): for boards as the files give them. edit(i, cell) gets each
// cell of the board as it is and changes it; FirstCellOfSymbol is rebuilt from all cells.
template <class Edit>
void EditCells(board::Puzzle &puzzle, Edit edit)
{
    std::vector<board::SolvedCell> cells;
    for (int i = 0; i < puzzle.CellCount(); ++i) {
        const board::Cell &now = puzzle.CellAt(i);
        board::SolvedCell cell;
        cell.GapBefore = now.GapBefore;
        cell.InPassword = now.InPassword;
        cell.Spelled = true;
        cell.Letter = now.Letter;
        edit(i, cell);
        cells.push_back(cell);
    }
    puzzle.LayOverSolution(cells);
}

// Gives the cells, in order, what a description says: per cell an optional space
// (a word gap before it), its letter ('-' for none), and an optional '*' (a
// password cell). "a f-* alatt" describes eight cells.
inline void DescribeCells(board::Puzzle &puzzle, const QString &description)
{
    std::vector<board::SolvedCell> described;
    bool gap = false;
    for (const QChar ch : description) {
        if (ch == u' ') {
            gap = true;
        } else if (ch == u'*') {
            described.back().InPassword = true;
        } else {
            board::SolvedCell cell;
            cell.GapBefore = gap;
            cell.Spelled = true;
            cell.Letter = ch;
            described.push_back(cell);
            gap = false;
        }
    }
    EditCells(puzzle, [&](int i, board::SolvedCell &cell) {
        if (size_t(i) < described.size())
            cell = described[size_t(i)];
    });
}

// Every cell of the table, those past the board's end included.
inline std::vector<board::Cell> AllCells(const board::Puzzle &puzzle)
{
    std::vector<board::Cell> cells;
    for (int i = 0; i < board::MaxCells; ++i)
        cells.push_back(puzzle.CellAt(i));
    return cells;
}

} // namespace testsupport
