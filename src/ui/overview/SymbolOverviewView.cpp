/*
 * Shows the small symbol overview as a widget and turns clicks into signals, hovering into
 * tooltips and the wheel into scrolling. Positions come from placement(), which copies the current
 * state into a SymbolOverviewGeometry; painting and hit testing both ask it, so they agree. The
 * scroll bar, buttons and busy bar do not exist until Show() or SetBusy() first runs, and code
 * that can run earlier checks for that. What is painted is identified by a state hash, so a change
 * to the drawn data must raise revision as well as call update().
 */
#include "ui/overview/SymbolOverviewView.h"

#include "solver/Suggester.h"
#include "ui/overview/SuggestionLook.h"
#include "ui/widgets/Fonts.h"
#include "ui/overview/SymbolOverviewPainting.h"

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

// Kept in one place because SetBusy() puts it back when a run ends.
const QString IdleSuggestTip = QStringLiteral(
    "Javaslat: betű minden betű nélküli jelnek, zölden (F5). Az Enter a táblán mindet "
    "megerősíti, a Ctrl+Z egyben visszavonja; futás közben az Escape leállítja.");

// The alternatives are written as tall as the palette buttons' captions.
constexpr int AlternativePixels = 13;
// The picture in a tile fits this box, keeping its proportions.
constexpr int PictureWidth = 10;
constexpr int PictureHeight = 16;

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
    // The scroll bar, both buttons and the busy bar are made together, so this one pointer tells
    // whether they all exist.
    if (scrollBar)
        return;
    scrollBar = new QScrollBar(Qt::Vertical, this);
    scrollBar->setFocusPolicy(Qt::NoFocus);
    scrollBar->setSingleStep(TileHeight + TileSpacing);
    scrollBar->hide();
    // Scrolling moves the tiles but changes no other painted state, so without a new revision the
    // state hash would stay the same.
    connect(scrollBar, &QScrollBar::valueChanged, this, [this] {
        ++revision;
        update();
    });

    // The heading's buttons are only 15 pixels tall: Fusion, Qt's own style and the one
    // Linux shows, leaves their captions room there, where the Windows style's wider
    // margins cut "Tipp" through its descenders.
    QStyle *headingStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    // QWidget::setStyle() takes no ownership, so the style is made a child of the view to be
    // deleted with it. If the style cannot be created the pointer is null and the buttons keep the
    // default one.
    if (headingStyle)
        headingStyle->setParent(this);
    suggestButton = new QPushButton(QStringLiteral("Javaslat"), this);
    if (headingStyle)
        suggestButton->setStyle(headingStyle);
    // Focus stays on the board, where Enter confirms and Escape cancels.
    suggestButton->setFocusPolicy(Qt::NoFocus);
    suggestButton->setToolTip(IdleSuggestTip);
    suggestButton->setFont(PixelFont(font(), 11, false));
    // One button both starts and stops a run; busy is read at the moment of the click, so no
    // reconnecting is needed when it changes.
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
    hintButton->setToolTip(QStringLiteral(
        "Tipp: egyetlen betű a legbiztosabb még betű nélküli jelnek, zölden (Shift+F5). "
        "A Ctrl+Z visszavonja."));
    hintButton->setFont(PixelFont(font(), 11, false));
    connect(hintButton, &QPushButton::clicked, this, [this] {
        if (!busy)
            emit hintRequested();
    });
    // A child added to a widget already on screen stays hidden until it is shown explicitly.
    hintButton->show();
    busyBar = new QProgressBar(this);
    busyBar->setRange(0, 0);   // no end known: the bar runs to and fro
    busyBar->setTextVisible(false);
    busyBar->hide();
    layoutHeading();
    suggestButton->show();
}

// The result is a snapshot: after a resize, a scroll, SetBusy() or Show() it is out of date and
// must be taken again.
SymbolOverviewGeometry SymbolOverviewView::placement() const
{
    SymbolOverviewGeometry g;
    g.Inside = contentsRect();
    g.Entries = shown.Distinct();
    g.HasButtons = suggestButton != nullptr;
    g.Busy = busy;
    g.ScrollBarWidth = scrollBarWidth();
    g.ScrollOffset = scrollOffset();
    return g;
}

void SymbolOverviewView::layoutHeading()
{
    // A resize can come before the first board, when there are no buttons to place yet.
    if (!suggestButton)
        return;
    const SymbolOverviewGeometry g = placement();
    suggestButton->setGeometry(g.SuggestButton());
    hintButton->setGeometry(g.HintButton());
    busyBar->setGeometry(g.BusyBar());
}

