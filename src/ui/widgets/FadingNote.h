#pragma once

#include <QLabel>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;

namespace ui {

// A short line that tells what a command did (saved, added, filled) without a box
// to close: it shows for a moment, fades out and is gone. It takes no clicks, so
// it never stands in the way of the controls around it.
class FadingNote : public QLabel {
    Q_OBJECT
public:
    explicit FadingNote(QWidget *parent);
    // Shows text at once; a note already showing gives way to it.
    void ShowNote(const QString &text);

    static constexpr int ShownMs = 2500;
    static constexpr int FadeMs = 600;

private:
    QGraphicsOpacityEffect *opacity;
    QPropertyAnimation *fade;
    QTimer *shown;
};

} // namespace ui
