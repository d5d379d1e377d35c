#pragma once

// The key suggestion's test cases, shared by suggest_bench (which solves them in-process)
// and make_cipher_files (which saves them for the program's --suggest): paragraphs read as
// cells, cut at a length the way a contest's cipher ends, and enciphered under a key drawn
// from a fixed seed. Both tools cut and encipher alike, so their figures are comparable.

#include "solver/Problem.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <limits>
#include <optional>
#include <vector>

namespace bench {

// A text as cells: the letter code of each and whether a gap comes before it.
struct Cells {
    std::vector<int> Letters;
    std::vector<bool> GapBefore;
};

// The cells of a text already folded to the contest alphabet (solver::FoldToContest);
// anything without a letter code is left out, a blank becomes the next cell's gap.
Cells CellsOf(const QString &folded);

struct TextFile {
    std::vector<Cells> Texts;   // one per paragraph, in the file's order
    QString Error;              // set when the file cannot be read
};

// The paragraphs of a text file, one a line ("#" lines are comments, empty lines are
// skipped), folded and read as cells.
TextFile ReadTexts(const QString &path);

// The text cut near `length` cells, or nothing when the text is shorter than that: at a
// sentence's end within a fifth of the length either side (the last one before it, else the
// first beyond it, never past `limit` cells), else after the last whole word that fits and
// does not end with a comma.
std::optional<Cells> CutTo(const Cells &text, int length, int limit = std::numeric_limits<int>::max());

struct Cipher {
    solver::Problem Problem;
    std::vector<int> Truth;   // plaintext letter code of each cell
};

// The seed of the key of text t at a length, k-th of its keys.
constexpr quint64 KeySeed(int text, int length, int key)
{
    return quint64(text) * 1000 + quint64(length) * 10 + quint64(key);
}

// The name a case's saved puzzle goes by (without ".kod"): text, length and key number, and
// whether it keeps its gaps, as "t07_100_k2_gaps".
QString CaseName(int text, int length, int key, bool withGaps);

// The cells under a random key of the seed; without gaps the cipher keeps none.
Cipher Encipher(const Cells &cells, quint64 keySeed, bool withGaps);

// The ciphers of the text at place `text` of its file, cut near `length` cells (as CutTo,
// within `limit`), one under each of its first `keys` keys, the k-th under KeySeed(text,
// length, k): every tool that asks for the same text, length and key solves the same cipher.
// None when the text is shorter than the length.
std::vector<Cipher> KeyedCiphers(const Cells &cells, int text, int length, int keys, bool withGaps,
                                 int limit = std::numeric_limits<int>::max());

// Letters of the codes, a blank before each cell with a gap in the problem (none before the
// first): the line "titkosiras --suggest" prints for a right answer.
QString PlainOf(const solver::Problem &problem, const std::vector<int> &letters);

// The cipher as a saved puzzle (.kod), written through the program's own board and writer:
// every cell without a letter, its gap kept. Only the first board::MaxCells cells fit.
QByteArray WorkFileOf(const Cipher &cipher);

} // namespace bench
