#pragma once

#include "solver/Alphabet.h"
#include "solver/Problem.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

// The cells of a problem as one sequence for scoring: cipher symbols 0..31 and the gap
// code, with the gap at both ends and between words, preceded by enough gaps that every
// n-gram up to Pad + 1 symbols has a full context.
struct CipherText {
    static constexpr int Pad = 4;
    std::vector<std::uint8_t> Sequence;              // Pad gaps, the gap, the words, the gap
    std::array<std::vector<int>, board::SymbolCount> Positions;   // where each cipher symbol stands
    std::vector<int> Occurring;                      // cipher symbols that occur, ascending
    std::vector<int> Movable;                        // occurring symbols without a fixed letter
    std::vector<int> FreeLetters;                    // letters no fixed symbol holds
    std::array<int, board::SymbolCount> FixedLetter;       // letter place of each fixed symbol, or -1
    int CellCount = 0;
    bool Gapless = false;                            // more than one cell and no gap between them

    // First position that is scored: the one after the opening gap.
    int FirstScored() const { return Pad + 1; }
};

struct CipherTextResult {
    CipherText Text;
    QString Error;   // Hungarian; empty when Text is usable
};

// Whether the cells are written as one word: more than one cell and no gap between them.
bool WrittenWithoutGaps(const Problem &problem);

// Checks the problem and lays it out. Refuses an empty board, a symbol outside 0..31,
// a fixed letter outside the palette, one letter fixed for two symbols, and more free
// symbols than free letters: no key fits such a board.
CipherTextResult MakeCipherText(const Problem &problem);

} // namespace solver
