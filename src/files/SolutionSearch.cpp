#include "files/SolutionSearch.h"

#include "files/TextLines.h"

#include <array>
#include <cstring>

namespace files {

RepeatPattern BuildRepeatPattern(const board::Puzzle &puzzle)
{
    return BuildRepeatPatternOf(puzzle, 0);
}

RepeatPattern BuildRepeatPatternOf(const board::Puzzle &puzzle, int cell)
{
    RepeatPattern pattern{0};
    const int count = qMin(puzzle.CellCount(), board::MaxCells);
    if (cell < 0 || cell >= count)
        return pattern;
    for (int i = cell + 1; i < count; ++i)
        if (puzzle.CellAt(i).Symbol == puzzle.CellAt(cell).Symbol)
            pattern.push_back(i + 1);
    pattern[0] = int(pattern.size()) - 1;
    return pattern;
}

namespace {

// Counts eight bytes at a time: this runs on every line of the store.
qsizetype countSpaces(const char *from, const char *to)
{
    constexpr quint64 Low7 = 0x7f7f7f7f7f7f7f7full;
    constexpr quint64 Spaces = 0x2020202020202020ull;
    qsizetype spaces = 0;
    for (; to - from >= 8; from += 8) {
        quint64 word;
        std::memcpy(&word, from, 8);
        word ^= Spaces;   // a space becomes a zero byte
        const quint64 zeroBytes = ~(((word & Low7) + Low7) | word | Low7);   // 0x80 per zero byte
        spaces += qsizetype(((zeroBytes >> 7) * 0x0101010101010101ull) >> 56);
    }
    for (; from != to; ++from)
        spaces += *from == ' ';
    return spaces;
}

} // namespace

namespace {

// The fit of a line whose key is the byte at keyAt, the line's cell keyCell
// (1-based): the counter of the characters after it starts at keyCell + 1.
bool matchFrom(QByteArrayView line, qsizetype keyAt, qsizetype keyCell,
               const RepeatPattern &pattern)
{
    if (keyAt >= line.size() || pattern.empty())
        return false;
    const int n = qMin(pattern[0], int(pattern.size()) - 1);
    if (n <= 0)
        return false;

    const char key = line[keyAt];
    const char *at = line.data() + keyAt + 1;
    const char *const end = line.data() + line.size();
    // The counter is the cell number of the character looked at: it starts at 2
    // for the second character and only non-space characters move it on.
    qsizetype counter = keyCell + 1;
    int j = 1;
    bool recurs = false;
    while (at != end) {
        const auto *hit = static_cast<const char *>(std::memchr(at, key, size_t(end - at)));
        if (!hit)
            break;
        counter += (hit - at) - countSpaces(at, hit);
        recurs = true;
        // One forward walk through the pattern: skip its positions that the line
        // does not show, and refuse a recurrence the pattern does not have.
        while (counter != pattern[size_t(j)]) {
            if (j == n)
                return false;
            ++j;
        }
        if (j < n)
            ++j;
        if (key != ' ')
            ++counter;
        at = hit + 1;
    }
    return recurs;
}

} // namespace

bool MatchSolutionLine(QByteArrayView line, const RepeatPattern &pattern)
{
    return !line.isEmpty() && matchFrom(line, 0, 1, pattern);
}

bool MatchMaskedSolutionLine(QByteArrayView line, const board::Puzzle &puzzle)
{
    qsizetype at = 0;
    qsizetype cell = 0;   // 0-based cell of the byte at `at`
    for (; at < line.size() && (line[at] == '_' || line[at] == ' '); ++at)
        if (line[at] == '_')
            ++cell;
    if (at >= line.size() || cell >= puzzle.CellCount())
        return false;
    return matchFrom(line, at, cell + 1, BuildRepeatPatternOf(puzzle, int(cell)));
}

std::optional<QByteArrayView> FindFittingLine(QByteArrayView store, const RepeatPattern &pattern)
{
    std::optional<QByteArrayView> fitting;
    // Without a recurrence of the first symbol nothing can fit.
    if (pattern.empty() || pattern[0] <= 0)
        return fitting;
    ForEachLine(store, [&](QByteArrayView line) {
        if (MatchSolutionLine(line, pattern))
            fitting = line;
        return !fitting;
    }, LineEnds::Any);
    return fitting;
}

bool LineAgreesWithCipher(QByteArrayView line, const board::Puzzle &puzzle)
{
    // Bytes as stored: one byte per letter in Windows-1250, so a byte stands for a letter.
    std::array<int, 256> symbolOfLetter;
    symbolOfLetter.fill(-1);
    std::array<int, board::SymbolCount> letterOfSymbol;
    letterOfSymbol.fill(-1);
    const int count = qMin(puzzle.CellCount(), board::MaxCells);
    int c = 0;
    for (const char ch : line) {
        if (c >= count)
            break;
        if (ch == ' ')
            continue;
        const int cell = c++;
        if (ch == '_')
            continue;
        const int symbol = puzzle.CellAt(cell).Symbol;
        if (symbol < 0 || symbol >= board::SymbolCount)
            continue;
        const int letter = int(static_cast<unsigned char>(ch));
        if (letterOfSymbol[size_t(symbol)] == -1 && symbolOfLetter[size_t(letter)] == -1) {
            letterOfSymbol[size_t(symbol)] = letter;
            symbolOfLetter[size_t(letter)] = symbol;
        } else if (letterOfSymbol[size_t(symbol)] != letter
                   || symbolOfLetter[size_t(letter)] != symbol) {
            return false;
        }
    }
    return true;
}

std::optional<QByteArrayView> FindFittingLine(QByteArrayView store, const RepeatPattern &pattern,
                                              const board::Puzzle &puzzle)
{
    std::optional<QByteArrayView> fitting;
    // Without a recurrence of the first symbol only a line that hides the first
    // cell can fit, through a later symbol's recurrence.
    const bool firstRecurs = !pattern.empty() && pattern[0] > 0;
    ForEachLine(store, [&](QByteArrayView line) {
        const bool fits = !line.isEmpty() && line[0] == '_'
            ? MatchMaskedSolutionLine(line, puzzle)
            : firstRecurs && MatchSolutionLine(line, pattern);
        if (fits && LineAgreesWithCipher(line, puzzle))
            fitting = line;
        return !fitting;
    }, LineEnds::Any);
    return fitting;
}

std::vector<board::SolvedCell> SolvedCellsOfLine(const QString &line)
{
    std::vector<board::SolvedCell> cells;
    board::SolvedCell next;
    for (const QChar ch : line) {
        if (ch == u' ') {
            next.GapBefore = true;
            continue;
        }
        if (ch == u'_') {
            next.InPassword = true;
        } else {
            next.Spelled = true;
            next.Letter = ch;
        }
        cells.push_back(next);
        next = board::SolvedCell{};
    }
    // A blank at the end still marks the gap before the cell after the last letter.
    if (next.GapBefore)
        cells.push_back(next);
    return cells;
}

void FillFromSolutionLine(board::Puzzle &puzzle, const QString &line)
{
    puzzle.LayOverSolution(SolvedCellsOfLine(line));
}

} // namespace files
