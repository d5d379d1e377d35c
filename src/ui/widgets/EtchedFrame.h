#pragma once

#include "ui/widgets/DrawnLook.h"

#include <QFrame>

namespace ui {

// A frame without a caption that groups controls: an etched line round an
// opaque ground. The groups lie over a full board and are repainted whenever
// cells move beneath them, so the line is kept as a picture until its look
// changes, as the palette letters and command buttons keep theirs.
class EtchedFrame : public QFrame {
public:
    explicit EtchedFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DrawnLook look;
};

} // namespace ui
