/*
 * Copies board cells into the solver's input in a single pass, and separately finds the first
 * symbol whose cells carry two letters; the copy does not report such a clash.
 */
#include "solver/ProblemOfCells.h"

namespace solver {

Problem ProblemOf(const std::vector<board::Cell> &cells)
{
    Problem problem;
    for (const board::Cell &cell : cells) {
        problem.Symbols.push_back(cell.Symbol);
        problem.GapBefore.push_back(cell.GapBefore);
        // A cell without a valid symbol keeps its place in Symbols, so indexes still match the
        // cells, but cannot index Fixed.
        if (!board::IsSymbol(cell.Symbol) || cell.Letter == board::NoLetter)
            continue;
        problem.Fixed[size_t(cell.Symbol)] = cell.Letter;
    }
    return problem;
}

std::optional<LetterClash> FirstLetterClash(const std::vector<board::Cell> &cells)
{
    std::array<QChar, board::SymbolCount> first;
    first.fill(board::NoLetter);
    for (const board::Cell &cell : cells) {
        if (!board::IsSymbol(cell.Symbol) || cell.Letter == board::NoLetter)
            continue;
        QChar &seen = first[size_t(cell.Symbol)];
        if (seen == board::NoLetter)
            seen = cell.Letter;
        else if (seen != cell.Letter)
            return LetterClash{cell.Symbol, seen, cell.Letter};
    }
    return std::nullopt;
}

} // namespace solver
