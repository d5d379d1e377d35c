#pragma once

#include "board/Puzzle.h"

#include <QString>
#include <vector>

namespace board {

// The board's words: the cells between two word gaps.

// The cells of the word that holds the cell: from the cell after the last gap
// before it up to the next gap, as [First, End). Empty for a cell outside the board.
struct WordSpan {
    int First = 0;
    int End = 0;
    int Size() const { return End - First; }
};
WordSpan WordAround(const Puzzle &puzzle, int cell);

// What a word list needs of the word around a cell.
struct WordPattern {
    std::vector<int> Symbols;   // the symbol of each cell
    // The user's letter of each cell, or NoLetter: a suggested letter may still
    // change, so it does not narrow the words.
    std::vector<QChar> Known;
    // The user's letters of symbols outside the word, each once: a word that needs
    // one of them cannot fit.
    QString Taken;
    // Some cell has no letter of the user's.
    bool Open = false;
};
WordPattern PatternOfWord(const Puzzle &puzzle, int cell);

// What giving a whole word did.
struct WordFill {
    LetterOutcome Outcome = LetterOutcome::Ignored;   // Given, Refused or Ignored
    // The first letter of the word that a symbol outside it holds, when refused.
    QChar Clash;
    // The board changed (a word whose letters were all the user's already does not).
    bool Changed = false;
};

// Gives the word's letters to the symbols of the cells, as one move: a word that
// does not fit the cells (another length, a letter the palette lacks, one symbol
// asked for two letters, two symbols asked for one) is ignored, and one that needs a letter a symbol outside
// the word holds is refused; in both cases nothing changes. Letters moving between
// the word's own symbols are freed first, and every letter of the word is the
// user's afterwards.
WordFill FillWord(Puzzle &puzzle, const WordSpan &cells, const QString &letters);

} // namespace board
