#include "ui/overview/SymbolOverviewPainting.h"

#include "solver/Suggester.h"
#include "ui/widgets/Fonts.h"
#include "ui/overview/SuggestionLook.h"
#include "ui/overview/SymbolOverviewGeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <utility>

namespace ui {

namespace {

// Where the detail line's parts begin, from its left end.
constexpr int DetailLetterLeft = 13;
constexpr int DetailShareLeft = 27;
constexpr int DetailInsteadLeft = 64;
constexpr int DetailAlternativesLeft = 110;
// The picture in a tile fits this box, keeping its proportions.
constexpr int PictureWidth = 10;

const QColor TileGround(255, 255, 255);
const QColor TileEdge(170, 170, 170);
const QColor MissingInk(150, 150, 150);
const QColor CountInk(90, 90, 90);
const QColor DoneInk(0, 110, 0);
const QColor SelectedEdge(0, 70, 200);

// The figure and its sign never part at a line's end.
QString Percent(float confidence) { return QStringLiteral("%1\u00a0%").arg(qRound(confidence * 100)); }

} // namespace

void PaintOverviewStatus(QPainter &painter, const board::SymbolOverview &shown,
                         const QRect &heading, const QFont &base)
{
    painter.setFont(PixelFont(base, 11, true));
    // Letters still to be confirmed are not a finished solution yet.
    int suggested = 0;
    for (const board::SymbolEntry &entry : shown.Entries)
        suggested += entry.Suggested ? 1 : 0;
    const QString status = suggested > 0
        ? QStringLiteral("%1, %2 javasolt").arg(shown.ProgressText()).arg(suggested)
        : shown.StatusText();
    painter.setPen(shown.Complete() && suggested == 0 ? DoneInk : QColor(Qt::black));
    // The buttons leave the line little room: a long status drops its bold, then a
    // pixel, before it is cut.
    for (const auto &[pixels, bold] :
         {std::pair{11, false}, std::pair{10, false}, std::pair{9, false}}) {
        if (painter.fontMetrics().horizontalAdvance(status) <= heading.width())
            break;
        painter.setFont(PixelFont(base, pixels, bold));
    }
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(status, Qt::ElideRight, heading.width()));
}

void PaintOverviewTile(QPainter &painter, const board::SymbolEntry &entry, const QRect &tile,
                       const QPixmap &picture, const QFont &base, int detailSymbol, int hinted)
{
    const bool uncertain = ShowsUncertain(entry);
    painter.fillRect(tile, uncertain ? QColor::fromRgba(UncertainGround) : TileGround);
    painter.setPen(entry.Symbol == detailSymbol ? SelectedEdge : TileEdge);
    painter.drawRect(tile.adjusted(0, 0, -1, -1));
    if (entry.Suggested && entry.Symbol == hinted) {
        painter.setPen(QPen(QColor::fromRgba(SuggestionInk), 2));
        painter.drawRect(tile.adjusted(1, 1, -1, -1));
    }

    // The picture, the letter and the count side by side.
    if (!picture.isNull()) {
        const QSize size = picture.deviceIndependentSize().toSize();
        painter.drawPixmap(tile.left() + 1 + (PictureWidth - size.width()) / 2,
                           tile.top() + (tile.height() - size.height()) / 2, picture);
    }
    // The letter beside the picture, a grey dash while the symbol has none.
    const QRect letterBox(tile.left() + PictureWidth + 1, tile.top(), 11, tile.height() - 1);
    const bool lettered = entry.Letter != board::NoLetter;
    // In the board's own serif face, where "l" and "I" differ as they do in the cells.
    QFont letterFont = CellFont();
    letterFont.setPixelSize(15);
    painter.setFont(letterFont);
    QColor ink = lettered ? QColor(Qt::black) : MissingInk;
    if (entry.Suggested)
        ink = QColor::fromRgba(SuggestionInk);
    painter.setPen(ink);
    const QString letter(lettered ? entry.Letter : QChar(u'–'));
    // At a scale above 100 % a descender (g, j, p, y, the comma) runs into the bar along
    // the tile's foot and is lost under it: such a letter is lifted until it ends above
    // the bar, as far as the tile's top allows. At 100 % the tile keeps the look it was
    // designed with, where the bar only grazes the descenders.
    // A letter as tall as a "j" with its dot and hook is set a pixel smaller first.
    qreal lift = 0;
    if (painter.device()->devicePixelRatioF() != 1.0) {
        const qreal lowest = tile.bottom() - 3;   // the bar takes the two rows above the edge
        const qreal highest = tile.top() + 1;
        QRectF inked = QFontMetricsF(letterFont, painter.device()).tightBoundingRect(letter);
        if (inked.height() > lowest - highest) {
            letterFont.setPixelSize(qMax(9, int(15 * (lowest - highest) / inked.height())));
            painter.setFont(letterFont);
            inked = QFontMetricsF(letterFont, painter.device()).tightBoundingRect(letter);
        }
        const QFontMetricsF metrics(letterFont, painter.device());
        const qreal baseline =
            letterBox.top() + (letterBox.height() - metrics.height()) / 2 + metrics.ascent();
        const qreal room = qMax(0.0, baseline + inked.top() - highest);
        lift = qBound(0.0, baseline + inked.bottom() - lowest, room);
    }
    painter.drawText(QRectF(letterBox).translated(0, -lift), Qt::AlignCenter, letter);
    // The count at the right end.
    const QRect countBox(letterBox.right() + 1, tile.top(), tile.right() - letterBox.right() - 1,
                         tile.height() - 1);
    painter.setFont(PixelFont(base, 9, false));
    painter.setPen(CountInk);
    painter.drawText(countBox, Qt::AlignRight | Qt::AlignVCenter, QString::number(entry.Count));
    if (!entry.Suggested)
        return;
    // How sure the suggested letter is: a bar along the tile's foot.
    const QRect barRoom(tile.left() + 1, tile.bottom() - 2, tile.width() - 2, 2);
    const int filled = int(barRoom.width() * qBound(0.0f, entry.Hint.Confidence, 1.0f) + 0.5f);
    painter.fillRect(QRect(barRoom.left(), barRoom.top(), filled, barRoom.height()),
                     QColor::fromRgba(uncertain ? UnsureBar : SureBar));
}

