#include "ui/widgets/PaletteLabel.h"

#include <QMouseEvent>
#include <QPaintEvent>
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

void PaletteLabel::paintEvent(QPaintEvent *event)
{
    const size_t state = qHashMulti(0, inUse, text(), palette().cacheKey(), isEnabled());
    const QColor ground = inUse ? QColor::fromRgb(UsedGround) : palette().color(QPalette::Window);
    look.Paint(*this, event->region(), state, [this, ground](QPainter &painter) {
        painter.fillRect(rect(), ground);
        if (inUse)
            drawSunkenBevel(painter);
        else
            drawFrame(&painter);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignCenter, text());
    }, ground);
}

// The style's sunken panel is a faint grey line on most desktops; a used letter
// has to stand out from the framed free ones at a glance, so the bevel is drawn
// here as the classic two-pixel one: two dark lines along the top and left, two
// light ones along the bottom and right, on the grey ground of a pressed key (the
// inner light line is that grey, as on the classic bevel).
void PaletteLabel::drawSunkenBevel(QPainter &painter) const
{
    const QRect r = rect();
    auto line = [&](const QColor &colour, int inset, bool topLeft) {
        painter.setPen(colour);
        const int l = r.left() + inset, t = r.top() + inset;
        const int rr = r.right() - inset, b = r.bottom() - inset;
        if (topLeft) {
            painter.drawLine(l, t, rr, t);
            painter.drawLine(l, t, l, b);
        } else {
            painter.drawLine(l, b, rr, b);
            painter.drawLine(rr, t, rr, b);
        }
    };
    // Light first, so the dark lines own the two corners where they meet.
    line(BevelLight, 0, false);
    line(BevelLightInner, 1, false);
    line(BevelShadow, 0, true);
    line(BevelDarkShadow, 1, true);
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
