/*
 * Draws paired bars that set the board's symbol counts against the counts Hungarian letters would
 * be expected to reach, and turns a click on a pair into a signal. Show takes the data in, ranks
 * the expected letters and asks for a repaint. Painting and clicking then work from that stored
 * state and share one geometry: plotArea gives the frame, groupWidth the width of a pair and
 * scaleTop the count at full height. Symbols and letters are matched by rank alone, so both lists
 * have to run from most to least frequent.
 */
#include "ui/overview/FrequencyChart.h"

#include "board/Palette.h"
#include "solver/LetterShares.h"
#include "ui/widgets/Fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The left margin holds the scale's numbers, which are right-aligned to end 4 pixels before the
// plot.
constexpr int Left = 30;
constexpr int Right = 8;
constexpr int Top = 40;      // the legend
constexpr int Bottom = 44;   // the pictures and letters under the bars

const QColor SymbolInk(70, 70, 70);
const QColor LetterInk(120, 170, 230);


} // namespace

FrequencyChart::FrequencyChart(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt fills the ground with the palette's Window colour before paintEvent runs, so the painting
    // code lays no background of its own.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void FrequencyChart::Show(const board::SymbolOverview &overview,
                          const std::array<QPixmap, board::SymbolCount> &symbolPictures,
                          const std::optional<std::array<double, 32>> &shares)
{
    shown = overview;
    pictures = symbolPictures;
    // Emptied first, so a call without shares leaves no letters from an earlier board; an empty
    // list is what the legend and LetterBar take as "no language data".
    expected.clear();
    if (shares) {
        int cells = 0;
        for (const board::SymbolEntry &entry : shown.Entries)
            cells += entry.Count;
        // The shares come in palette order, as the solver's letters do.
        const std::array<double, solver::LetterCount> counts = solver::ExpectedLetterCounts(*shares, cells);
        const auto &palette = board::Palette();
        // Pairs each letter with the count at the same place, stopping at the shorter list, so
        // neither array is read past its end.
        for (size_t place = 0; place < palette.size() && place < counts.size(); ++place)
            expected.push_back({palette[place].Letter, counts[place]});
        // From here the index means rank, no longer palette place. Being stable, the sort keeps
        // letters with equal counts in palette order, so the same input gives the same chart.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Expected &a, const Expected &b) { return a.Count > b.Count; });
    }
    update();
}

QRect FrequencyChart::plotArea() const
{
    return QRect(Left, Top, qMax(0, width() - Left - Right), qMax(0, height() - Top - Bottom));
}

// The plot's width shared out evenly: 422 pixels and 32 symbols give 13 each. An empty board
// counts as one symbol, and the floor of 4 keeps the division in mouseReleaseEvent away from zero.
int FrequencyChart::groupWidth() const
{
    return qMax(4, plotArea().width() / qMax(1, shown.Distinct()));
}

// The count that fills the plot's full height, common to both kinds of bar so their heights can be
// compared. It starts at 1, so the bars can divide by it even on an empty board.
double FrequencyChart::scaleTop() const
{
    double top = 1;
    for (const board::SymbolEntry &entry : shown.Entries)
        top = std::max(top, double(entry.Count));
    // Only letters with a symbol of the same rank are drawn, so the others do not stretch the
    // scale.
    for (size_t k = 0; k < expected.size() && k < shown.Entries.size(); ++k)
        top = std::max(top, expected[k].Count);
    return top;
}

// The left bar of pair k, or a null rectangle for a rank the board does not have. In a plot 176
// pixels high with a scale top of 40, a count of 10 gives a height of 44. QRect's bottom() is the
// last row inside, hence the + 1 that stands the bar exactly on the base line.
QRect FrequencyChart::SymbolBar(int k) const
{
    if (k < 0 || k >= shown.Distinct())
        return QRect();
    const QRect plot = plotArea();
    const int group = groupWidth();
    const int bar = qMax(2, (group - 3) / 2);
    const int h = int(std::lround(plot.height() * shown.Entries[size_t(k)].Count / scaleTop()));
    return QRect(plot.left() + k * group + 1, plot.bottom() + 1 - h, bar, h);
}