void PaintOverviewDetail(QPainter &painter, const board::SymbolEntry &entry, const QRect &line,
                         const QPixmap &picture, const QFont &base, const QFont &letters,
                         const std::array<QRect, 2> &alternatives)
{
    if (!picture.isNull()) {
        const QSize size = picture.deviceIndependentSize().toSize();
        painter.drawPixmap(line.left() + (PictureWidth - size.width()) / 2,
                           line.top() + (line.height() - size.height()) / 2, picture);
    }
    const QFont figures = PixelFont(base, 11, false);
    const bool lettered = entry.Letter != board::NoLetter;
    painter.setFont(letters);
    painter.setPen(entry.Suggested ? QColor::fromRgba(SuggestionInk)
                                   : (lettered ? QColor(Qt::black) : MissingInk));
    painter.drawText(QRect(line.left() + DetailLetterLeft, line.top(), 12, line.height()),
                     Qt::AlignCenter, QString(lettered ? entry.Letter : QChar(u'–')));
    painter.setFont(figures);
    painter.setPen(CountInk);
    const QRect share(line.left() + DetailShareLeft, line.top(), DetailInsteadLeft - DetailShareLeft,
                      line.height());
    if (!entry.Suggested) {
        painter.drawText(share.adjusted(0, 0, line.width() - share.width(), 0),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 helyen").arg(entry.Count));
        return;
    }
    painter.drawText(share, Qt::AlignLeft | Qt::AlignVCenter, Percent(entry.Hint.Confidence));
    if (!alternatives[0].isEmpty() || !alternatives[1].isEmpty())
        painter.drawText(QRect(line.left() + DetailInsteadLeft, line.top(),
                               DetailAlternativesLeft - DetailInsteadLeft, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("helyette:"));
    for (int a = 0; a < 2; ++a) {
        const QRect &box = alternatives[size_t(a)];
        if (box.isEmpty())
            continue;
        painter.fillRect(box, QColor(240, 240, 240));
        painter.setPen(TileEdge);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setFont(letters);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, QString(entry.Hint.Alternatives[size_t(a)]));
        painter.setFont(figures);
        painter.setPen(CountInk);
        painter.drawText(QRect(box.right() + 3, line.top(), 32, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         Percent(entry.Hint.AlternativeConfidence[size_t(a)]));
    }
}

void PaintOverviewCandidates(QPainter &painter, const QRect &area,
                             const std::vector<QString> &words, const QString &note,
                             bool noteWarns, const QFont &base)
{
    painter.setPen(TileEdge);
    painter.drawLine(area.left(), area.top() - 2, area.right(), area.top() - 2);
    const QFont wordFont = PixelFont(base, 11, false);
    if (!note.isEmpty() || words.empty()) {
        painter.setFont(wordFont);
        // Red only for what was refused; a hint's or a search's news is no error.
        painter.setPen(note.isEmpty() ? MissingInk : noteWarns ? QColor(160, 0, 0) : QColor(40, 40, 40));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
        return;
    }
    painter.setFont(wordFont);
    const QFontMetrics metrics(wordFont);
    for (int k = 0; k < int(words.size()); ++k) {
        const QRect box = CandidateBox(area, words, metrics, k);
        if (box.isEmpty())
            break;
        painter.setPen(QColor(0, 0, 160));
        painter.drawText(box, Qt::AlignCenter, words[size_t(k)]);
    }
}

} // namespace ui
