#include "ui/SymbolOverviewView.h"

#include "ui/Fonts.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace ui {

namespace {

constexpr int Margin = 4;
constexpr int HeadingHeight = 16;
// The picture in a tile fits this box, keeping its proportions.
constexpr int PictureWidth = 12;
constexpr int PictureHeight = 16;

const QColor TileGround(255, 255, 255);
const QColor TileEdge(170, 170, 170);
const QColor MissingInk(150, 150, 150);
const QColor CountInk(90, 90, 90);
const QColor DoneInk(0, 110, 0);

QFont pixelFont(const QFont &base, int pixels, bool bold)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

SymbolOverviewView::SymbolOverviewView(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAutoFillBackground(true);
    // The drawn look covers the whole widget, so Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

// The scroll bar is made with the first board, so that start-up costs nothing here.
void SymbolOverviewView::ensureScrollBar()
{
    if (scrollBar)
        return;
    scrollBar = new QScrollBar(Qt::Vertical, this);
    scrollBar->setFocusPolicy(Qt::NoFocus);
    scrollBar->setSingleStep(TileHeight + TileSpacing);
    scrollBar->hide();
    connect(scrollBar, &QScrollBar::valueChanged, this, [this] {
        ++revision;
        update();
    });
}

int SymbolOverviewView::scrollOffset() const { return scrollBar ? scrollBar->value() : 0; }

int SymbolOverviewView::scrollBarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void SymbolOverviewView::Show(const board::SymbolOverview &overview,
                              const std::array<QPixmap, board::SymbolCount> &symbolPictures)
{
    ensureScrollBar();
    for (int s = 0; s < board::SymbolCount; ++s) {
        if (pictures[s].cacheKey() != symbolPictures[s].cacheKey()) {
            pictures[s] = symbolPictures[s];
            smallPictures[s] = QPixmap();
        }
    }
    const bool newBoard = overview.Distinct() != shown.Distinct();
    shown = overview;
    updateScrollRange();
    if (newBoard)
        scrollBar->setValue(0);
    ++revision;
    update();
}

QRect SymbolOverviewView::HeadingRect() const
{
    const QRect inside = contentsRect();
    return QRect(inside.left() + Margin, inside.top() + 2, inside.width() - 2 * Margin,
                 HeadingHeight - 2);
}

QRect SymbolOverviewView::listArea() const
{
    const QRect inside = contentsRect();
    const int barWidth = scrollBarWidth();
    return QRect(inside.left() + Margin, inside.top() + HeadingHeight,
                 qMax(0, inside.width() - 2 * Margin - barWidth),
                 qMax(0, inside.height() - HeadingHeight - Margin / 2));
}

int SymbolOverviewView::columns() const
{
    return qMax(1, (listArea().width() + TileSpacing) / (TileWidth + TileSpacing));
}

QRect SymbolOverviewView::EntryRect(int k) const
{
    if (k < 0 || k >= shown.Distinct())
        return QRect();
    const QRect area = listArea();
    const int n = columns();
    return QRect(area.left() + (k % n) * (TileWidth + TileSpacing),
                 area.top() + (k / n) * (TileHeight + TileSpacing) - scrollOffset(), TileWidth,
                 TileHeight);
}

int SymbolOverviewView::EntryAt(const QPoint &point) const
{
    if (!listArea().contains(point))
        return -1;
    for (int k = 0; k < shown.Distinct(); ++k)
        if (EntryRect(k).contains(point))
            return k;
    return -1;
}

void SymbolOverviewView::updateScrollRange()
{
    if (!scrollBar)
        return;
    const QRect area = listArea();
    const int rows = (shown.Distinct() + columns() - 1) / columns();
    const int needed = rows * (TileHeight + TileSpacing) - TileSpacing;
    const int hidden = qMax(0, needed - area.height());
    scrollBar->setRange(0, hidden);
    scrollBar->setPageStep(qMax(1, area.height()));
    const QRect inside = contentsRect();
    const int barWidth = scrollBarWidth();
    scrollBar->setGeometry(inside.right() - barWidth + 1, area.top(), barWidth, area.height());
    scrollBar->setVisible(hidden > 0);
}

void SymbolOverviewView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateScrollRange();
}

const QPixmap &SymbolOverviewView::smallPicture(int symbol)
{
    QPixmap &small = smallPictures[size_t(symbol)];
    const QPixmap &full = pictures[size_t(symbol)];
    if (small.isNull() && !full.isNull()) {
        const qreal ratio = devicePixelRatioF();
        small = full.scaled(QSize(PictureWidth, PictureHeight) * ratio, Qt::KeepAspectRatio,
                            Qt::SmoothTransformation);
        small.setDevicePixelRatio(ratio);
    }
    return small;
}

void SymbolOverviewView::paintEntry(QPainter &painter, const board::SymbolEntry &entry,
                                    const QRect &tile)
{
    painter.fillRect(tile, TileGround);
    painter.setPen(TileEdge);
    painter.drawRect(tile.adjusted(0, 0, -1, -1));

    if (entry.Symbol >= 0 && entry.Symbol < board::SymbolCount) {
        const QPixmap &picture = smallPicture(entry.Symbol);
        if (!picture.isNull()) {
            const QSize size = picture.deviceIndependentSize().toSize();
            painter.drawPixmap(tile.left() + 2 + (PictureWidth - size.width()) / 2,
                               tile.top() + (tile.height() - size.height()) / 2, picture);
        }
    }
    // The letter beside the picture, a grey dash while the symbol has none.
    const QRect letterBox(tile.left() + PictureWidth + 3, tile.top(), 15, tile.height());
    const bool lettered = entry.Letter != board::NoLetter;
    // In the board's own serif face, where "l" and "I" differ as they do in the cells.
    QFont letterFont = CellFont();
    letterFont.setPixelSize(16);
    painter.setFont(letterFont);
    painter.setPen(lettered ? QColor(Qt::black) : MissingInk);
    painter.drawText(letterBox, Qt::AlignCenter, QString(lettered ? entry.Letter : QChar(u'–')));
    // The count at the right end.
    const QRect countBox(letterBox.right() + 1, tile.top(), tile.right() - letterBox.right() - 3,
                         tile.height());
    painter.setFont(pixelFont(font(), 11, false));
    painter.setPen(CountInk);
    painter.drawText(countBox, Qt::AlignRight | Qt::AlignVCenter, QString::number(entry.Count));
}

void SymbolOverviewView::paintEvent(QPaintEvent *event)
{
    const size_t state = qHashMulti(0, revision, palette().cacheKey(), isEnabled());
    // The contents fill the whole widget with its window colour first: with that
    // colour as the picture's ground the picture is copied, not blended.
    const QColor ground = palette().color(QPalette::Window);
    look.Paint(
        *this, event->region(), state, [this](QPainter &painter) { paintContents(painter); },
        ground.alpha() == 255 ? ground : QColor(Qt::transparent));
}

void SymbolOverviewView::paintContents(QPainter &painter)
{
    painter.fillRect(rect(), palette().color(QPalette::Window));
    drawFrame(&painter);
    painter.setFont(pixelFont(font(), 12, true));
    painter.setPen(shown.Complete() ? DoneInk : QColor(Qt::black));
    painter.drawText(HeadingRect(), Qt::AlignLeft | Qt::AlignVCenter, shown.StatusText());

    const QRect area = listArea();
    painter.setClipRect(area);
    for (int k = 0; k < shown.Distinct(); ++k) {
        const QRect tile = EntryRect(k);
        if (tile.intersects(area))
            paintEntry(painter, shown.Entries[size_t(k)], tile);
    }
}

void SymbolOverviewView::mousePressEvent(QMouseEvent *event)
{
    pressedEntry = event->button() == Qt::LeftButton ? EntryAt(event->position().toPoint()) : -1;
    event->accept();
}

// A click is a press and a release on the same tile, as on a button.
void SymbolOverviewView::mouseReleaseEvent(QMouseEvent *event)
{
    const int k = event->button() == Qt::LeftButton ? EntryAt(event->position().toPoint()) : -1;
    const bool click = k >= 0 && k == pressedEntry;
    pressedEntry = -1;
    event->accept();
    if (click) {
        const board::SymbolEntry &entry = shown.Entries[size_t(k)];
        emit entryClicked(entry.Symbol, entry.FirstCell);
    }
}

void SymbolOverviewView::wheelEvent(QWheelEvent *event)
{
    if (!scrollBar || !scrollBar->isVisible()) {
        event->ignore();
        return;
    }
    const int steps = event->angleDelta().y() / 120;
    scrollBar->setValue(scrollBar->value() - steps * scrollBar->singleStep());
    event->accept();
}

} // namespace ui
