#pragma once

#include "board/WindowFit.h"

#include <QRect>

class QScreen;

namespace ui {

class Form1;

// What a window frame adds around the inner area, in device-independent pixels,
// before the window is shown and its real frame known: a title bar and borders as
// Windows and the usual Linux desktops draw them, a little generously.
constexpr int FrameAllowanceWidth = 16;
constexpr int FrameAllowanceHeight = 48;

// How the window fits into a free screen area given in device-independent pixels.
board::WindowFit FitIntoArea(const QRect &available);
board::WindowFit FitIntoScreen(const QScreen *screen);

// Gives the window its fitted size and puts it centred into the available area,
// its frame inside the area's edges.
void OpenWindowIn(Form1 &window, const board::WindowFit &fit, const QRect &available);

// Once the window is on the screen and its real frame known: a frame taller than
// the allowance would push the window past the area's edge, so the window gives
// up that much height and moves back inside.
void KeepFrameInside(Form1 &window, const QRect &available);

} // namespace ui
