#pragma once

#include "board/SymbolOverview.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

class QPainter;

namespace ui {

// The drawing of the symbol overview's parts, each into the rectangle its
// geometry gives. base is the widget's font, which the small figures are cut from.

// The heading's status line: the progress, or that the board is solved; a long
// line gives up its bold and then a pixel before it is cut.
void PaintOverviewStatus(QPainter &painter, const board::SymbolOverview &shown,
                         const QRect &heading, const QFont &base);

// One tile: the symbol's picture (null for none), its letter and its count, and
// for a suggested letter a bar for how sure it is. The detailed symbol's tile is
// edged in the selection's blue, the hinted one framed in the suggestion's ink.
void PaintOverviewTile(QPainter &painter, const board::SymbolEntry &entry, const QRect &tile,
                       const QPixmap &picture, const QFont &base, int detailSymbol, int hinted);

// The line under the tiles about one entry: its picture and letter, then either
// how many cells carry it or, for a suggestion, how sure it is and its two
// alternatives in the boxes given (an empty box is left out).
void PaintOverviewDetail(QPainter &painter, const board::SymbolEntry &entry, const QRect &line,
                         const QPixmap &picture, const QFont &base, const QFont &letters,
                         const std::array<QRect, 2> &alternatives);

// The words that fit the selected cell's word, or the note shown instead of them.
void PaintOverviewCandidates(QPainter &painter, const QRect &area,
                             const std::vector<QString> &words, const QString &note,
                             bool noteWarns,
                             const QFont &base);

} // namespace ui
