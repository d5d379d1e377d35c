#pragma once

#include <QRect>
#include <QWidget>
#include <QtMath>

namespace ui {

// The window's design is measured in twips. At 96 dots per inch a
// device-independent pixel is 15 twips; this is the only place where one unit
// turns into the other.
constexpr int TwipsPerPixel = 15;

inline int TwipsToPixels(int twips) { return qRound(double(twips) / TwipsPerPixel); }
inline int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// A control remembers its place in twips, so that positions computed from other
// controls' positions (the resize moves, the palette under a cell) stay exact
// instead of piling up rounding errors of the pixel geometry.
namespace detail {
constexpr const char *TwipsProperty = "titkosTwipsRect";
}

// Both edges are rounded, not the width, so that neighbouring controls that
// touch in twips also touch on screen.
inline QRect TwipsToPixels(const QRect &twips)
{
    const int x = TwipsToPixels(twips.left());
    const int y = TwipsToPixels(twips.top());
    return QRect(x, y, TwipsToPixels(twips.left() + twips.width()) - x,
                 TwipsToPixels(twips.top() + twips.height()) - y);
}

inline void SetTwipsGeometry(QWidget *w, int left, int top, int width, int height)
{
    const QRect twips(left, top, width, height);
    w->setProperty(detail::TwipsProperty, twips);
    w->setGeometry(TwipsToPixels(twips));
}

inline QRect TwipsGeometry(const QWidget *w)
{
    const QVariant v = w->property(detail::TwipsProperty);
    if (v.isValid())
        return v.toRect();
    const QRect g = w->geometry();
    return QRect(PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()),
                 PixelsToTwips(g.height()));
}

// Moves a control without changing its size.
inline void MoveTwips(QWidget *w, int left, int top)
{
    const QRect r = TwipsGeometry(w);
    SetTwipsGeometry(w, left, top, r.width(), r.height());
}

} // namespace ui
