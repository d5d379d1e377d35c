/*
 * Finds the word around a cell, describes it as a pattern of symbols and letters, and fills it
 * with a chosen word. WordAround gives the span that PatternOfWord reads and that a caller passes
 * to FillWord. Letters belong to symbols rather than cells, so filling one word also changes other
 * words that share its symbols.
 */
#include "board/Words.h"

#include "board/Palette.h"

#include <bitset>

namespace board {

WordSpan WordAround(const Puzzle &puzzle, int cell)
{
    if (!puzzle.OnBoard(cell))
        return {};
    // GapBefore sits on the first cell of a word, so the walk back tests the current cell and the
    // walk forward the next one. With gaps before cells 3 and 7, cell 5 gives 3 to 7, the end
    // excluded.
    int first = cell;
    while (first > 0 && !puzzle.CellAt(first).GapBefore)
        --first;
    int end = cell + 1;
    while (end < puzzle.CellCount() && !puzzle.CellAt(end).GapBefore)
        ++end;
    return {first, end};
}

WordPattern PatternOfWord(const Puzzle &puzzle, int cell)
{
    WordPattern pattern;
    if (!puzzle.OnBoard(cell))
        return pattern;
    const WordSpan word = WordAround(puzzle, cell);
    std::bitset<SymbolCount> inWord;
    for (int i = word.First; i < word.End; ++i) {
        const Cell &c = puzzle.CellAt(i);
        pattern.Symbols.push_back(c.Symbol);
        // A suggested letter counts as open, so it does not bind the pattern; only confirmed
        // letters go into Known.
        const bool users = c.Letter != NoLetter && !puzzle.IsSuggested(c.Symbol);
        pattern.Known.push_back(users ? c.Letter : NoLetter);
        pattern.Open = pattern.Open || !users;
        if (IsSymbol(c.Symbol))
            inWord.set(size_t(c.Symbol));
    }
    // Taken gathers confirmed letters held by symbols outside the word, each once. Letters of the
    // word's own symbols are left out, as Known already has them.
    for (int i = 0; i < puzzle.CellCount(); ++i) {
        const Cell &c = puzzle.CellAt(i);
        if (IsSymbol(c.Symbol) && !inWord[size_t(c.Symbol)] && c.Letter != NoLetter
            && !puzzle.IsSuggested(c.Symbol) && !pattern.Taken.contains(c.Letter))
            pattern.Taken += c.Letter;
    }
    return pattern;
}

WordFill FillWord(Puzzle &puzzle, const WordSpan &cells, const QString &letters)
{
    if (cells.Size() <= 0 || letters.size() != cells.Size())
        return {};
    // Every letter is checked before any is given: a word is given whole or not at all.
    std::array<QChar, SymbolCount> wanted;
    wanted.fill(NoLetter);
    for (int i = cells.First; i < cells.End; ++i) {
        const int symbol = puzzle.CellAt(i).Symbol;
        const QChar letter = letters[i - cells.First];
        if (!IsSymbol(symbol) || PalettePlaceOfLetter(letter) < 0)
            return {};
        // A repeated symbol must want the same letter each time: symbols 5, 8, 5 fit ANA but not
        // ANT.
        if (wanted[size_t(symbol)] != NoLetter && wanted[size_t(symbol)] != letter)
            return {};
        // Two symbols cannot share a letter: the second would be refused half-way
        // through and leave half the word given.
        for (int s = 0; s < SymbolCount; ++s)
            if (s != symbol && wanted[size_t(s)] == letter)
                return {};
        wanted[size_t(symbol)] = letter;
    }
    for (int s = 0; s < SymbolCount; ++s) {
        if (wanted[size_t(s)] == NoLetter)
            continue;
        // A wanted letter held by a symbol outside the word refuses the whole word, even if that
        // letter is only suggested. A holder inside the word is no obstacle, since it gets a new
        // letter itself. Nothing has been changed up to here.
        for (int i = 0; i < puzzle.CellCount(); ++i) {
            const Cell &cell = puzzle.CellAt(i);
            if (cell.Letter != wanted[size_t(s)] || cell.Symbol == s)
                continue;
            if (!IsSymbol(cell.Symbol) || wanted[size_t(cell.Symbol)] == NoLetter)
                return {LetterOutcome::Refused, cell.Letter, false};
        }
    }
    WordFill fill{LetterOutcome::Given, QChar(), false};
    // Letters that move between the word's symbols are freed first.
    for (int s = 0; s < SymbolCount; ++s) {
        if (wanted[size_t(s)] == NoLetter)
            continue;
        const QChar current = puzzle.LetterOf(s);
        if (current == wanted[size_t(s)] || current == NoLetter)
            continue;
        puzzle.ConfirmSuggestedLetter(s);
        // The call stands left of the or, so it runs even when Changed is already true. If symbols
        // 5 and 8 show A and B and want B and A, both are freed here; otherwise 5 would ask for B
        // while 8 still held it.
        fill.Changed = puzzle.GiveLetter(s, current).Done() || fill.Changed;
    }
    for (int s = 0; s < SymbolCount; ++s) {
        if (wanted[size_t(s)] == NoLetter)
            continue;
        // Symbols that already show their letter must not reach GiveLetter, which the loop above
        // uses with the current letter to free it. If all were confirmed before, Changed stays
        // false.
        if (puzzle.LetterOf(s) == wanted[size_t(s)]) {
            // The user chose the word: its letters are the user's now.
            fill.Changed = puzzle.ConfirmSuggestedLetter(s) || fill.Changed;
            continue;
        }
        fill.Changed = puzzle.GiveLetter(s, wanted[size_t(s)]).Done() || fill.Changed;
    }
    return fill;
}

} // namespace board
