#include "ui/widgets/CellBoxWidget.h"

#include "ui/widgets/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

CellBoxWidget::CellBoxWidget(int index, const QFont &printFont, QWidget *parent)
    : QWidget(parent), index(index), printFont(printFont)
{
    // The box is drawn by the window beneath it (PaintInto), not by a painter of its
    // own: opening a painter per box made a relayout of the full board several times
    // dearer than moving the boxes. An opaque box would also make Qt search the boxes
    // stacked above it for overlaps on every move, so the box stays transparent.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void CellBoxWidget::PaintInto(QPainter &painter) const
{
    const QRect place = geometry();
    // A layer without transparency that fills the whole box hides what lies under it,
    // so only what shows is drawn: a full relayout repaints every box.
    const auto covers = [&place](const QPixmap &layer) {
        return !layer.isNull() && !layer.hasAlphaChannel()
            && layer.deviceIndependentSize().toSize() == place.size();
    };
    const bool textCovers = covers(renderedText);
    if (!textCovers && !covers(picture))
        painter.fillRect(place, Ground);
    // A layer never reaches past the box: what lies beyond it is another cell's or
    // a control's.
    const auto drawClipped = [&painter, &place](const QPixmap &layer) {
        const QSize shown = layer.deviceIndependentSize().toSize().boundedTo(place.size());
        const qreal ratio = layer.devicePixelRatio();
        painter.drawPixmap(QRectF(place.topLeft(), shown), layer,
                           QRectF(0, 0, shown.width() * ratio, shown.height() * ratio));
    };
    if (!picture.isNull() && !textCovers)
        drawClipped(picture);
    if (!renderedText.isNull())
        drawClipped(renderedText);
}

void CellBoxWidget::SetPicture(const QPixmap &newPicture)
{
    if (newPicture.cacheKey() == picture.cacheKey() && newPicture.isNull() == picture.isNull())
        return;
    picture = newPicture;
    update();
}

void CellBoxWidget::Place(const QRect &newTwips)
{
    if (newTwips == twips)
        return;
    twips = newTwips;
    setGeometry(TwipsToPixels(twips));
}

void CellBoxWidget::SetPrinted(const QString &text, const QColor &newInk, const QPixmap &rendered)
{
    if (text == printed && newInk == ink)
        return;
    printed = text;
    ink = newInk;
    renderedText = rendered;
    update();
}

static int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return CellBoxWidget::LeftButton;
    case Qt::RightButton: return CellBoxWidget::RightButton;
    case Qt::MiddleButton: return CellBoxWidget::MiddleButton;
    default: return 0;
    }
}

void CellBoxWidget::mousePressEvent(QMouseEvent *event)
{
    const int code = buttonCode(event->button());
    event->accept();
    if (code != 0)
        emit pressed(index, code);
}

void CellBoxWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClicked(index);
}

void CellBoxWidget::keyPressEvent(QKeyEvent *event)
{
    // The board answers every key itself, so none reaches the window behind it.
    event->accept();
    emit keyPressed(event->key(), event->modifiers(), event->text());
}

bool CellBoxWidget::focusNextPrevChild(bool next)
{
    if (TabOnBoard && TabOnBoard(next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

} // namespace ui
