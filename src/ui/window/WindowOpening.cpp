/*
 * Sizes and places the main window in two rounds. Before it is shown, the fit and the place rest
 * on an assumed frame; once it is on the screen, the measured frame is used to correct both. Each
 * round ends in placeInside. Sizes of the board are in twips and Qt's geometry is in pixels, so
 * values are converted wherever the two meet.
 */
#include "ui/window/WindowOpening.h"

#include "ui/window/Form1.h"
#include "ui/widgets/Twips.h"

#include <QScreen>

namespace ui {

board::WindowFit FitIntoArea(const QRect &available)
{
    board::WindowFit fit =
        board::FitWindow(PixelsToTwips(available.width()), PixelsToTwips(available.height()),
                         PixelsToTwips(FrameAllowanceWidth), PixelsToTwips(FrameAllowanceHeight));
    // A window is whole pixels high.
    fit.InnerHeight -= fit.InnerHeight % TwipsPerPixel;
    // Rounded down so that the size stays within the fit: at 15 twips a pixel, 7010 becomes 7005.
    fit.InnerWidth -= fit.InnerWidth % TwipsPerPixel;
    return fit;
}

board::WindowFit FitIntoScreen(const QScreen *screen)
{
    // With no screen to measure, an area twice the design each way and no frame stands in, which
    // leaves the design room to spare.
    if (!screen)
        return board::FitWindow(board::DesignInnerWidth * 2, board::DesignInnerHeight * 2, 0, 0);
    return FitIntoArea(screen->availableGeometry());
}

namespace {

// The window's top-left corner that centres its inner area in the available area,
// moved as little as needed to keep the frame (of the given margins) inside it.
QPoint placeInside(const QSize &inner, const QMargins &frame, const QRect &available)
{
    QPoint place = available.center() - QRect(QPoint(0, 0), inner).center();
    const int outerWidth = inner.width() + frame.left() + frame.right();
    const int outerHeight = inner.height() + frame.top() + frame.bottom();
    // The far edges are applied first and the near ones last, so a frame larger than the area
    // overhangs at the right or bottom and keeps its title bar in reach. With an area from 0 to
    // 1000 and a frame 1200 wide, x drops to -200 and then returns to 0.
    place.setX(qMin(place.x(), available.left() + available.width() - outerWidth));
    place.setY(qMin(place.y(), available.top() + available.height() - outerHeight));
    place.setX(qMax(place.x(), available.left()));
    place.setY(qMax(place.y(), available.top()));
    return place;
}

} // namespace

void OpenWindowIn(Form1 &window, const board::WindowFit &fit, const QRect &available)
{
    if (fit.InnerWidth != window.InnerWidthTwips() || fit.InnerHeight != window.InnerHeightTwips())
        window.SetNormalSize(fit.InnerWidth, fit.InnerHeight);
    // The allowance split by side: 8 pixels left, right and below, 40 above.
    window.move(placeInside(window.size(),
                            QMargins(FrameAllowanceWidth / 2, FrameAllowanceHeight - FrameAllowanceWidth / 2,
                                     FrameAllowanceWidth / 2, FrameAllowanceWidth / 2),
                            available));
}

void KeepFrameInside(Form1 &window, const QRect &available)
{
    // In these states the window has no normal place to correct.
    if (window.isMaximized() || window.isFullScreen() || window.isMinimized())
        return;
    const QRect frame = window.frameGeometry();
    if (available.contains(frame))
        return;
    const int overflow = frame.height() - available.height();
    if (overflow > 0) {
        // The floor wins over the overflow, so on a very low area the frame may still be too tall.
        const int height = qMax(board::LeastInnerHeight,
                                window.InnerHeightTwips() - PixelsToTwips(overflow));
        window.SetNormalSize(window.InnerWidthTwips(), height);
    }
    const QMargins margins(window.geometry().left() - frame.left(),
                           window.geometry().top() - frame.top(),
                           frame.right() - window.geometry().right(),
                           frame.bottom() - window.geometry().bottom());
    const QPoint inner = placeInside(window.size(), margins, available);
    // move() places the frame's corner.
    window.move(inner);
}

} // namespace ui
