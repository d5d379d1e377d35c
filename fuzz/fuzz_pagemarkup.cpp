// Feeds arbitrary bytes to the reader of browser-saved round pages.
//
// Besides the board's limits (at most 400 cells, symbols 0..31, no gap on the
// first cell, nothing kept of a refused page), the reading must not depend on
// which line ends the page uses: the same bytes with every CR LF and every lone
// CR written as LF give the same board.
#include "files/PageMarkup.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_pagemarkup: %s\n", what);
    std::abort();
}

void checkLimits(const files::RoundPageResult &result)
{
    const std::vector<board::Cell> &cells = result.Page.Cells;
    if (cells.size() > size_t(board::MaxCells))
        fail("more than 400 cells");
    if (result.Error != files::RoundPageError::None && !cells.empty())
        fail("a refused page still has cells");
    if (!cells.empty() && cells.front().GapBefore)
        fail("the first cell has a word gap");
    if (result.Page.GapAfterLast)
        fail("a gap past the end");
    for (const board::Cell &cell : cells) {
        if (cell.Symbol < 0 || cell.Symbol >= board::SymbolCount)
            fail("a symbol outside 0..31");
        if (cell.Letter != board::NoLetter || cell.InPassword || cell.Row != 1)
            fail("a cell field other than Symbol and GapBefore was set");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView page(reinterpret_cast<const char *>(data), qsizetype(size));
    const files::RoundPageResult result = files::ReadPageMarkup(page);
    checkLimits(result);

    std::string lf;
    lf.reserve(size);
    for (size_t k = 0; k < size; ++k) {
        if (data[k] == '\r') {
            lf += '\n';
            if (k + 1 < size && data[k + 1] == '\n')
                ++k;
        } else {
            lf += char(data[k]);
        }
    }
    const files::RoundPageResult again = files::ReadPageMarkup(QByteArrayView(lf.data(), qsizetype(lf.size())));
    if (again.Error != result.Error || again.Page.Cells.size() != result.Page.Cells.size())
        fail("the line ends changed the reading");
    for (size_t k = 0; k < result.Page.Cells.size(); ++k)
        if (!(again.Page.Cells[k] == result.Page.Cells[k]))
            fail("the line ends changed a cell");
    return 0;
}