// Takes its place and width from SymbolBar, so the two bars touch. It is null when there is no
// letter of that rank, which paintEvent tests before filling.
QRect FrequencyChart::LetterBar(int k) const
{
    if (k < 0 || k >= shown.Distinct() || size_t(k) >= expected.size())
        return QRect();
    const QRect plot = plotArea();
    const QRect beside = SymbolBar(k);
    const int h = int(std::lround(plot.height() * expected[size_t(k)].Count / scaleTop()));
    return QRect(beside.right() + 1, plot.bottom() + 1 - h, beside.width(), h);
}

void FrequencyChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFont small = PixelFont(font(), 11);
    painter.setFont(small);
    // The legend.
    int cells = 0;
    for (const board::SymbolEntry &entry : shown.Entries)
        cells += entry.Count;
    painter.fillRect(QRect(Left, 6, 10, 10), SymbolInk);
    painter.setPen(Qt::black);
    painter.drawText(QRect(Left + 14, 3, width() - Left - 14, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("a jelek száma a táblán"));
    painter.fillRect(QRect(Left, 22, 10, 10), LetterInk);
    painter.drawText(QRect(Left + 14, 19, width() - Left - 14, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     expected.empty()
                         ? QStringLiteral("a magyar betűk várható száma: a nyelvi adatok még nincsenek betöltve")
                         : QStringLiteral("a magyar betűk várható száma egy %1 jeles szövegben").arg(cells));

    const QRect plot = plotArea();
    painter.setPen(QColor(200, 200, 200));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // The scale: a line at each round step.
    const double top = scaleTop();
    // The step grows with the scale to keep the lines apart: a top of 12 is marked every 2, a top
    // of 17 every 5 and anything above 40 every 10.
    const double step = top > 40 ? 10 : top > 16 ? 5 : top > 6 ? 2 : 1;
    for (double v = step; v <= top; v += step) {
        const int y = plot.bottom() - int(std::lround(plot.height() * v / top));
        painter.setPen(QColor(235, 235, 235));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(QColor(120, 120, 120));
        painter.drawText(QRect(0, y - 7, Left - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(int(v)));
    }
    const QFont letterFont = PixelFont(CellFont(), 14, true);
    for (int k = 0; k < shown.Distinct(); ++k) {
        const board::SymbolEntry &entry = shown.Entries[size_t(k)];
        const QRect bar = SymbolBar(k);
        painter.fillRect(bar, SymbolInk);
        const QRect letterBar = LetterBar(k);
        if (!letterBar.isNull())
            painter.fillRect(letterBar, LetterInk);
        const int group = groupWidth();
        // The strip below the pair: 18 pixels for the picture, then the letter from 20 down, which
        // together stay inside the Bottom margin.
        const QRect under(plot.left() + k * group, plot.bottom() + 3, group, Bottom - 4);
        // Under the pair: the symbol's picture, then the letter of the same rank.
        if (board::IsSymbol(entry.Symbol) && !pictures[size_t(entry.Symbol)].isNull()) {
            const QPixmap picture = pictures[size_t(entry.Symbol)].scaled(
                QSize(qMax(4, group - 2), 18), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawPixmap(under.left() + (group - picture.width()) / 2, under.top(), picture);
        }
        if (size_t(k) < expected.size()) {
            painter.setFont(letterFont);
            painter.setPen(QColor(30, 90, 170));
            painter.drawText(QRect(under.left(), under.top() + 20, group, 18), Qt::AlignCenter,
                             QString(expected[size_t(k)].Letter));
            painter.setFont(small);
        }
    }
}

void FrequencyChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int group = groupWidth();
    const QRect plot = plotArea();
    // Needed before the division: it rounds towards zero, so a click 2 pixels left of the plot
    // would otherwise count as pair 0. There is no lower limit, so the picture and letter under a
    // pair can be clicked too.
    if (at.x() < plot.left() || at.y() < plot.top())
        return;
    const int k = (at.x() - plot.left()) / group;
    if (k >= 0 && k < shown.Distinct())
        emit entryClicked(shown.Entries[size_t(k)].Symbol, shown.Entries[size_t(k)].FirstCell);
}

} // namespace ui
