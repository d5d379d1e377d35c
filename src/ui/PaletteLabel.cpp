#include "ui/PaletteLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

PaletteLabel::PaletteLabel(int code, const QString &letter, QWidget *parent)
    : QLabel(letter, parent), code(code)
{
    setAlignment(Qt::AlignCenter);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    // The drawn look covers the whole letter, its white ground included, so Qt
    // need not fill the ground first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    inUse = true;   // forces the first SetInUse to draw the frame
    SetInUse(false);
}

void PaletteLabel::SetInUse(bool used)
{
    if (used == inUse)
        return;
    inUse = used;
    if (inUse) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
}

void PaletteLabel::paintEvent(QPaintEvent *)
{
    const size_t state = qHashMulti(0, inUse, text(), palette().cacheKey(), isEnabled());
    look.Paint(*this, state, [this](QPainter &painter) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        drawFrame(&painter);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignCenter, text());
    }, palette().color(QPalette::Window));
}

void PaletteLabel::mousePressEvent(QMouseEvent *event)
{
    pressedInside = event->button() == Qt::LeftButton;
    event->accept();
}

// Like a button, a click is a press and a release over the letter.
void PaletteLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressedInside && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressedInside = false;
    event->accept();
    if (click)
        emit clicked(code);
}

} // namespace ui
