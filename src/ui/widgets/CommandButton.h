#pragma once

#include "ui/widgets/DrawnLook.h"

#include <QPushButton>

class QStyleOptionButton;

namespace ui {

// A push button whose caption wraps onto further lines when it is wider than
// the button, as the window's long captions need at their designed sizes.
// Enter presses a focused button as Space does.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawButton(QPainter &painter, QStyleOptionButton &option) const;

    DrawnLook look;
};

} // namespace ui
