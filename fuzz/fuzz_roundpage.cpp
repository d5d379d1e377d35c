// Feeds arbitrary bytes to the round page reader as a saved page.
//
// Besides the board's limits (at most 400 cells, symbols 0..31, no gap on the
// first cell), the result is compared, wherever that finds a cipher, with a plain
// re-reading that builds the whole cipher text as one string and walks it by
// position. The reader itself
// streams the page through a small ring; this comparison is what shows that the
// ring never hands out a character it has already overwritten.
#include "files/RoundPage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_roundpage: %s\n", what);
    std::abort();
}

bool startsWith(const std::string &line, const char *prefix)
{
    return line.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The cipher lines joined with nothing between them. A line ends at CR or CR LF.
std::string collectedText(const uint8_t *data, size_t size)
{
    std::string text;
    bool collecting = false;
    size_t at = 0;
    while (at < size) {
        size_t end = at;
        while (end < size && data[end] != '\r')
            ++end;
        const std::string line(reinterpret_cast<const char *>(data) + at, end - at);
        at = end;
        if (at < size) {
            ++at;   // the CR
            if (at < size && data[at] == '\n')
                ++at;
        }
        if (!collecting) {
            if (startsWith(line, "<IMG SRC")) {
                collecting = true;
                text += line;
            }
        } else if (startsWith(line, "Odakint")) {
            break;
        } else {
            text += line;
        }
    }
    return text;
}

// The symbol of a reference when its number is plain: digits that nothing after
// them could continue as a number. Anything else (signs, blanks, fractions,
// exponents, "&H") is the lenient reading's business and is not predicted here.
std::optional<int> plainSymbol(const std::string &digits)
{
    if (digits.empty())
        return 0;   // no characters at all read as 0
    size_t k = 0;
    int value = 0;
    while (k < digits.size() && digits[k] >= '0' && digits[k] <= '9')
        value = value * 10 + (digits[k++] - '0');
    if (k == 0) {
        const char c = digits[0];
        // A first character that can start nothing numeric reads as 0.
        if (c == '+' || c == '-' || c == '.' || c == '&' || c == ' ' || c == '\t' || c == '\n')
            return std::nullopt;
        return 0;
    }
    if (k < digits.size()) {
        const char c = digits[k];
        if (c == '.' || c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == ' ' || c == '\t'
            || c == '\n')
            return std::nullopt;
    }
    return value;
}

struct Expected {
    bool predictable = true;
    files::RoundPageError error = files::RoundPageError::None;
    std::vector<board::Cell> cells;
    bool gapAfterLast = false;
};

Expected reread(const std::string &text)
{
    Expected e;
    const auto len = qsizetype(text.size());
    const auto at = [&](qsizetype pos) { return pos >= 1 && pos <= len ? text[size_t(pos - 1)] : '\0'; };
    bool gap = false;
    qsizetype i = 1;
    while (i < len) {
        if (text.compare(size_t(i - 1), 5, "pic/t") != 0) {
            ++i;
            continue;
        }
        if (e.cells.size() == size_t(board::MaxCells)) {
            e.error = files::RoundPageError::TooManyCells;
            break;
        }
        const std::string digits = i + 4 <= len ? text.substr(size_t(i + 4), 3) : std::string();
        const std::optional<int> symbol = plainSymbol(digits);
        if (!symbol) {
            e.predictable = false;
            return e;
        }
        if (*symbol >= board::SymbolCount) {
            e.error = files::RoundPageError::SymbolOutOfRange;
            break;
        }
        board::Cell cell;
        cell.Symbol = *symbol;
        cell.GapBefore = gap;
        e.cells.push_back(cell);
        gap = false;
        i += 10;
        const qsizetype windowEnd = i + 5;
        for (qsizetype k = i; k <= windowEnd; ++k) {
            if (at(k) == ' ') {
                gap = true;
                i = k;
            }
        }
    }
    if (e.error != files::RoundPageError::None)
        e.cells.clear();
    else
        e.gapAfterLast = gap && e.cells.size() < size_t(board::MaxCells);
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const files::RoundPageResult result =
        files::ReadRoundPage(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::vector<board::Cell> &cells = result.Page.Cells;

    if (cells.size() > size_t(board::MaxCells))
        fail("more than 400 cells");
    if (result.Error != files::RoundPageError::None && !cells.empty())
        fail("a refused page still has cells");
    if (!cells.empty() && cells.front().GapBefore)
        fail("the first cell has a word gap");
    if (result.Page.GapAfterLast && cells.size() == size_t(board::MaxCells))
        fail("a gap past the end of a full board");
    for (const board::Cell &cell : cells) {
        if (cell.Symbol < 0 || cell.Symbol >= board::SymbolCount)
            fail("a symbol outside 0..31");
        if (cell.Letter != board::NoLetter || cell.InPassword || cell.Row != 1)
            fail("a cell field other than Symbol and GapBefore was set");
    }

    const Expected expected = reread(collectedText(data, size));
    if (!expected.predictable)
        return 0;
    // Where the plain rule finds no cipher, the page is read as browser-saved
    // markup instead; fuzz_pagemarkup looks after that reading.
    if (expected.error == files::RoundPageError::None && expected.cells.empty())
        return 0;
    if (result.Error != expected.error)
        fail("refusal differs from the plain re-reading");
    if (cells.size() != expected.cells.size())
        fail("cell count differs from the plain re-reading");
    for (size_t k = 0; k < cells.size(); ++k)
        if (!(cells[k] == expected.cells[k]))
            fail("a cell differs from the plain re-reading");
    if (result.Page.GapAfterLast != expected.gapAfterLast)
        fail("the gap after the last cell differs from the plain re-reading");
    return 0;
}
