// Feeds a board and a solution store to the search.
//
// Input: everything up to the first line feed describes the cipher, one cell
// per byte (symbol = byte % 32; a blank puts a word gap before the next cell;
// at most 400 cells), so that "afaalatt" is a cipher whose first symbol recurs
// at cells 3, 4 and 6. The rest is the store.
//
// Checked: the repeat pattern; every store line's match against a plain
// walk of the matching rule; the first fitting line; then the fill from a
// decoded line, the password code and a layout, after which nothing beyond the
// board's own cells may have changed and every table entry must stay in range.
#include "board/Puzzle.h"
#include "files/SolutionSearch.h"
#include "files/Win1250.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_solutionline: %s\n", what);
    std::abort();
}

// The matching rule step by step: collect the repeat positions of the key
// character, then walk them against the pattern once.
bool plainMatch(QByteArrayView line, const files::RepeatPattern &pattern)
{
    if (line.isEmpty())
        return false;
    const char key = line[0];
    std::vector<qsizetype> repeats;
    qsizetype counter = 2;
    for (qsizetype k = 1; k < line.size(); ++k) {
        if (line[k] == key)
            repeats.push_back(counter);
        if (line[k] != ' ')
            ++counter;
    }
    const int n = pattern[0];
    if (repeats.empty() || n == 0)
        return false;
    int j = 1;
    for (const qsizetype p : repeats) {
        for (;;) {
            if (p == pattern[size_t(j)]) {
                if (j < n)
                    ++j;
                break;
            }
            if (j < n) {
                ++j;
                continue;
            }
            return false;
        }
    }
    return true;
}

std::vector<QByteArrayView> storeLines(QByteArrayView store)
{
    std::vector<QByteArrayView> lines;
    qsizetype at = 0;
    while (at < store.size()) {
        qsizetype end = at;
        while (end < store.size() && store[end] != '\r')
            ++end;
        lines.push_back(store.sliced(at, end - at));
        at = end;
        if (at < store.size()) {
            ++at;
            if (at < store.size() && store[at] == '\n')
                ++at;
        }
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\n');
    const QByteArrayView cipher = split < 0 ? input : input.first(split);
    const QByteArrayView store = split < 0 ? QByteArrayView() : input.sliced(split + 1);

    board::Puzzle puzzle;
    puzzle.ResetBoard();
    bool gap = false;
    for (const char c : cipher) {
        if (c == ' ') {
            gap = true;
            continue;
        }
        if (!puzzle.AppendCell(int(uint8_t(c) % board::SymbolCount), gap))
            break;
        gap = false;
    }
    const int count = puzzle.CellCount;
    const board::Puzzle untouched = puzzle;

    const files::RepeatPattern pattern = files::BuildRepeatPattern(puzzle);
    if (pattern.empty() || pattern[0] != int(pattern.size()) - 1)
        fail("the pattern's count is not its length");
    for (size_t k = 1; k < pattern.size(); ++k) {
        if (pattern[k] < 2 || pattern[k] > count)
            fail("a pattern position outside the board");
        if (k > 1 && pattern[k] <= pattern[k - 1])
            fail("pattern positions do not ascend");
        if (puzzle.Cells[size_t(pattern[k] - 1)].Symbol != puzzle.Cells[0].Symbol)
            fail("a pattern position without the first symbol");
    }

    const std::vector<QByteArrayView> lines = storeLines(store);
    std::optional<size_t> firstFit;
    for (size_t k = 0; k < lines.size(); ++k) {
        const bool fits = files::MatchSolutionLine(lines[k], pattern);
        if (fits != plainMatch(lines[k], pattern))
            fail("a line's match differs from the plain walk of the rule");
        if (fits && !firstFit)
            firstFit = k;
    }
    const std::optional<QByteArrayView> found = files::FindFittingLine(store, pattern);
    if (found.has_value() != firstFit.has_value())
        fail("the search and the line matches disagree on whether a line fits");
    if (found && (found->data() != lines[*firstFit].data() || found->size() != lines[*firstFit].size()))
        fail("the search did not give the first fitting line");

    // Fill from the fitting line or, failing that, from the first line, so that
    // the fill also meets lines that no search would pick.
    const QByteArrayView chosen = found ? *found : (lines.empty() ? QByteArrayView() : lines.front());
    const QString line = files::DecodeWin1250(chosen);
    files::FillFromSolutionLine(puzzle, line);

    // What the fill gives each cell, walked once more by hand.
    int c = 0;
    for (const QChar ch : line) {
        if (c >= count)
            break;
        const board::Cell &cell = puzzle.Cells[size_t(c)];
        if (ch == u' ') {
            if (!cell.GapBefore)
                fail("a blank of the line did not set the cell's gap");
            continue;
        }
        if (ch == u'_' ? !cell.InPassword : cell.Letter != ch)
            fail("a cell did not receive its character of the line");
        ++c;
    }
    for (int k = 0; k < count; ++k) {
        const board::Cell &before = untouched.Cells[size_t(k)];
        const board::Cell &after = puzzle.Cells[size_t(k)];
        if (after.Symbol != before.Symbol)
            fail("the fill changed a symbol");
        if ((before.GapBefore && !after.GapBefore) || (before.InPassword && !after.InPassword))
            fail("the fill cleared a gap or a password mark");
        if (k >= c && after.Letter != before.Letter)
            fail("the fill lettered a cell past the line's end");
    }

    puzzle.UpdatePasswordCode();
    if (puzzle.PasswordCaption().isEmpty() || puzzle.PasswordCaption().size() > 4)
        fail("the password caption is not one to four characters");
    int nextLeft = board::LeftMargin;
    puzzle.LayoutCells(nextLeft, 0, board::DesignInnerWidth);

    for (int s = 0; s < board::SymbolCount; ++s) {
        const int f = puzzle.FirstCellOfSymbol[size_t(s)];
        if (f < 0 || f >= qMax(count, 1))
            fail("a symbol entry outside the board");
    }
    const board::Cell reset{};
    for (int k = count; k < board::MaxCells; ++k) {
        if (!(puzzle.Cells[size_t(k)] == reset))
            fail("a cell past the board's end was touched");
        if (!(puzzle.Box(k) == untouched.Box(k)))
            fail("the box of a cell past the board's end was touched");
    }
    return 0;
}
