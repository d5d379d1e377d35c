// Feeds a board and a solution store to the search.
//
// Input: everything up to the first line feed describes the cipher, one cell
// per byte (symbol = byte % 32; a blank puts a word gap before the next cell;
// at most 400 cells), so that "afaalatt" is a cipher whose first symbol recurs
// at cells 3, 4 and 6. The rest is the store.
//
// Checked: the repeat pattern; every store line's match against a plain
// walk of the matching rule; the first fitting line; the first line that fits
// and agrees with the cipher, against a plain symbol-to-letter table, and that
// its fill gives no symbol two letters and no letter two symbols; then the fill from a
// decoded line, the password code and a layout, after which nothing beyond the
// board's own cells may have changed and every table entry must stay in range.
#include "board/Puzzle.h"
#include "files/SolutionSearch.h"
#include "files/Win1250.h"

#include <array>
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

// The cipher rule walked plainly: pair each lettered cell's symbol with its byte
// and look for a pair that breaks one to one.
bool plainAgrees(QByteArrayView line, const board::Puzzle &puzzle)
{
    std::vector<std::pair<int, char>> pairs;
    int c = 0;
    for (const char ch : line) {
        if (c >= puzzle.CellCount())
            break;
        if (ch == ' ')
            continue;
        if (ch != '_')
            pairs.push_back({puzzle.CellAt(c).Symbol, ch});
        ++c;
    }
    for (const auto &a : pairs)
        for (const auto &b : pairs)
            if ((a.first == b.first) != (a.second == b.second))
                return false;
    return true;
}

std::vector<QByteArrayView> storeLines(QByteArrayView store)
{
    std::vector<QByteArrayView> lines;
    qsizetype at = 0;
    while (at < store.size()) {
        qsizetype end = at;
        // CR LF, CR or LF ends a line of the store.
        while (end < store.size() && store[end] != '\r' && store[end] != '\n')
            ++end;
        lines.push_back(store.sliced(at, end - at));
        at = end;
        if (at < store.size()) {
            const bool cr = store[at] == '\r';
            ++at;
            if (cr && at < store.size() && store[at] == '\n')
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
    const int count = puzzle.CellCount();
    const board::Puzzle untouched = puzzle;

    const files::RepeatPattern pattern = files::BuildRepeatPattern(puzzle);
    if (pattern.empty() || pattern[0] != int(pattern.size()) - 1)
        fail("the pattern's count is not its length");
    for (size_t k = 1; k < pattern.size(); ++k) {
        if (pattern[k] < 2 || pattern[k] > count)
            fail("a pattern position outside the board");
        if (k > 1 && pattern[k] <= pattern[k - 1])
            fail("pattern positions do not ascend");
        if (puzzle.CellAt(pattern[k] - 1).Symbol != puzzle.CellAt(0).Symbol)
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

    std::optional<size_t> firstAgreeing;
    for (size_t k = 0; k < lines.size() && !firstAgreeing; ++k) {
        const bool agrees = files::LineAgreesWithCipher(lines[k], puzzle);
        if (agrees != plainAgrees(lines[k], puzzle))
            fail("a line's agreement with the cipher differs from the plain table");
        // A line that begins with a password cell is matched by its first letter
        // instead, as the cipher-checked search does.
        const bool masked = !lines[k].isEmpty() && lines[k][0] == '_';
        const bool fits = masked ? files::MatchMaskedSolutionLine(lines[k], puzzle)
                                 : pattern[0] > 0 && files::MatchSolutionLine(lines[k], pattern);
        if (agrees && fits)
            firstAgreeing = k;
    }
    const std::optional<QByteArrayView> agreeing = files::FindFittingLine(store, pattern, puzzle);
    if (agreeing.has_value() != firstAgreeing.has_value())
        fail("the cipher-checked search and the line checks disagree");
    if (agreeing
        && (agreeing->data() != lines[*firstAgreeing].data()
            || agreeing->size() != lines[*firstAgreeing].size()))
        fail("the cipher-checked search did not give the first agreeing line");
    if (agreeing) {
        board::Puzzle filled = untouched;
        files::FillFromSolutionLine(filled, files::DecodeWin1250(*agreeing));
        std::array<QChar, board::SymbolCount> letterOf{};
        std::array<bool, board::SymbolCount> taken{};
        for (int k = 0; k < count; ++k) {
            const board::Cell &cell = filled.CellAt(k);
            if (cell.Letter == board::NoLetter || cell.Letter == untouched.CellAt(k).Letter)
                continue;
            const size_t s = size_t(cell.Symbol);
            if (taken[s] && letterOf[s] != cell.Letter)
                fail("an agreeing line gave one symbol two letters");
            for (int t = 0; t < board::SymbolCount; ++t)
                if (size_t(t) != s && taken[size_t(t)] && letterOf[size_t(t)] == cell.Letter)
                    fail("an agreeing line gave one letter to two symbols");
            taken[s] = true;
            letterOf[s] = cell.Letter;
        }
    }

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
        const board::Cell &cell = puzzle.CellAt(c);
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
        const board::Cell &before = untouched.CellAt(k);
        const board::Cell &after = puzzle.CellAt(k);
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
        const int f = puzzle.FirstCellOfSymbol()[size_t(s)];
        if (f < 0 || f >= qMax(count, 1))
            fail("a symbol entry outside the board");
    }
    const board::Cell reset{};
    for (int k = count; k < board::MaxCells; ++k) {
        if (!(puzzle.CellAt(k) == reset))
            fail("a cell past the board's end was touched");
        if (!(puzzle.Box(k) == untouched.Box(k)))
            fail("the box of a cell past the board's end was touched");
    }
    return 0;
}
