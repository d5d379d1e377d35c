/*
 * Works in two passes: the first walks the cells and tallies each symbol, the second walks the
 * symbols in number order and keeps the best candidate so far. Neither the board nor the hints are
 * changed.
 */
#include "board/HintChoice.h"

#include "board/Palette.h"

namespace board {

int MostCertainOpenSymbol(const Puzzle &puzzle, const std::array<SymbolHint, SymbolCount> &hints)
{
    std::array<int, SymbolCount> count{};
    std::array<int, SymbolCount> first;
    // -1 marks a symbol not met yet, since 0 is a real cell index.
    first.fill(-1);
    std::array<bool, SymbolCount> lettered{};
    for (int i = 0; i < puzzle.CellCount(); ++i) {
        const Cell &cell = puzzle.CellAt(i);
        if (!IsSymbol(cell.Symbol))
            continue;
        const size_t s = size_t(cell.Symbol);
        ++count[s];
        if (first[s] < 0)
            first[s] = i;
        // Any cell with a letter counts: a symbol half filled is not open.
        if (cell.Letter != NoLetter)
            lettered[s] = true;
    }
    int best = -1;
    for (int s = 0; s < SymbolCount; ++s) {
        const SymbolHint &hint = hints[size_t(s)];
        // A default hint carries NoLetter, which has no palette place, so it drops out here.
        if (count[size_t(s)] == 0 || lettered[size_t(s)] || PalettePlaceOfLetter(hint.Letter) < 0
            || puzzle.IsLetterInUse(hint.Letter))
            continue;
        if (best >= 0) {
            const SymbolHint &top = hints[size_t(best)];
            if (hint.Confidence != top.Confidence) {
                if (hint.Confidence < top.Confidence)
                    continue;
            } else if (count[size_t(s)] != count[size_t(best)]) {
                if (count[size_t(s)] < count[size_t(best)])
                    continue;
            } else if (first[size_t(s)] > first[size_t(best)]) {
                // Two symbols on the board never share a first cell, so this settles the last tie.
                continue;
            }
        }
        best = s;
    }
    return best;
}

} // namespace board
