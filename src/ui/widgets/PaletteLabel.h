#pragma once

#include "ui/widgets/DrawnLook.h"

#include <QLabel>

namespace ui {

// One letter of the palette. Its look is the only record of whether the letter
// is on the board: a flat white square with a thin line while it is free, a sunken
// three-dimensional panel on the grey of a pressed key while it is in use.
class PaletteLabel : public QLabel {
    Q_OBJECT
public:
    PaletteLabel(int code, const QString &letter, QWidget *parent = nullptr);

    int Code() const { return code; }
    void SetInUse(bool inUse);
    bool InUse() const { return inUse; }

    // The colours of the in-use bevel, outer line first on each side.
    static constexpr QRgb BevelShadow = 0xff606060;
    static constexpr QRgb BevelDarkShadow = 0xff000000;
    static constexpr QRgb BevelLight = 0xffffffff;
    static constexpr QRgb BevelLightInner = 0xffc0c0c0;
    // The ground of a used letter: the face of a pressed key, which sets it apart from
    // the white free ones at a glance while its black caption stays as readable.
    static constexpr QRgb UsedGround = 0xffc0c0c0;

signals:
    void clicked(int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawSunkenBevel(QPainter &painter) const;

    int code;
    bool inUse = false;
    bool pressedInside = false;
    DrawnLook look;
};

} // namespace ui
