/*
 * Paints one row per board symbol with its picture, letter and count and, for a suggested letter,
 * the confidence and up to two alternatives; clicks come back as signals. Show stores the
 * overview, pictures and selected symbol, and sets the height from the number of rows. RowRect and
 * AlternativeRect serve both painting and hit testing, so what is drawn and what answers a click
 * stay in the same place. Row k is entry k of the stored overview, in the order it was given.
 */
#include "ui/overview/OverviewTable.h"

#include "solver/Suggester.h"
#include "ui/widgets/Fonts.h"
#include "ui/overview/SuggestionLook.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

// The columns' left edges are fixed and depend on each other. The first alternative's box covers
// 190 to 211, its percentage runs from 215 for 44 pixels and so ends before the second box at 262;
// that one's percentage ends at 331, inside Width. Widening one column means moving those after
// it.
constexpr int PictureBox = 26;
constexpr int LetterLeft = 38;
constexpr int CountLeft = 66;
constexpr int ShareLeft = 136;
constexpr int AlternativeLeft[2] = {190, 262};
constexpr int AlternativeSide = 22;
constexpr int Width = 336;


// Rounds a share between 0 and 1 to whole percents: 0.874 becomes "87 %".
QString percent(float confidence)
{
    return QStringLiteral("%1 %").arg(qRound(confidence * 100));
}

} // namespace

OverviewTable::OverviewTable(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void OverviewTable::Show(const board::SymbolOverview &overview,
                         const std::array<QPixmap, board::SymbolCount> &symbolPictures,
                         int selectedSymbol)
{
    shown = overview;
    pictures = symbolPictures;
    selected = selectedSymbol;
    // The 2 extra pixels are the one above the first row, where RowRect starts, and one below the
    // last. sizeHint has to use the same sum.
    setMinimumHeight(shown.Distinct() * RowHeight + 2);
    // The size hint depends on the row count, so the layout has to be told to ask for it again.
    updateGeometry();
    update();
}

QSize OverviewTable::sizeHint() const
{
    return QSize(Width, shown.Distinct() * RowHeight + 2);
}

// Spans the widget's whole width, so the ground and the clickable area stretch with it while the
// columns stay put. It is null for a row that does not exist.
QRect OverviewTable::RowRect(int k) const
{
    if (k < 0 || k >= shown.Distinct())
        return QRect();
    return QRect(0, 1 + k * RowHeight, width(), RowHeight);
}

// The box of alternative a (0 or 1) in row k, centred in the row's height. It is empty when the
// entry shows no such alternative; painting then skips it, and no click can fall in it.
QRect OverviewTable::AlternativeRect(int k, int a) const
{
    if (k < 0 || k >= shown.Distinct() || a < 0 || a > 1)
        return QRect();
    const board::SymbolEntry &entry = shown.Entries[size_t(k)];
    if (!board::ShowsAlternative(entry, a))
        return QRect();
    const QRect row = RowRect(k);
    return QRect(AlternativeLeft[a], row.top() + (RowHeight - AlternativeSide) / 2, AlternativeSide,
                 AlternativeSide);
}

void OverviewTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFont letterFont = PixelFont(CellFont(), 21, true);
    const QFont altFont = PixelFont(CellFont(), 16, true);
    const QFont figures = PixelFont(font(), 12);
    for (int k = 0; k < shown.Distinct(); ++k) {
        const board::SymbolEntry &entry = shown.Entries[size_t(k)];
        const QRect row = RowRect(k);
        const bool uncertain = ShowsUncertain(entry);
        // Selection wins over uncertainty for the ground; an uncertain row that is selected still
        // shows it by the colour of its percentage and the question mark.
        painter.fillRect(row, entry.Symbol == selected ? QColor(214, 230, 255)
                              : uncertain              ? QColor::fromRgba(UncertainGround)
                                                       : QColor(Qt::white));
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(row.bottomLeft(), row.bottomRight());
        if (board::IsSymbol(entry.Symbol) && !pictures[size_t(entry.Symbol)].isNull()) {
            const QPixmap picture = pictures[size_t(entry.Symbol)].scaled(
                QSize(PictureBox, PictureBox - 2), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawPixmap(6 + (PictureBox - picture.width()) / 2,
                               row.top() + (RowHeight - picture.height()) / 2, picture);
        }
        const bool lettered = entry.Letter != board::NoLetter;
        painter.setFont(letterFont);
        // The suggestion's ink is chosen first, so black marks a letter that was not suggested and
        // grey the dash of a symbol without one.
        painter.setPen(entry.Suggested ? QColor::fromRgba(SuggestionInk)
                                       : (lettered ? QColor(Qt::black) : QColor(150, 150, 150)));
        painter.drawText(QRect(LetterLeft, row.top(), 24, RowHeight), Qt::AlignCenter,
                         QString(lettered ? entry.Letter : QChar(u'–')));
        painter.setFont(figures);
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(QRect(CountLeft, row.top(), ShareLeft - CountLeft, RowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 helyen").arg(entry.Count));
        // Confidence and alternatives belong to a suggestion, so other rows end here, with a note
        // only if they have a letter.
        if (!entry.Suggested) {
            if (lettered)
                painter.drawText(QRect(ShareLeft, row.top(), Width - ShareLeft, RowHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("a te betűd"));
            continue;
        }
        painter.setPen(QColor::fromRgba(uncertain ? UnsureBar : SureBar));
        painter.drawText(QRect(ShareLeft, row.top(), AlternativeLeft[0] - ShareLeft, RowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         percent(entry.Hint.Confidence)
                             + (uncertain ? QStringLiteral(" ?") : QString()));
        for (int a = 0; a < 2; ++a) {
            const QRect box = AlternativeRect(k, a);
            if (box.isEmpty())
                continue;
            painter.fillRect(box, QColor(240, 240, 240));
            painter.setPen(QColor(170, 170, 170));
            // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so it
            // is shrunk to stay within the filled box.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.setFont(altFont);
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, QString(entry.Hint.Alternatives[size_t(a)]));
            painter.setFont(figures);
            painter.setPen(QColor(60, 60, 60));
            painter.drawText(QRect(box.right() + 4, row.top(), 44, RowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             percent(entry.Hint.AlternativeConfidence[size_t(a)]));
        }
    }
}

void OverviewTable::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    for (int k = 0; k < shown.Distinct(); ++k) {
        const board::SymbolEntry &entry = shown.Entries[size_t(k)];
        // The boxes lie inside the row, so they are tested first; otherwise the row would take
        // their clicks. Each branch returns straight after its signal: one click sends one signal,
        // and entry is not used again should a slot call Show and replace the list it refers to.
        for (int a = 0; a < 2; ++a) {
            if (AlternativeRect(k, a).contains(at)) {
                emit alternativeClicked(entry.Symbol, entry.Hint.Alternatives[size_t(a)]);
                return;
            }
        }
        if (RowRect(k).contains(at)) {
            emit entryClicked(entry.Symbol, entry.FirstCell);
            return;
        }
    }
}

} // namespace ui
