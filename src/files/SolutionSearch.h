#pragma once

#include "board/Puzzle.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace files {

// Where the symbol of cell 0 recurs: element 0 is the count n, elements 1..n the
// 1-based numbers of the later cells that carry it, ascending.
using RepeatPattern = std::vector<int>;

RepeatPattern BuildRepeatPattern(const board::Puzzle &puzzle);
// The same for the symbol of cell index cell: the 1-based numbers of the later
// cells that carry it.
RepeatPattern BuildRepeatPatternOf(const board::Puzzle &puzzle, int cell);

// True when the line's first character recurs, and recurs only at cell numbers
// where the pattern has the symbol of cell 0. Works on the bytes as stored.
bool MatchSolutionLine(QByteArrayView line, const RepeatPattern &pattern);

// The first line of the store, in file order, that fits the pattern.
std::optional<QByteArrayView> FindFittingLine(QByteArrayView store, const RepeatPattern &pattern);

// True unless the line, laid over the puzzle's cells the way FillFromSolutionLine
// lays it, gives one symbol two different letters or one letter to two different
// symbols. Only cells that receive a letter count: a password cell ("_") and the
// line's characters past the last cell give none.
bool LineAgreesWithCipher(QByteArrayView line, const board::Puzzle &puzzle);

// A line whose first cell was a password cell ("_") shows no letter there, so
// its key is its first letter instead: the line fits when that letter recurs,
// and only where the symbol of its cell recurs in the cipher. Leading spaces and
// further "_" are passed over; a line of nothing but those never fits.
bool MatchMaskedSolutionLine(QByteArrayView line, const board::Puzzle &puzzle);

// The first line that fits the pattern (or, beginning with "_", its first letter's)
// and agrees with the puzzle's cipher; a line that fits but contradicts the cipher
// is passed over.
std::optional<QByteArrayView> FindFittingLine(QByteArrayView store, const RepeatPattern &pattern,
                                              const board::Puzzle &puzzle);

// Gives the board the letters, word gaps and password marks of a fitting line,
// and rebuilds FirstCellOfSymbol from the cells that receive a letter. Gaps and
// marks already on the board stay; the line's characters past the puzzle's last
// cell are ignored.
void FillFromSolutionLine(board::Puzzle &puzzle, const QString &line);
// The line's letters, word gaps and password marks, one entry a cell from the first,
// as FillFromSolutionLine lays them over the board.
std::vector<board::SolvedCell> SolvedCellsOfLine(const QString &line);

} // namespace files