void SymbolOverviewView::SetBusy(bool running)
{
    // A run may be announced before the first Show(), and the lines below use the child widgets
    // unchecked.
    ensureScrollBar();
    busy = running;
    // The bar's rectangle does not depend on busy, so it needs no new layout here; only the
    // painted heading text becomes narrower.
    busyBar->setVisible(running);
    hintButton->setEnabled(!running);
    suggestButton->setText(running ? QStringLiteral("Leállítás") : QStringLiteral("Javaslat"));
    ++revision;   // the heading gives the bar its room
    update();
    suggestButton->setToolTip(running ? QStringLiteral("Leállítja a javaslatot (Escape)")
                                      : IdleSuggestTip);
}

// The tile is framed only while its letter is still a suggestion, so a letter that stops being one
// loses the frame without another call. Show() resets the mark to -1, meaning none, for a new
// board.
void SymbolOverviewView::MarkHinted(int symbol)
{
    hinted = symbol;
    ++revision;
    update();
}

void SymbolOverviewView::ShowCandidates(const std::vector<QString> &words, const QString &line,
                                        bool warns)
{
    // Repeating the same words and note leaves the revision alone and costs no repaint.
    if (words == candidates && line == note && warns == noteWarns)
        return;
    candidates = words;
    note = line;
    noteWarns = warns;
    ++revision;
    update();
}

void SymbolOverviewView::ShowDetailOf(int symbol)
{
    if (symbol == detailSymbol)
        return;
    detailSymbol = symbol;
    ++revision;
    update();
}

QFont SymbolOverviewView::AlternativeFont() const
{
    // In the board's own serif face, where "l" and "I" differ as they do in the cells.
    QFont f = CellFont();
    f.setPixelSize(AlternativePixels);
    return f;
}

QRect SymbolOverviewView::CandidateArea() const { return placement().CandidateArea(); }

QRect SymbolOverviewView::DetailRect() const { return placement().DetailLine(); }

QRect SymbolOverviewView::CandidateRect(int k) const
{
    // A note is painted in place of the words, so none of them may be hit while it stands there.
    if (!note.isEmpty())
        return QRect();
    // This must be the same font as in PaintOverviewCandidates(), or the boxes clicked would drift
    // from the words drawn.
    return CandidateBox(CandidateArea(), candidates, QFontMetrics(PixelFont(font(), 11, false)), k);
}

// Only the entry on the detail line has alternatives on screen. For any other k the result is
// empty, which lets hitAt() try all entries without knowing which one is detailed.
QRect SymbolOverviewView::AlternativeRect(int k, int a) const
{
    if (a < 0 || a > 1 || k < 0 || k >= shown.Distinct())
        return QRect();
    const board::SymbolEntry &entry = shown.Entries[size_t(k)];
    if (entry.Symbol != detailSymbol || !board::ShowsAlternative(entry, a))
        return QRect();
    return placement().Alternative(a);
}

int SymbolOverviewView::scrollOffset() const { return scrollBar ? scrollBar->value() : 0; }

