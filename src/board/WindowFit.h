#pragma once

namespace board {

// How the window opens on a screen: the design size where it fits, else smaller.
// Everything here is in twips of the window's design (15 to a device-independent
// pixel at a zoom of 1).
//
// The control groups form a band of fixed size along the window's bottom; the
// board above it scrolls. So the window can lose height freely down to the band
// and a few rows of board, but never width below the band's: a screen too narrow
// (or too low even for that) gets the whole design drawn smaller, by Zoom.
struct WindowFit {
    double Zoom = 1.0;    // 1 at the design size; below 1 everything is drawn smaller
    int InnerWidth = 0;   // the window's inner size in design twips (before the zoom)
    int InnerHeight = 0;
};

// The design's inner size and the least the window needs to stay usable.
constexpr int DesignInnerHeight = 9285;
// The band: from the palette's top at rest to the window's bottom edge.
constexpr int ControlBandHeight = 1095 + 1815;
// The least inner width that shows the band's groups side by side: the command
// bar and the palette (10695), the overview's least width and the exit button.
constexpr int LeastInnerWidth = 14280;
// The band and three rows of cells above it.
constexpr int LeastInnerHeight = ControlBandHeight + 3 * 640 + 100;

// available: the screen's free area (taskbar excluded) in twips; frame: what the
// window system adds around the inner area (title bar and borders) in twips.
WindowFit FitWindow(int availableWidth, int availableHeight, int frameWidth, int frameHeight);

} // namespace board
