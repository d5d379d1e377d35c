#pragma once

#include "board/Puzzle.h"

#include <QString>
#include <vector>

namespace board {

// One cipher symbol as the overview lists it.
struct SymbolEntry {
    int Symbol = -1;
    int Count = 0;             // how many cells of the board carry it
    QChar Letter = NoLetter;   // the letter its cells show, or NoLetter
    int FirstCell = -1;        // the lowest index of a cell that carries it
    // The letter is the key suggestion's, not yet confirmed; Hint tells how sure it is.
    bool Suggested = false;
    SymbolHint Hint;

    friend bool operator==(const SymbolEntry &a, const SymbolEntry &b)
    {
        return a.Symbol == b.Symbol && a.Count == b.Count && a.Letter == b.Letter
            && a.FirstCell == b.FirstCell && a.Suggested == b.Suggested && a.Hint == b.Hint;
    }
    friend bool operator!=(const SymbolEntry &a, const SymbolEntry &b) { return !(a == b); }
};

// Whether the overview offers the suggestion's alternative a (0 or 1) of a
// suggested symbol: one that rounds to 0 % is no choice worth a click.
bool ShowsAlternative(const SymbolEntry &entry, int a);

// How far the solution is: the board's distinct symbols, most frequent first.
struct SymbolOverview {
    // Ordered by count, highest first; symbols of equal count in the order in
    // which they first appear on the board.
    std::vector<SymbolEntry> Entries;
    int Lettered = 0;   // entries whose every cell shows a letter

    int Distinct() const { return int(Entries.size()); }
    // True when some entry's letter is a suggestion not yet confirmed.
    bool HasSuggestions() const
    {
        for (const SymbolEntry &e : Entries)
            if (e.Suggested)
                return true;
        return false;
    }
    // True when there is a puzzle and every one of its symbols has a letter.
    bool Complete() const { return !Entries.empty() && Lettered == Distinct(); }
    // "18 / 24 jel"
    QString ProgressText() const;
    // The line the overview heads its list with: the progress, or once every
    // symbol has its letter, "Kész: minden jel megfejtve".
    QString StatusText() const;

    friend bool operator==(const SymbolOverview &a, const SymbolOverview &b)
    {
        return a.Lettered == b.Lettered && a.Entries == b.Entries;
    }
    friend bool operator!=(const SymbolOverview &a, const SymbolOverview &b) { return !(a == b); }
};

// Counts the cells of the board. A cell without a symbol (none is read from a
// file, but the table allows it) is not counted. An entry's letter is that of the
// first of its cells that shows one; the entry counts as lettered only when all
// of its cells show a letter.
SymbolOverview OverviewOf(const Puzzle &puzzle);

} // namespace board
