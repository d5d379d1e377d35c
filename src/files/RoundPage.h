#pragma once

#include "board/Cell.h"

#include <QByteArrayView>
#include <vector>

namespace files {

// The cipher of a round page: one cell per image reference, in reading order.
// Only Symbol and GapBefore of the cells are set.
struct RoundPage {
    std::vector<board::Cell> Cells;
    // A blank followed the last reference (the hidden cell past the end would
    // carry the gap). Never set on a page of the full 400 cells.
    bool GapAfterLast = false;
};

enum class RoundPageError { None, TooManyCells, SymbolOutOfRange };

struct RoundPageResult {
    RoundPageError Error = RoundPageError::None;
    RoundPage Page;   // empty when Error is not None
};

// Reads the cipher out of the bytes of a saved round page: by the plain rule
// (the lines from the first one beginning "<IMG SRC", every "pic/t" a symbol),
// and where that finds no cipher at all, as ReadPageMarkup reads the page.
RoundPageResult ReadRoundPage(QByteArrayView pageBytes);

} // namespace files
