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

// The options' summary that --help prints.
QString CommandLineHelp();

// For main(), before any window exists: handles --suggest FILE and --help and returns the
// exit code, or -1 when the arguments ask for the window.
int RunCommandLine(int argc, char *argv[]);

} // namespace solver
