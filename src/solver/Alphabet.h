#pragma once

#include <QChar>
#include <QString>

namespace solver {

// The solver's symbols: the 32 palette letters in board::Palette() order, and the
// word gap as a 33rd symbol. A text begins and ends with a gap.
constexpr int LetterCount = 32;
constexpr int GapSymbol = 32;
constexpr int SymbolCount = 33;

// Palette place (0..31) of a folded letter, or -1 for anything else (the gap included).
int SymbolOfLetter(QChar folded);
// The letter of a symbol 0..31, a blank for the gap, board::NoLetter outside.
QChar LetterOfSymbol(int symbol);
// The 32 letters in palette order: the alphabet order the data files record.
QString AlphabetOrder();

// Folds running text to the contest alphabet: lower case; í→i, ó→o, ő→ö, ú→u, ű→ü;
// "!" and "?" become ".", ";" and ":" become ",". Words (runs between blanks) that hold a
// digit, a letter outside the alphabet or any other sign inside them are dropped whole;
// quotes and brackets around a word are trimmed, a run of marks after a word becomes its
// first mark, and a word of marks alone is dropped. The result is the kept words joined by
// single blanks, without a blank at either end.
QString FoldToContest(const QString &text);

// The letter a single character folds to (lower case, accents as above), or a null QChar
// when it has none in the alphabet.
QChar FoldLetter(QChar c);

} // namespace solver
