// Feeds arbitrary bytes to the .kod reader as a saved work file.
//
// Checked: the board's limits; agreement with a plain position-by-position
// reading of the joined lines (the reader refuses a whole file where that
// reading would stop part-way); and that what was read, written again by the
// save and read back, gives the same cells whenever every letter has a
// Windows-1250 byte.
#include "board/Puzzle.h"
#include "files/WorkFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_workfile: %s\n", what);
    std::abort();
}

bool sameCells(const std::vector<board::Cell> &a, const std::vector<board::Cell> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k].Symbol != b[k].Symbol || a[k].GapBefore != b[k].GapBefore || a[k].Letter != b[k].Letter)
            return false;
    return true;
}

// The lines (ended by CR or CR LF) joined with nothing between them.
std::string joinedLines(const uint8_t *data, size_t size)
{
    std::string text;
    for (size_t k = 0; k < size; ++k) {
        if (data[k] == '\r') {
            if (k + 1 < size && data[k + 1] == '\n')
                ++k;
            continue;
        }
        text += char(data[k]);
    }
    return text;
}

// The plain reading. Any step that cannot be carried out makes the whole file
// malformed, as the reader promises.
files::WorkFileResult reread(const std::string &text)
{
    if (text.empty())
        return {files::WorkFileError::Empty, {}};
    if (text.size() > size_t(files::MaxWorkFileContent))
        return {files::WorkFileError::Malformed, {}};
    const files::WorkFileResult malformed{files::WorkFileError::Malformed, {}};
    const auto L = qsizetype(text.size());
    files::WorkFileResult r;
    board::Cell current;
    qsizetype q = 2;
    for (qsizetype p = 2; p <= L; ++p) {
        const char c = text[size_t(p - 1)];
        if (c != ' ' && c != '>')
            continue;
        if (r.Cells.size() == size_t(board::MaxCells))
            return malformed;   // the cell table has no cell 401
        if (c == ' ') {
            current.GapBefore = true;
            ++q;
            continue;
        }
        if (q > L)
            return malformed;
        if (text[size_t(q - 1)] == ' ')
            return malformed;   // a blank is never a letter
        QStringDecoder decoder("windows-1250");
        const QString decoded = decoder.decode(QByteArrayView(&text[size_t(q - 1)], 1));
        const QChar letter = decoded.isEmpty() ? board::NoLetter : decoded.at(0);
        ++q;
        const qsizetype n = p - q;
        if (n <= 0)
            return malformed;
        int symbol = 0;
        for (qsizetype k = 0; k < n; ++k) {
            const char d = text[size_t(q - 1 + k)];
            if (d < '0' || d > '9')
                return malformed;
            symbol = symbol * 10 + (d - '0');
            if (symbol >= board::SymbolCount)
                return malformed;
        }
        current.Letter = letter;
        current.Symbol = symbol;
        r.Cells.push_back(current);
        current = board::Cell{};
        q = p + 2;
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const files::WorkFileResult result =
        files::ParseWorkFile(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));

    if (result.Cells.size() > size_t(board::MaxCells))
        fail("more than 400 cells");
    if (result.Error != files::WorkFileError::None && !result.Cells.empty())
        fail("a refused file still has cells");
    for (const board::Cell &cell : result.Cells)
        if (cell.Symbol < 0 || cell.Symbol >= board::SymbolCount)
            fail("a symbol outside 0..31");

    const files::WorkFileResult expected = reread(joinedLines(data, size));
    if (result.Error != expected.Error)
        fail("refusal differs from the plain reading");
    if (!sameCells(result.Cells, expected.Cells))
        fail("cells differ from the plain reading");

    if (result.Error != files::WorkFileError::None || result.Cells.empty())
        return 0;

    board::Puzzle puzzle;
    puzzle.ResetBoard();
    for (const board::Cell &cell : result.Cells)
        if (!puzzle.AppendCell(cell.Symbol, cell.GapBefore, cell.Letter))
            fail("the board took fewer cells than the file holds");
    QStringEncoder encoder("windows-1250");
    for (const board::Cell &cell : result.Cells) {
        (void)encoder.encode(QString(cell.Letter));
        if (encoder.hasError())
            return 0;   // written as the encoder's substitute: no round trip to expect
    }
    const QByteArray saved = files::FormatWorkFile(puzzle);
    const files::WorkFileResult again = files::ParseWorkFile(saved);
    if (again.Error != files::WorkFileError::None)
        fail("the saved file of a read board does not read back");
    if (!sameCells(result.Cells, again.Cells))
        fail("the saved file of a read board reads back as other cells");
    return 0;
}
