/*
 * Condenses the board into one entry per symbol in use, with the progress texts built on them.
 * OverviewOf walks the cells once, gathers the figures in arrays indexed by symbol, then copies
 * out the used entries and sorts them. The result is a snapshot: it does not follow later moves
 * and has to be built again after them.
 */
#include "board/SymbolOverview.h"

#include <algorithm>
#include <array>

namespace board {

QString SymbolOverview::ProgressText() const
{
    return QStringLiteral("%1 / %2 jel").arg(Lettered).arg(Distinct());
}

QString SymbolOverview::StatusText() const
{
    return Complete() ? QStringLiteral("Kész: minden jel megfejtve") : ProgressText();
}

SymbolOverview OverviewOf(const Puzzle &puzzle)
{
    std::array<SymbolEntry, SymbolCount> bySymbol{};
    std::array<int, SymbolCount> letteredCells{};
    std::vector<int> order;   // symbols in the order of their first cell
    order.reserve(SymbolCount);
    const int count = qMin(puzzle.CellCount(), MaxCells);
    for (int i = 0; i < count; ++i) {
        const Cell &cell = puzzle.CellAt(i);
        if (!IsSymbol(cell.Symbol))
            continue;
        SymbolEntry &e = bySymbol[size_t(cell.Symbol)];
        // A count of 0 marks the symbol's first cell, so each symbol enters order once and
        // FirstCell is its lowest index.
        if (e.Count == 0) {
            e.Symbol = cell.Symbol;
            e.FirstCell = i;
            e.Suggested = puzzle.IsSuggested(cell.Symbol);
            e.Hint = puzzle.HintOf(cell.Symbol);
            order.push_back(cell.Symbol);
        }
        ++e.Count;
        if (cell.Letter != NoLetter && !cell.Letter.isNull()) {
            ++letteredCells[size_t(cell.Symbol)];
            if (e.Letter == NoLetter)
                e.Letter = cell.Letter;
        }
    }

    SymbolOverview overview;
    overview.Entries.reserve(order.size());
    for (int s : order) {
        overview.Entries.push_back(bySymbol[size_t(s)]);
        // A symbol is solved once every one of its cells shows a letter, not at
        // the first: a board filled from a store line may leave some blank.
        if (letteredCells[size_t(s)] == bySymbol[size_t(s)].Count)
            ++overview.Lettered;
    }
    // Entries arrive in order of first appearance and the stable sort keeps that among ties:
    // counts 3, 5, 3 become 5, then the two 3s as they stood.
    std::stable_sort(overview.Entries.begin(), overview.Entries.end(),
                     [](const SymbolEntry &a, const SymbolEntry &b) { return a.Count > b.Count; });
    return overview;
}

bool ShowsAlternative(const SymbolEntry &entry, int a)
{
    // The range test on a comes before the array is read. Below, a confidence of 0.004 rounds to 0
    // and is hidden, while 0.006 rounds to 1 and is offered.
    if (!entry.Suggested || a < 0 || a > 1 || entry.Hint.Alternatives[size_t(a)] == NoLetter)
        return false;
    return qRound(entry.Hint.AlternativeConfidence[size_t(a)] * 100) > 0;
}

} // namespace board