int SymbolOverviewView::scrollBarWidth() const
{
    // Asked of the style and not of the bar, so that it also works before the bar is made.
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void SymbolOverviewView::Show(const board::SymbolOverview &overview,
                              const std::array<QPixmap, board::SymbolCount> &symbolPictures)
{
    ensureScrollBar();
    for (int s = 0; s < board::SymbolCount; ++s) {
        // Equal cache keys mean the same pixmap contents, so the scaled copy is dropped only for
        // pictures that really changed and smallPicture() makes it again when needed.
        if (pictures[s].cacheKey() != symbolPictures[s].cacheKey()) {
            pictures[s] = symbolPictures[s];
            smallPictures[s] = QPixmap();
        }
    }
    // A different number of distinct symbols is what counts as a new board. It must be compared
    // before shown is overwritten, or the two would always be equal.
    const bool newBoard = overview.Distinct() != shown.Distinct();
    shown = overview;
    if (newBoard)
        hinted = -1;
    // Comes after shown is replaced, since the range is computed from its number of entries.
    updateScrollRange();
    if (newBoard)
        scrollBar->setValue(0);
    ++revision;
    update();
}

QRect SymbolOverviewView::HeadingRect() const { return placement().Heading(); }

QRect SymbolOverviewView::EntryRect(int k) const { return placement().Entry(k); }

int SymbolOverviewView::EntryAt(const QPoint &point) const { return placement().EntryAt(point); }

void SymbolOverviewView::updateScrollRange()
{
    if (!scrollBar)
        return;
    // setRange() below may pull the scroll value back into range, but the snapshot stays usable:
    // the hidden height, the list and the bar's place do not depend on the offset.
    const SymbolOverviewGeometry g = placement();
    scrollBar->setSingleStep(TileHeight + TileSpacing);
    const int hidden = g.HiddenHeight();
    scrollBar->setRange(0, hidden);
    scrollBar->setPageStep(qMax(1, g.ListArea().height()));
    scrollBar->setGeometry(g.ScrollBar());
    scrollBar->setVisible(hidden > 0);
}

void SymbolOverviewView::resizeEvent(QResizeEvent *event)
{
    // The width decides the number of columns, and with it the rows, so a resize changes the
    // scroll range as well as the heading.
    QFrame::resizeEvent(event);
    updateScrollRange();
    layoutHeading();
}

// Scaled on first use and kept per symbol until Show() brings another picture. The result is null
// for a number that is no symbol and for a symbol without a picture.
QPixmap SymbolOverviewView::smallPicture(int symbol)
{
    if (!board::IsSymbol(symbol))
        return QPixmap();
    QPixmap &small = smallPictures[size_t(symbol)];
    const QPixmap &full = pictures[size_t(symbol)];
    if (small.isNull() && !full.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // Scaled in device pixels and then marked with the ratio: at a ratio of 2 the 10 by 16 box
        // is filled from up to 20 by 32 pixels, yet still measures 10 by 16 in the tile.
        small = full.scaled(QSize(PictureWidth, PictureHeight) * ratio, Qt::KeepAspectRatio,
                            Qt::SmoothTransformation);
        small.setDevicePixelRatio(ratio);
    }
    return small;
}

void SymbolOverviewView::paintEvent(QPaintEvent *event)
{
    // The revision covers what the setters change; the palette and the enabled state can change
    // without them, so they enter the hash themselves.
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
    // WA_OpaquePaintEvent promises Qt that the whole widget is painted, and this fill keeps the
    // promise between the parts.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    drawFrame(&painter);
    const SymbolOverviewGeometry g = placement();
    PaintOverviewStatus(painter, shown, g.Heading(), font());
    PaintOverviewCandidates(painter, g.CandidateArea(), candidates, note, noteWarns, font());
    // Stays -1 when the detailed symbol is not on the board, and the detail line is then left
    // blank.
    int detail = -1;
    for (int k = 0; k < shown.Distinct(); ++k)
        if (shown.Entries[size_t(k)].Symbol == detailSymbol)
            detail = k;
    if (detail >= 0) {
        const board::SymbolEntry &entry = shown.Entries[size_t(detail)];
        PaintOverviewDetail(painter, entry, g.DetailLine(), smallPicture(entry.Symbol), font(),
                            AlternativeFont(), {AlternativeRect(detail, 0), AlternativeRect(detail, 1)});
    }

    const QRect area = g.ListArea();
    // Set only after the heading, detail line and candidates are drawn: it would cut those off,
    // while a half-scrolled tile needs it so as not to run over them.
    painter.setClipRect(area);
    for (int k = 0; k < shown.Distinct(); ++k) {
        const QRect tile = g.Entry(k);
        if (tile.intersects(area)) {
            const board::SymbolEntry &entry = shown.Entries[size_t(k)];
            PaintOverviewTile(painter, entry, tile, smallPicture(entry.Symbol), font(),
                              detailSymbol, hinted);
        }
    }
}

// Returns the first part holding the point, tried in the order candidates, alternatives, heading,
// tiles. Index counts in candidates for a candidate and in shown.Entries for an alternative or an
// entry, so it means nothing without Kind.
SymbolOverviewView::Hit SymbolOverviewView::hitAt(const QPoint &point) const
{
    for (int k = 0; k < int(candidates.size()); ++k) {
        const QRect box = CandidateRect(k);
        if (box.isEmpty())
            break;
        if (box.contains(point))
            return {HitKind::Candidate, k, -1};
    }
    for (int k = 0; k < shown.Distinct(); ++k)
        for (int a = 0; a < 2; ++a)
            if (AlternativeRect(k, a).contains(point))
                return {HitKind::Alternative, k, a};
    if (HeadingRect().contains(point))
        return {HitKind::Heading, -1, -1};
    const int k = EntryAt(point);
    if (k < 0)
        return {};
    return {HitKind::Entry, k, -1};
}

void SymbolOverviewView::mousePressEvent(QMouseEvent *event)
{
    // A press with another button also overwrites the remembered place, so a left click begun
    // before it no longer counts.
    pressed = event->button() == Qt::LeftButton ? hitAt(event->position().toPoint()) : Hit{};
    event->accept();
}

// A click is a press and a release on the same place, as on a button.
void SymbolOverviewView::mouseReleaseEvent(QMouseEvent *event)
{
    const Hit hit = event->button() == Qt::LeftButton ? hitAt(event->position().toPoint()) : Hit{};
    // Pressing on tile 3 and releasing on tile 4 is no click. The test for Nothing is needed
    // because two misses are equal as well.
    const bool click = hit.Kind != HitKind::Nothing && hit == pressed;
    // Forgotten whether or not it was a click, so one press leads to at most one signal.
    pressed = Hit{};
    event->accept();
    if (!click)
        return;
    if (hit.Kind == HitKind::Candidate) {
        emit candidateClicked(candidates[size_t(hit.Index)]);
        return;
    }
    if (hit.Kind == HitKind::Heading) {
        emit headingClicked();
        return;
    }
    // Only an alternative or an entry is left here. The index was found by this release in the
    // present shown, so it is in range even if Show() ran since the press.
    const board::SymbolEntry &entry = shown.Entries[size_t(hit.Index)];
    if (hit.Kind == HitKind::Alternative)
        emit alternativeClicked(entry.Symbol, entry.Hint.Alternatives[size_t(hit.Alternative)]);
    else
        emit entryClicked(entry.Symbol, entry.FirstCell);
}

// Empty for a letter that is not a suggestion and for an index out of range, including the -1 that
// EntryAt() gives between tiles.
QString SymbolOverviewView::EntryToolTip(int k) const
{
    if (k < 0 || k >= shown.Distinct())
        return QString();
    const board::SymbolEntry &entry = shown.Entries[size_t(k)];
    if (!entry.Suggested)
        return QString();
    // Rounded for display only, 0.874 to 87; the uncertain mark below is decided on the unrounded
    // value.
    auto percent = [](float confidence) { return qRound(confidence * 100); };
    QString tip = QStringLiteral("Javasolt betű: „%1”, %2 %")
                      .arg(entry.Hint.Letter)
                      .arg(percent(entry.Hint.Confidence));
    if (ShowsUncertain(entry))
        tip += QStringLiteral(" (bizonytalan)");
    for (int a = 0; a < 2; ++a)
        if (board::ShowsAlternative(entry, a))
            tip += QStringLiteral("\nHelyette: „%1”, %2 %")
                       .arg(entry.Hint.Alternatives[size_t(a)])
                       .arg(percent(entry.Hint.AlternativeConfidence[size_t(a)]));
    return tip;
}

bool SymbolOverviewView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The hit test uses the position within the widget, while showText() further down needs
        // the one on the screen.
        const QString tip = HeadingRect().contains(help->pos())
            ? QStringLiteral("Hány jelnek van már betűje, és hánynak javasolt (zöld) betűje.\n"
                             "Kattints ide: az áttekintés nagyobban, külön ablakban, "
                             "a jelek és a magyar betűk gyakoriságával.\n"
                             "Egy jelre kattintva a tábla a jel első celláját jelöli ki.")
            : EntryToolTip(EntryAt(help->pos()));
        // Moving from a tile with a tip to a place without one must take the old text away.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Reported as handled even without a text, so that the default tooltip handling does not
        // run as well.
        return true;
    }
    return QFrame::event(event);
}

void SymbolOverviewView::wheelEvent(QWheelEvent *event)
{
    // With nothing to scroll the event is left unaccepted, so a parent widget can use it.
    if (!scrollBar || !scrollBar->isVisible()) {
        event->ignore();
        return;
    }
    // A usual wheel notch is 120, so a delta of 240 gives two steps. Turning away from the user is
    // positive and must lower the value, hence the subtraction.
    const int steps = event->angleDelta().y() / 120;
    // setValue() keeps the result within the range, and its valueChanged signal brings the
    // repaint, so none is asked for here.
    scrollBar->setValue(scrollBar->value() - steps * scrollBar->singleStep());
    event->accept();
}

} // namespace ui
