#pragma once

#include <QChar>
#include <QString>

namespace solver {

// The plaintext alphabet the language model counts in: the 32 palette letters in
// board::Palette() order, and the word gap as a 33rd code. A text begins and ends with a gap.
// (The cipher's own symbols, 0..31 of board::SymbolCount, are another thing: which letter
// code a cipher symbol stands for is what the search looks for.)
using LetterCode = int;
constexpr int LetterCount = 32;
constexpr LetterCode GapCode = 32;
constexpr int AlphabetSize = 33;

// The letters of the longest Hungarian word in common mention,
// "megszentségteleníthetetlenségeskedéseitekért"; no longer run of letters is a word.
constexpr int LongestWordLetters = 44;

// The code (palette place, 0..31) of a folded letter, or -1 for anything else (the gap
// included).
LetterCode CodeOfLetter(QChar folded);
// The letter of a code 0..31, a blank for the gap, board::NoLetter outside.
QChar LetterOfCode(LetterCode code);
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
