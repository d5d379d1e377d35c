/*
 * Shows the symbol overview as a widget and turns clicks on its parts into signals. Show,
 * ShowCandidates, ShowDetailOf, MarkHinted and SetBusy store what is to be seen, raise revision
 * and ask for a repaint; paintEvent then hands look a state hash made with revision and a callback
 * to paintContents. The rectangles are worked out from contentsRect at each call, and painting,
 * hit testing and tooltips use the same ones. The buttons, busy bar and scroll bar do not exist
 * until the first Show or SetBusy, so the layout methods also work without them.
 */
#include "ui/SymbolOverviewView.h"

#include "solver/Suggester.h"
#include "ui/Fonts.h"
#include "ui/SuggestionLook.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWheelEvent>

namespace ui {

namespace {

// These sizes are used by the layout methods and by layoutHeading; HeadingRect's room must add up
// to what layoutHeading gives the buttons and the bar.
constexpr int Margin = 4;
constexpr int HeadingHeight = 16;
constexpr int ButtonWidth = 52;
constexpr int HintWidth = 30;
constexpr int BusyWidth = 40;
constexpr int CandidateSpacing = 7;
// The alternatives of a suggested letter, on the detail line: as tall as the
// palette buttons' captions.
constexpr int AlternativeWidth = 14;
constexpr int AlternativeHeight = 14;
constexpr int AlternativePixels = 13;
// Where the detail line's parts begin, from its left end.
constexpr int DetailLetterLeft = 13;
constexpr int DetailShareLeft = 27;
constexpr int DetailInsteadLeft = 64;
// Between the two lie the first box, its gap and its figure: 110 + 13 + 3 + 32 = 158.
constexpr int DetailAlternativeLeft[2] = {110, 158};
// The picture in a tile fits this box, keeping its proportions.
constexpr int PictureWidth = 10;
// Smaller than the tile's 17 pixels, so a full-height picture still fits in the tile.
constexpr int PictureHeight = 16;

const QColor TileGround(255, 255, 255);
const QColor TileEdge(170, 170, 170);
const QColor MissingInk(150, 150, 150);
const QColor CountInk(90, 90, 90);
const QColor DoneInk(0, 110, 0);
const QColor SelectedEdge(0, 70, 200);


} // namespace

SymbolOverviewView::SymbolOverviewView(QWidget *parent) : QFrame(parent)
{
    // contentsRect leaves the frame out, so a change of style here moves all the parts laid out
    // from it.
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAutoFillBackground(true);
    // The drawn look covers the whole widget, so Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

// The scroll bar is made with the first board, so that start-up costs nothing here.
void SymbolOverviewView::ensureScrollBar()
{
    // The scroll bar stands for all the children made below: they are made together, once.
    if (scrollBar)
        return;
    scrollBar = new QScrollBar(Qt::Vertical, this);
    scrollBar->setFocusPolicy(Qt::NoFocus);
    scrollBar->setSingleStep(TileHeight + TileSpacing);
    // Hidden until updateScrollRange finds tiles that do not fit.
    scrollBar->hide();
    // The offset is read from the bar while painting, so each change of its value must count as a
    // new state.
    connect(scrollBar, &QScrollBar::valueChanged, this, [this] {
        ++revision;
        update();
    });

    // The heading's buttons are only 15 pixels tall: Fusion, Qt's own style and the one
    // Linux shows, leaves their captions room there, where the Windows style's wider
    // margins cut "Tipp" through its descenders.
    QStyle *headingStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    // A widget does not take ownership of the style it is given, so the view becomes the parent
    // and deletes it. create gives null for a style it does not know, and the buttons then keep
    // the default one.
    if (headingStyle)
        headingStyle->setParent(this);
    suggestButton = new QPushButton(QStringLiteral("Javaslat"), this);
    if (headingStyle)
        suggestButton->setStyle(headingStyle);
    // Focus stays on the board, where Enter confirms and Escape cancels.
    suggestButton->setFocusPolicy(Qt::NoFocus);
    suggestButton->setToolTip(QStringLiteral("Betűt javasol minden betű nélküli jelnek (F5)"));
    suggestButton->setFont(PixelFont(font(), 11, false));
    // One button both starts and stops: busy is read at the moment of the click, not when the
    // connection is made.
    connect(suggestButton, &QPushButton::clicked, this, [this] {
        if (busy)
            emit cancelRequested();
        else
            emit suggestRequested();
    });
    hintButton = new QPushButton(QStringLiteral("Tipp"), this);
    if (headingStyle)
        hintButton->setStyle(headingStyle);
    hintButton->setFocusPolicy(Qt::NoFocus);
    hintButton->setToolTip(QStringLiteral("Egyetlen betűt javasol: a legbiztosabbat (Shift+F5)"));
    hintButton->setFont(PixelFont(font(), 11, false));
    connect(hintButton, &QPushButton::clicked, this, [this] {
        if (!busy)
            emit hintRequested();
    });
    // A child made after its parent is already on screen stays hidden until it is shown
    // explicitly.
    hintButton->show();
    busyBar = new QProgressBar(this);
    busyBar->setRange(0, 0);   // no end known: the bar runs to and fro
    busyBar->setTextVisible(false);
    busyBar->hide();
    // layoutHeading tests suggestButton alone but places all three, so it may run only once the
    // hint button and the busy bar exist too.
    layoutHeading();
    suggestButton->show();
}

void SymbolOverviewView::layoutHeading()
{
    // A resize can come before the first board, when there is nothing to place yet.
    if (!suggestButton)
        return;
    const QRect inside = contentsRect();
    // Placed from the right: with inside ending at pixel 229 the button takes 174 to 225, the hint
    // button 142 to 171 and the busy bar 99 to 138.
    const QRect button(inside.right() - Margin - ButtonWidth + 1, inside.top() + 1, ButtonWidth,
                       HeadingHeight - 1);
    suggestButton->setGeometry(button);
    const QRect hint(button.left() - HintWidth - 2, button.top(), HintWidth, button.height());
    hintButton->setGeometry(hint);
    busyBar->setGeometry(hint.left() - BusyWidth - 3, hint.top() + 3, BusyWidth,
                         hint.height() - 6);
}

void SymbolOverviewView::SetBusy(bool running)
{
    // May be called before the first Show, and the lines below need the children.
    ensureScrollBar();
    busy = running;
    busyBar->setVisible(running);
    // The other button stays enabled, since it is the one that stops the run.
    hintButton->setEnabled(!running);
    suggestButton->setText(running ? QStringLiteral("Leállítás") : QStringLiteral("Javaslat"));
    ++revision;   // the heading gives the bar its room
    update();
    suggestButton->setToolTip(running ? QStringLiteral("Leállítja a javaslatot (Escape)")
                                      : QStringLiteral("Betűt javasol minden betű nélküli jelnek (F5)"));
}

void SymbolOverviewView::MarkHinted(int symbol)
{
    // The frame is drawn only while the symbol's entry is still a suggestion, so a confirmed
    // letter loses it without another call.
    hinted = symbol;
    ++revision;
    update();
}

void SymbolOverviewView::ShowCandidates(const std::vector<QString> &words, const QString &line)
{
    // Unchanged words and note leave the picture as it is, so revision is not raised and nothing
    // is repainted.
    if (words == candidates && line == note)
        return;
    candidates = words;
    note = line;
    ++revision;
    update();
}

void SymbolOverviewView::ShowDetailOf(int symbol)
{
    if (symbol == detailSymbol)
        return;
    // A symbol that is not on the board is accepted too: no tile gets the blue edge, and
    // paintDetail leaves its line blank.
    detailSymbol = symbol;
    ++revision;
    update();
}

QFont SymbolOverviewView::AlternativeFont() const
{
    // In the board's own serif face, where "l" and "I" differ as they do in the cells.
    QFont f = CellFont();
    // One pixel less than the box the letter is centred in. A pixel size does not change with the
    // screen's dots per inch, just as the box does not.
    f.setPixelSize(AlternativePixels);
    return f;
}

QRect SymbolOverviewView::CandidateArea() const
{
    const QRect inside = contentsRect();
    // The two lines end on the last row inside: with a bottom of 149 they take rows 124 to 149.
    const int height = 2 * CandidateLineHeight;
    return QRect(inside.left() + Margin, inside.bottom() - height + 1, inside.width() - 2 * Margin,
                 height);
}

QRect SymbolOverviewView::DetailRect() const
{
    // Stacked on the candidate lines: if those begin at row 124, this line takes 107 to 121, and
    // row 122 is free for the rule paintCandidates draws.
    const QRect inside = contentsRect();
    return QRect(inside.left() + Margin, CandidateArea().top() - 2 - DetailHeight,
                 inside.width() - 2 * Margin, DetailHeight);
}

QRect SymbolOverviewView::CandidateRect(int k) const
{
    // A note is shown instead of the words, so while there is one no word has a box and none can
    // be clicked.
    if (k < 0 || k >= int(candidates.size()) || !note.isEmpty())
        return QRect();
    const QRect area = CandidateArea();
    // Must be the same font as in paintCandidates, or words would be drawn and clicked at
    // different places.
    const QFontMetrics metrics(PixelFont(font(), 11, false));
    int x = area.left();
    int line = 0;
    for (int j = 0; j <= k; ++j) {
        const int w = metrics.horizontalAdvance(candidates[size_t(j)]) + 2;
        // Wraps before the right edge is passed: with the first pixel outside at 226, a word 50
        // wide at x = 180 would reach 230 and goes to the next line. The second test keeps a word
        // at the start of a line from wrapping again.
        if (x + w > area.right() + 1 && x > area.left()) {
            ++line;
            x = area.left();
        }
        // Checked for each word up to k, so the first word without room also ends the list for
        // those after it. paintCandidates and hitAt stop there.
        if (line >= 2 || w > area.width())
            return QRect();
        if (j == k)
            return QRect(x, area.top() + line * CandidateLineHeight, w, CandidateLineHeight);
        x += w + CandidateSpacing;
    }
    return QRect();
}

QRect SymbolOverviewView::AlternativeRect(int k, int a) const
{
    if (a < 0 || a > 1 || k < 0 || k >= shown.Distinct())
        return QRect();
    const board::SymbolEntry &entry = shown.Entries[size_t(k)];
    // Only the symbol on the detail line has boxes, and only for alternatives that exist. That
    // lets hitAt ask for every entry without finding boxes that are not drawn.
    if (!entry.Suggested || entry.Symbol != detailSymbol
        || entry.Hint.Alternatives[size_t(a)] == board::NoLetter)
        return QRect();
    const QRect line = DetailRect();
    return QRect(line.left() + DetailAlternativeLeft[a], line.top() + (line.height() - AlternativeHeight) / 2,
                 AlternativeWidth, AlternativeHeight);
}

// Without a scroll bar nothing can have been scrolled, so the tiles start at the top.
int SymbolOverviewView::scrollOffset() const { return scrollBar ? scrollBar->value() : 0; }

int SymbolOverviewView::scrollBarWidth() const
{
    // Asked of the style rather than of the bar, so the layout also works before the bar is made.
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void SymbolOverviewView::Show(const board::SymbolOverview &overview,
                              const std::array<QPixmap, board::SymbolCount> &symbolPictures)
{
    ensureScrollBar();
    for (int s = 0; s < board::SymbolCount; ++s) {
        // Cache keys tell whether two pixmaps share the same content without comparing pixels.
        // Only a changed picture drops its scaled copy, which smallPicture then makes again.
        if (pictures[s].cacheKey() != symbolPictures[s].cacheKey()) {
            pictures[s] = symbolPictures[s];
            smallPictures[s] = QPixmap();
        }
    }
    // Compared before shown is replaced. A different number of distinct symbols counts as a new
    // board, which clears the hint and goes back to the top; with the same number both are kept.
    const bool newBoard = overview.Distinct() != shown.Distinct();
    shown = overview;
    if (newBoard)
        hinted = -1;
    // Needs the new entries in shown, and comes before the value is reset so that the range
    // already belongs to them.
    updateScrollRange();
    if (newBoard)
        scrollBar->setValue(0);
    ++revision;
    update();
}

QRect SymbolOverviewView::HeadingRect() const
{
    const QRect inside = contentsRect();
    // The right end belongs to the button and the busy bar beside it.
    const int room =
        suggestButton ? ButtonWidth + 2 + HintWidth + 3 + (busy ? BusyWidth + 3 : 0) : 0;
    // The text gives up 87 pixels for the buttons and 130 while busy. The same rectangle is the
    // heading's click and tooltip area, so that shrinks with it.
    return QRect(inside.left() + Margin, inside.top() + 2, inside.width() - 2 * Margin - room,
                 HeadingHeight - 3);
}

// The tiles take the whole width while they fit; the scroll bar's room is kept
// only when they do not.
bool SymbolOverviewView::needsScrollBar() const
{
    // Works from contentsRect because listArea calls this method and the two would otherwise call
    // each other without end. In a width of 230, 222 pixels hold 6 columns; 25 symbols then need 5
    // rows, or 89 pixels.
    const QRect inside = contentsRect();
    const int width = qMax(0, inside.width() - 2 * Margin);
    const int height = DetailRect().top() - 1 - (inside.top() + HeadingHeight);
    const int n = qMax(1, (width + TileSpacing) / (TileWidth + TileSpacing));
    const int rows = (shown.Distinct() + n - 1) / n;
    return rows * (TileHeight + TileSpacing) - TileSpacing > height;
}

QRect SymbolOverviewView::listArea() const
{
    const QRect inside = contentsRect();
    // The narrower list may hold fewer columns and so need more rows than needsScrollBar counted;
    // columns and updateScrollRange work with the narrowed width.
    const int barWidth = needsScrollBar() ? scrollBarWidth() : 0;
    const int top = inside.top() + HeadingHeight;
    return QRect(inside.left() + Margin, top, qMax(0, inside.width() - 2 * Margin - barWidth),
                 qMax(0, DetailRect().top() - 1 - top));
}

int SymbolOverviewView::columns() const
{
    // Never less than one, since EntryRect and updateScrollRange divide by it.
    return qMax(1, (listArea().width() + TileSpacing) / (TileWidth + TileSpacing));
}

QRect SymbolOverviewView::EntryRect(int k) const
{
    if (k < 0 || k >= shown.Distinct())
        return QRect();
    const QRect area = listArea();
    const int n = columns();
    const int height = TileHeight;
    // Tiles run row by row: with 6 columns, tile 8 is in column 2 of row 1, so 70 pixels right and
    // 18 down, less the scroll offset. The rectangle may lie partly or wholly outside the list.
    return QRect(area.left() + (k % n) * (TileWidth + TileSpacing),
                 area.top() + (k / n) * (height + TileSpacing) - scrollOffset(), TileWidth,
                 height);
}

int SymbolOverviewView::EntryAt(const QPoint &point) const
{
    // Without this test a tile scrolled under the heading or the detail line could still be hit
    // there.
    if (!listArea().contains(point))
        return -1;
    for (int k = 0; k < shown.Distinct(); ++k)
        if (EntryRect(k).contains(point))
            return k;
    // The one-pixel gaps between tiles and the empty end of the last row belong to no tile.
    return -1;
}

void SymbolOverviewView::updateScrollRange()
{
    if (!scrollBar)
        return;
    const QRect area = listArea();
    // Rounded up so that a part-filled last row counts as a whole one.
    const int rows = (shown.Distinct() + columns() - 1) / columns();
    const int needed = rows * (TileHeight + TileSpacing) - TileSpacing;
    scrollBar->setSingleStep(TileHeight + TileSpacing);
    const int hidden = qMax(0, needed - area.height());
    // The range is the part that does not fit: 89 pixels of tiles in a list of 71 give 0 to 18.
    // setRange also pulls the present value into the new range, so a list that got shorter is not
    // left scrolled past its end.
    scrollBar->setRange(0, hidden);
    scrollBar->setPageStep(qMax(1, area.height()));
    const QRect inside = contentsRect();
    const int barWidth = scrollBarWidth();
    // The bar lies against the frame, outside the right margin, which remains as the gap between
    // it and the tiles.
    scrollBar->setGeometry(inside.right() - barWidth + 1, area.top(), barWidth, area.height());
    // wheelEvent goes by this visibility to tell whether there is anything to scroll.
    scrollBar->setVisible(hidden > 0);
}

void SymbolOverviewView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A new width can change the number of columns and with it the rows, so the range is worked
    // out again.
    updateScrollRange();
    layoutHeading();
}

const QPixmap &SymbolOverviewView::smallPicture(int symbol)
{
    QPixmap &small = smallPictures[size_t(symbol)];
    const QPixmap &full = pictures[size_t(symbol)];
    // Scaled on first use and kept until Show brings another picture. With no full picture the
    // null one is returned, and callers test for that. The symbol indexes both arrays unchecked,
    // so callers ask board::IsSymbol first.
    if (small.isNull() && !full.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // Scaled in device pixels, then marked with the ratio: at a ratio of 2 the box is 20 by 32
        // pixels but still counts as 10 by 16 in the layout.
        small = full.scaled(QSize(PictureWidth, PictureHeight) * ratio, Qt::KeepAspectRatio,
                            Qt::SmoothTransformation);
        small.setDevicePixelRatio(ratio);
    }
    return small;
}

void SymbolOverviewView::paintEntry(QPainter &painter, const board::SymbolEntry &entry,
                                    const QRect &tile)
{
    // Used for the ground and again for the bar at the foot. The hint's confidence is read only
    // for a suggested letter.
    const bool uncertain = entry.Suggested && entry.Hint.Confidence < solver::UncertainConfidence;
    painter.fillRect(tile, uncertain ? QColor::fromRgba(UncertainGround) : TileGround);
    painter.setPen(entry.Symbol == detailSymbol ? SelectedEdge : TileEdge);
    // The outline would fall one pixel outside the tile at the right and bottom without the
    // shrinking.
    painter.drawRect(tile.adjusted(0, 0, -1, -1));
    if (entry.Suggested && entry.Symbol == hinted) {
        // Comes after the edge and covers it, so a tile that is both detailed and hinted shows the
        // frame rather than the blue.
        painter.setPen(QPen(QColor::fromRgba(SuggestionInk), 2));
        painter.drawRect(tile.adjusted(1, 1, -1, -1));
    }

    // The picture, the letter and the count side by side.
    if (board::IsSymbol(entry.Symbol)) {
        const QPixmap &picture = smallPicture(entry.Symbol);
        if (!picture.isNull()) {
            const QSize size = picture.deviceIndependentSize().toSize();
            // Centred in its 10 pixel column: a picture 6 wide starts 1 + 2 = 3 pixels from the
            // tile's left.
            painter.drawPixmap(tile.left() + 1 + (PictureWidth - size.width()) / 2,
                               tile.top() + (tile.height() - size.height()) / 2, picture);
        }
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
    painter.drawText(letterBox, Qt::AlignCenter, QString(lettered ? entry.Letter : QChar(u'–')));
    // The count at the right end.
    const QRect countBox(letterBox.right() + 1, tile.top(), tile.right() - letterBox.right() - 1,
                         tile.height() - 1);
    // The count's box starts where the letter's ends and stops short of the tile's right edge.
    painter.setFont(PixelFont(font(), 9, false));
    painter.setPen(CountInk);
    painter.drawText(countBox, Qt::AlignRight | Qt::AlignVCenter, QString::number(entry.Count));
    // The bar stands for a suggestion's confidence, so a confirmed or missing letter has none.
    if (!entry.Suggested)
        return;
    // How sure the suggested letter is: a bar along the tile's foot.
    const QRect barRoom(tile.left() + 1, tile.bottom() - 2, tile.width() - 2, 2);
    // Bounded to 0 to 1 so that the bar stays in the tile, then rounded: 0.75 of 32 pixels is 24.
    const int filled = int(barRoom.width() * qBound(0.0f, entry.Hint.Confidence, 1.0f) + 0.5f);
    painter.fillRect(QRect(barRoom.left(), barRoom.top(), filled, barRoom.height()),
                     QColor::fromRgba(uncertain ? UnsureBar : SureBar));
}

void SymbolOverviewView::paintDetail(QPainter &painter)
{
    int k = -1;
    for (int j = 0; j < shown.Distinct(); ++j)
        if (shown.Entries[size_t(j)].Symbol == detailSymbol)
            k = j;
    // No symbol is chosen, or the chosen one is not on this board, so the line stays empty.
    if (k < 0)
        return;
    const board::SymbolEntry &entry = shown.Entries[size_t(k)];
    const QRect line = DetailRect();
    if (board::IsSymbol(entry.Symbol)) {
        const QPixmap &picture = smallPicture(entry.Symbol);
        if (!picture.isNull()) {
            const QSize size = picture.deviceIndependentSize().toSize();
            painter.drawPixmap(line.left() + (PictureWidth - size.width()) / 2,
                               line.top() + (line.height() - size.height()) / 2, picture);
        }
    }
    const QFont letters = AlternativeFont();
    const QFont figures = PixelFont(font(), 11, false);
    const bool lettered = entry.Letter != board::NoLetter;
    // The letter uses the alternatives' serif font; the figures after it switch to the widget's
    // own, so each font has to be set before its text.
    painter.setFont(letters);
    painter.setPen(entry.Suggested ? QColor::fromRgba(SuggestionInk)
                                   : (lettered ? QColor(Qt::black) : MissingInk));
    painter.drawText(QRect(line.left() + DetailLetterLeft, line.top(), 12, line.height()),
                     Qt::AlignCenter, QString(lettered ? entry.Letter : QChar(u'–')));
    painter.setFont(figures);
    painter.setPen(CountInk);
    const QRect share(line.left() + DetailShareLeft, line.top(), DetailInsteadLeft - DetailShareLeft,
                      line.height());
    // Without a suggestion the line ends with the count, whose text box is widened past the narrow
    // share column.
    if (!entry.Suggested) {
        painter.drawText(share.adjusted(0, 0, line.width() - share.width(), 0),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 helyen").arg(entry.Count));
        return;
    }
    auto percent = [](float confidence) { return QStringLiteral("%1 %").arg(qRound(confidence * 100)); };
    painter.drawText(share, Qt::AlignLeft | Qt::AlignVCenter, percent(entry.Hint.Confidence));
    painter.drawText(QRect(line.left() + DetailInsteadLeft, line.top(),
                           DetailAlternativeLeft[0] - DetailInsteadLeft, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("helyette:"));
    for (int a = 0; a < 2; ++a) {
        // Empty when there is no such alternative. The other one keeps its fixed place, where a
        // click is looked for as well.
        const QRect box = AlternativeRect(k, a);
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
                         percent(entry.Hint.AlternativeConfidence[size_t(a)]));
    }
}

void SymbolOverviewView::paintCandidates(QPainter &painter)
{
    const QRect area = CandidateArea();
    painter.setPen(TileEdge);
    painter.drawLine(area.left(), area.top() - 2, area.right(), area.top() - 2);
    const QFont words = PixelFont(font(), 11, false);
    // The note wins over the words. When both are empty, drawing the empty note leaves the area
    // blank under the rule.
    if (!note.isEmpty() || candidates.empty()) {
        painter.setFont(PixelFont(font(), 11, false));
        painter.setPen(note.isEmpty() ? MissingInk : QColor(160, 0, 0));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
        return;
    }
    painter.setFont(words);
    for (int k = 0; k < int(candidates.size()); ++k) {
        const QRect box = CandidateRect(k);
        // CandidateRect is empty for the words after this one too, so going on would draw nothing.
        if (box.isEmpty())
            break;
        painter.setPen(QColor(0, 0, 160));
        painter.drawText(box, Qt::AlignCenter, candidates[size_t(k)]);
    }
}

void SymbolOverviewView::paintEvent(QPaintEvent *event)
{
    // What the setters change enters the state through revision; the palette and the enabled flag
    // are hashed separately because they change without a call to this class's setters.
    const size_t state = qHashMulti(0, revision, palette().cacheKey(), isEnabled());
    // The contents fill the whole widget with its window colour first: with that
    // colour as the picture's ground the picture is copied, not blended.
    const QColor ground = palette().color(QPalette::Window);
    // Only an opaque window colour can serve as the ground; one with any transparency is replaced
    // by a fully transparent ground.
    look.Paint(
        *this, event->region(), state, [this](QPainter &painter) { paintContents(painter); },
        ground.alpha() == 255 ? ground : QColor(Qt::transparent));
}

void SymbolOverviewView::paintContents(QPainter &painter)
{
    // The whole widget is filled, frame included, because WA_OpaquePaintEvent makes this code
    // answerable for every pixel. The frame is drawn on top, so it has to come after.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    drawFrame(&painter);
    painter.setFont(PixelFont(font(), 11, true));
    // Letters still to be confirmed are not a finished solution yet.
    int suggested = 0;
    for (const board::SymbolEntry &entry : shown.Entries)
        suggested += entry.Suggested ? 1 : 0;
    const QString status = suggested > 0
        ? QStringLiteral("%1, %2 javasolt").arg(shown.ProgressText()).arg(suggested)
        : shown.StatusText();
    // A complete board with open suggestions stays black, since its letters may still change.
    painter.setPen(shown.Complete() && suggested == 0 ? DoneInk : QColor(Qt::black));
    const QRect heading = HeadingRect();
    // The buttons leave the line little room: a long status drops its bold, then a
    // pixel, before it is cut.
    for (const auto &[pixels, bold] : {std::pair{11, false}, std::pair{10, false}}) {
        // Tests the font set last: bold 11, then plain 11. If that is too wide as well, plain 10
        // is set and elidedText shortens the line as far as needed.
        if (painter.fontMetrics().horizontalAdvance(status) <= heading.width())
            break;
        painter.setFont(PixelFont(font(), pixels, bold));
    }
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(status, Qt::ElideRight, heading.width()));
    paintCandidates(painter);
    paintDetail(painter);

    const QRect area = listArea();
    // Set after the heading, the words and the detail line are painted, as the clip would cut them
    // off. It keeps half-scrolled tiles from running over those parts.
    painter.setClipRect(area);
    for (int k = 0; k < shown.Distinct(); ++k) {
        const QRect tile = EntryRect(k);
        // Tiles scrolled wholly out of the list are skipped, which also saves scaling their
        // pictures.
        if (tile.intersects(area))
            paintEntry(painter, shown.Entries[size_t(k)], tile);
    }
}

SymbolOverviewView::Hit SymbolOverviewView::hitAt(const QPoint &point) const
{
    // Goes through the same boxes as paintCandidates, so just the words that are drawn can be hit.
    for (int k = 0; k < int(candidates.size()); ++k) {
        const QRect box = CandidateRect(k);
        if (box.isEmpty())
            break;
        if (box.contains(point))
            return {HitKind::Candidate, k, -1};
    }
    // Boxes exist for the detailed symbol alone; for the other entries AlternativeRect is empty
    // and contains no point.
    for (int k = 0; k < shown.Distinct(); ++k)
        for (int a = 0; a < 2; ++a)
            if (AlternativeRect(k, a).contains(point))
                return {HitKind::Alternative, k, a};
    if (HeadingRect().contains(point))
        return {HitKind::Heading, -1, -1};
    const int k = EntryAt(point);
    if (k < 0)
        return {};
    // A tile is the last thing tried. Its index, like an alternative's, points into shown.Entries,
    // while a candidate's points into candidates.
    return {HitKind::Entry, k, -1};
}

void SymbolOverviewView::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button forgets an earlier left press, so a later release cannot complete
    // it.
    pressed = event->button() == Qt::LeftButton ? hitAt(event->position().toPoint()) : Hit{};
    event->accept();
}

// A click is a press and a release on the same place, as on a button.
void SymbolOverviewView::mouseReleaseEvent(QMouseEvent *event)
{
    // Looked up again at the release, so the index fits the lists as they are now.
    const Hit hit = event->button() == Qt::LeftButton ? hitAt(event->position().toPoint()) : Hit{};
    // Two misses are equal as well, which is why a hit on nothing is ruled out separately.
    const bool click = hit.Kind != HitKind::Nothing && hit == pressed;
    // Cleared before the signals go out, so one press gives at most one click, whatever the
    // receivers do.
    pressed = Hit{};
    event->accept();
    if (!click)
        return;
    // Candidates and the heading must be dealt with first: their index is not one into
    // shown.Entries, and the heading's is -1.
    if (hit.Kind == HitKind::Candidate) {
        emit candidateClicked(candidates[size_t(hit.Index)]);
        return;
    }
    if (hit.Kind == HitKind::Heading) {
        emit headingClicked();
        return;
    }
    const board::SymbolEntry &entry = shown.Entries[size_t(hit.Index)];
    // An alternative sends the letter in its box along with the symbol it would replace; a tile
    // sends the symbol and its first cell.
    if (hit.Kind == HitKind::Alternative)
        emit alternativeClicked(entry.Symbol, entry.Hint.Alternatives[size_t(hit.Alternative)]);
    else
        emit entryClicked(entry.Symbol, entry.FirstCell);
}

QString SymbolOverviewView::EntryToolTip(int k) const
{
    if (k < 0 || k >= shown.Distinct())
        return QString();
    const board::SymbolEntry &entry = shown.Entries[size_t(k)];
    // Only a suggestion has more to tell than the tile shows; for the rest the empty text makes
    // event hide the tooltip. An index of -1 from EntryAt ends up the same way above.
    if (!entry.Suggested)
        return QString();
    auto percent = [](float confidence) { return qRound(confidence * 100); };
    // The last percent sign has no digit after it, so arg leaves it standing: a confidence of 0.83
    // reads "83 %".
    QString tip = QStringLiteral("Javasolt betű: „%1”, %2 %")
                      .arg(entry.Hint.Letter)
                      .arg(percent(entry.Hint.Confidence));
    if (entry.Hint.Confidence < solver::UncertainConfidence)
        tip += QStringLiteral(" (bizonytalan)");
    for (int a = 0; a < 2; ++a)
        if (entry.Hint.Alternatives[size_t(a)] != board::NoLetter)
            tip += QStringLiteral("\nHelyette: „%1”, %2 %")
                       .arg(entry.Hint.Alternatives[size_t(a)])
                       .arg(percent(entry.Hint.AlternativeConfidence[size_t(a)]));
    return tip;
}

bool SymbolOverviewView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The heading's tip comes first; elsewhere the point is looked up as a tile, and a miss
        // gives an empty tip.
        const QString tip = HeadingRect().contains(help->pos())
            ? QStringLiteral("Kattints ide: az áttekintés nagyobban, külön ablakban, "
                             "a jelek és a magyar betűk gyakoriságával")
            : EntryToolTip(EntryAt(help->pos()));
        // Hides the tip of a tile the pointer has just left.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Marked as handled, so the base class does not go on to its own tooltip.
        return true;
    }
    return QFrame::event(event);
}

void SymbolOverviewView::wheelEvent(QWheelEvent *event)
{
    if (!scrollBar || !scrollBar->isVisible()) {
        // With nothing to scroll, the event is left for the parent widget.
        event->ignore();
        return;
    }
    // Qt reports 120 for one notch of a usual wheel: a delta of 240 is two steps, which moves the
    // list 2 * 18 = 36 pixels.
    const int steps = event->angleDelta().y() / 120;
    // Turning the wheel away from the user gives a positive delta and must lower the value, hence
    // the minus. setValue keeps the result within the range.
    scrollBar->setValue(scrollBar->value() - steps * scrollBar->singleStep());
    event->accept();
}

} // namespace ui
