#include "ui/CellBoxWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

CellBoxWidget::CellBoxWidget(int index, QWidget *parent) : QWidget(parent), index(index)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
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

void CellBoxWidget::SetPrinted(const QString &text, const QColor &newInk)
{
    if (text == printed && newInk == ink)
        return;
    printed = text;
    ink = newInk;
    update();
}

void CellBoxWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!picture.isNull())
        painter.drawPixmap(0, 0, picture);
    if (!printed.isEmpty()) {
        painter.setFont(font());
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, printed);
    }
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
