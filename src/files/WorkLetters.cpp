/*
 * Finds the letters in a list of cells that break the one-letter-per-symbol rules, and can blank
 * them. One search runs in three passes, and each later pass leaves out what an earlier one
 * condemned, so that one fault does not bring on others. Listing the faults and mending the cells
 * both start from that search, so the texts match what is taken off.
 */
#include "files/WorkLetters.h"

#include "board/Palette.h"

#include <algorithm>
#include <array>
#include <map>

namespace files {

namespace {

// An outside letter condemns only its own cell, while a conflict condemns the symbol and so the
// letters in all its cells. CellOutsidePalette runs parallel to the cells searched.
struct Findings {
    QStringList Faults;
    std::array<bool, board::SymbolCount> SymbolUnsound{};
    std::vector<bool> CellOutsidePalette;
};

bool hasLetter(const board::Cell &cell) { return cell.Letter != board::NoLetter; }

Findings look(const std::vector<board::Cell> &cells)
{
    Findings found;
    found.CellOutsidePalette.assign(cells.size(), false);

    // Letters outside the palette, named once for each symbol.
    std::array<bool, board::SymbolCount> named{};
    for (size_t k = 0; k < cells.size(); ++k) {
        const board::Cell &cell = cells[k];
        if (!board::IsSymbol(cell.Symbol) || !hasLetter(cell)
            || board::PalettePlaceOfLetter(cell.Letter) >= 0)
            continue;
        // Flagged before the check for a repeat: a symbol with two different outside letters gets
        // one text, but both cells are marked.
        found.CellOutsidePalette[k] = true;
        if (!named[size_t(cell.Symbol)]) {
            named[size_t(cell.Symbol)] = true;
            // A control character is shown by its code: it would print as nothing.
            const QString shown = cell.Letter.isPrint()
                                      ? QString(cell.Letter)
                                      : QStringLiteral("\\x%1").arg(cell.Letter.unicode(), 2, 16, QChar(u'0'));
            found.Faults << QStringLiteral("A(z) %1. jel betűje („%2”) nincs a betűk tárában.")
                                .arg(cell.Symbol + 1).arg(shown);
        }
    }

    // A symbol whose cells carry two letters of the palette.
    std::array<QChar, board::SymbolCount> letterOf;
    letterOf.fill(board::NoLetter);
    for (size_t k = 0; k < cells.size(); ++k) {
        const board::Cell &cell = cells[k];
        if (!board::IsSymbol(cell.Symbol) || !hasLetter(cell) || found.CellOutsidePalette[k])
            continue;
        // Holds the first palette letter met for the symbol; later cells are compared with it.
        QChar &seen = letterOf[size_t(cell.Symbol)];
        if (seen == board::NoLetter) {
            seen = cell.Letter;
        } else if (seen != cell.Letter && !found.SymbolUnsound[size_t(cell.Symbol)]) {
            found.SymbolUnsound[size_t(cell.Symbol)] = true;
            found.Faults << QStringLiteral("A feladványban a(z) %1. jel két különböző betűt kapott "
                                           "(„%2” és „%3”).")
                                .arg(cell.Symbol + 1).arg(seen).arg(cell.Letter);
        }
    }

    // A letter that two symbols carry, in symbol order.
    std::map<QChar, std::vector<int>> symbolsOf;
    // Symbols with two letters stay out: if symbol 3 carries a and b and symbol 4 carries a, only
    // symbol 3 is unsound and symbol 4 keeps its a.
    for (int symbol = 0; symbol < board::SymbolCount; ++symbol)
        if (letterOf[size_t(symbol)] != board::NoLetter && !found.SymbolUnsound[size_t(symbol)])
            symbolsOf[letterOf[size_t(symbol)]].push_back(symbol);
    // Keyed by the second symbol carrying the letter: with a on symbols 0 and 5 and b on 1 and 2,
    // the pairs sort as (2, b), (5, a), so b is named first.
    std::vector<std::pair<int, QChar>> shared;
    for (const auto &[letter, symbols] : symbolsOf)
        if (symbols.size() > 1)
            shared.emplace_back(symbols[1], letter);
    // Named in the order the symbols come, as the suggestion meets them.
    std::sort(shared.begin(), shared.end());
    for (const auto &[second, letter] : shared) {
        for (int symbol : symbolsOf[letter])
            found.SymbolUnsound[size_t(symbol)] = true;
        found.Faults << QStringLiteral("A(z) „%1” betű két jelhez is ki van osztva: "
                                       "ehhez nincs megfejtés.").arg(letter);
    }
    return found;
}

} // namespace

QStringList UnsoundLetters(const std::vector<board::Cell> &cells)
{
    return look(cells).Faults;
}

QString CutShortText(int cellsRead)
{
    return QStringLiteral("A fájl vége csonka: az utolsó jele félbeszakad, ezért csak az első %1 "
                          "jelet töltöttem be.").arg(cellsRead);
}

QStringList MendUnsoundLetters(std::vector<board::Cell> &cells)
{
    // The search ends before any cell changes, since blanking during it would hide the second half
    // of a conflict.
    const Findings found = look(cells);
    for (size_t k = 0; k < cells.size(); ++k) {
        board::Cell &cell = cells[k];
        if (found.CellOutsidePalette[k]
            || (board::IsSymbol(cell.Symbol) && found.SymbolUnsound[size_t(cell.Symbol)]))
            cell.Letter = board::NoLetter;
    }
    return found.Faults;
}

} // namespace files
