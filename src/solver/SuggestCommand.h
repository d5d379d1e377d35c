#pragma once

#include <QString>
#include <QTextStream>

namespace solver {

// "titkosiras --suggest FILE": reads a round page (.htm, .html) or a work file (.kod, whose
// letters stay as they are), proposes the missing letters and prints the board's text as
// one line, word gaps as single blanks. The language data is read from dataFolder (the
// folder holding Pic/). Returns the exit code: 0, or non-zero after a Hungarian message
// on err.
int RunSuggestCommand(const QString &file, const QString &dataFolder, QTextStream &out,
                      QTextStream &err);

} // namespace solver
