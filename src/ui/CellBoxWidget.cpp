#include "ui/CellBoxWidget.h"

#include "ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

// White boxes with black ink. One palette for all 400 boxes, built once.
const QPalette &boxPalette()
{
    static const QPalette palette = [] {
        QPalette p;
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        return p;
    }();
    return palette;
}

} // namespace

CellBoxWidget::CellBoxWidget(int index, QWidget *parent) : QWidget(parent), index(index)
{
    setPalette(boxPalette());
    // The box paints its own background rather than having it filled: Qt treats
    // an auto-filled box as opaque and, for every box moved, searches the boxes
    // stacked above it for overlaps, which makes a relayout of the full board
    // quadratic in its cells.
    setFocusPolicy(Qt::StrongFocus);
    hide();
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

void CellBoxWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture.isNull())
        painter.drawPixmap(0, 0, picture);
    if (!renderedText.isNull())
        painter.drawPixmap(0, 0, renderedText);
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

} // namespace ui
