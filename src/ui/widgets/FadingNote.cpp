/*
 * Shows a short text over the parent widget, then fades it out: a single-shot timer holds it at
 * full strength, its timeout starts the opacity animation, and the animation's end hides the
 * label.
 */
#include "ui/widgets/FadingNote.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace ui {

FadingNote::FadingNote(QWidget *parent)
    : QLabel(parent), opacity(new QGraphicsOpacityEffect(this)),
      fade(new QPropertyAnimation(opacity, "opacity", this)), shown(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    QPalette colours = palette();
    // A pale yellow slip with dark text: a note, neither an error's red nor a control.
    colours.setColor(QPalette::Window, QColor(255, 250, 205));
    colours.setColor(QPalette::WindowText, QColor(40, 40, 40));
    setPalette(colours);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setGraphicsEffect(opacity);
    fade->setDuration(FadeMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, &QWidget::hide);
    shown->setSingleShot(true);
    shown->setInterval(ShownMs);
    connect(shown, &QTimer::timeout, fade, [this] { fade->start(); });
    hide();
}

void FadingNote::ShowNote(const QString &text)
{
    fade->stop();
    // Stopping a fade midway leaves the opacity where it had got to, so it is set back.
    opacity->setOpacity(1.0);
    setText(text);
    adjustSize();
    show();
    raise();
    // Starting a running timer restarts it, so a new note gets its full time.
    shown->start();
}

} // namespace ui
