#pragma once

#include "board/Puzzle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace files {

// The solution store: one solved board per line, Windows-1250, each line ended
// by CR LF, in the program's folder.
inline const QString SolutionStoreName = QStringLiteral("megfejtések.txt");

enum class SolutionLineError {
    None,
    NoPuzzle,        // no cells on the board
    MissingLetter,   // a cell, password cells included, has no letter yet
    NoPasswordMark,  // no cell is marked as part of the password
};

struct SolutionLineResult {
    SolutionLineError Error = SolutionLineError::None;
    QString Line;   // without line end; empty unless Error is None
};

// The store line of the solved board: per cell a space before a word gap, then
// "_" for a password cell or the cell's letter.
SolutionLineResult BuildSolutionLine(const board::Puzzle &puzzle);

// Number of leading bytes that decide whether two solutions are the same.
constexpr qsizetype DuplicateKeyLength = 10;

// True when a stored line agrees with newLine (already encoded) in its first ten
// bytes; a line shorter than that has to agree in all of them.
bool StoreHasDuplicate(QByteArrayView store, QByteArrayView newLine);

// The whole new store content with newLine (already encoded) added as its last
// line. A last line left without a line end gets one first, so the new line
// never joins it.
QByteArray StoreWithLineAppended(QByteArrayView store, QByteArrayView newLine);

} // namespace files
