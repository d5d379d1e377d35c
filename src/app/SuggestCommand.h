#pragma once

#include "board/Cell.h"
#include "solver/Problem.h"

#include <QString>
#include <QTextStream>

#include <vector>

namespace app {

// "titkosiras --suggest FILE": reads a round page (.htm, .html) or a work file (.kod, whose
// letters stay as they are), proposes the missing letters and prints the board's text as
// one line, word gaps as single blanks. The language data is read from dataFolder (the
// folder holding Pic/). Returns the exit code: 0, or non-zero after a Hungarian message
// on err. With details, after the text line comes one line per symbol (see DetailLines).
// When the safety net cut the search short, a warning says so on err; the exit code stays 0.
int RunSuggestCommand(const QString &file, const QString &dataFolder, QTextStream &out,
                      QTextStream &err, bool details = false);

// The lines --details prints: one per symbol of the cells, in order of first appearance,
// tab-separated: the symbol's number (1..32), its letter, the confidence (0..1, two
// decimals, "1.00" for the user's own letter) and up to two alternative letters, best first;
// each line ends with a newline.
QString DetailLines(const std::vector<board::Cell> &cells, const solver::Suggestion &suggestion);

} // namespace app
