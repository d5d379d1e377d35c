#include "board/WindowFit.h"

#include "board/Puzzle.h"

#include <algorithm>
#include <cmath>

namespace board {

WindowFit FitWindow(int availableWidth, int availableHeight, int frameWidth, int frameHeight)
{
    WindowFit fit;
    // The frame keeps its size whatever the zoom, so only the inner area is zoomed.
    const int innerWidth = std::max(1, availableWidth - frameWidth);
    const int innerHeight = std::max(1, availableHeight - frameHeight);
    const double zoom = std::min({1.0, double(innerWidth) / LeastInnerWidth,
                                  double(innerHeight) / LeastInnerHeight});
    // Rounded down, so that the zoomed window's pixels never add up to more than the room.
    fit.Zoom = std::floor(zoom * 1000) / 1000;
    // At the zoom, the room the screen leaves, in design twips; never more than the design.
    const auto room = [&fit](int twips) { return int(twips / fit.Zoom); };
    fit.InnerWidth = std::min(DesignInnerWidth, std::max(LeastInnerWidth, room(innerWidth)));
    fit.InnerHeight = std::min(DesignInnerHeight, std::max(LeastInnerHeight, room(innerHeight)));
    return fit;
}

} // namespace board
