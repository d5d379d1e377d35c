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
    std::vector<int> order;   // symbols in the order of their first cell
    order.reserve(SymbolCount);
    const int count = qMin(puzzle.CellCount, MaxCells);
    for (int i = 0; i < count; ++i) {
        const Cell &cell = puzzle.Cells[size_t(i)];
        if (!IsSymbol(cell.Symbol))
            continue;
        SymbolEntry &e = bySymbol[size_t(cell.Symbol)];
        if (e.Count == 0) {
            e.Symbol = cell.Symbol;
            e.FirstCell = i;
            e.Suggested = puzzle.IsSuggested(cell.Symbol);
            e.Hint = puzzle.HintOf(cell.Symbol);
            order.push_back(cell.Symbol);
        }
        ++e.Count;
        if (e.Letter == NoLetter && cell.Letter != NoLetter && !cell.Letter.isNull())
            e.Letter = cell.Letter;
    }

    SymbolOverview overview;
    overview.Entries.reserve(order.size());
    for (int s : order) {
        overview.Entries.push_back(bySymbol[size_t(s)]);
        if (bySymbol[size_t(s)].Letter != NoLetter)
            ++overview.Lettered;
    }
    std::stable_sort(overview.Entries.begin(), overview.Entries.end(),
                     [](const SymbolEntry &a, const SymbolEntry &b) { return a.Count > b.Count; });
    return overview;
}

} // namespace board
