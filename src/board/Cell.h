#pragma once

#include <QChar>
#include <QtGlobal>

namespace board {

// The board holds at most this many cells; the cell table never grows.
constexpr int MaxCells = 400;
// Cipher symbols are numbered 0..31, one picture each.
constexpr int SymbolCount = 32;
// A symbol number that has a picture (a cell outside the board holds -1).
constexpr bool IsSymbol(int symbol) { return symbol >= 0 && symbol < SymbolCount; }
// A cell without a letter holds this character.
constexpr QChar NoLetter = u'-';

// One cipher position of the loaded puzzle.
struct Cell {
    int Symbol = -1;          // 0..31, or -1 for a cell that holds no symbol
    bool GapBefore = false;   // a word gap comes before this cell
    int Row = 1;              // 1-based row on which the last layout put the cell
    QChar Letter = NoLetter;  // lower-case palette letter, or NoLetter
    bool InPassword = false;  // the cell is part of the round's password

    friend bool operator==(const Cell &a, const Cell &b)
    {
        return a.Symbol == b.Symbol && a.GapBefore == b.GapBefore && a.Row == b.Row
            && a.Letter == b.Letter && a.InPassword == b.InPassword;
    }
};

// What a stored solution line lays over one cell of the board: a word gap before it,
// and either the cell in the password (the line spells no letter there) or the letter
// the line spells for it. The last entry may carry only a gap, when the line ends in
// a blank. (A mark and a letter together come from no line, only from a test's board.)
struct SolvedCell {
    bool GapBefore = false;
    bool InPassword = false;
    bool Spelled = false;
    QChar Letter = NoLetter;
};

} // namespace board
