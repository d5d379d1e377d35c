#include "ui/platform/FixedEdges.h"

#include "ui/platform/Platform.h"

namespace ui {

MotifHints WindowHints(Qt::WindowFlags flags, bool resizable)
{
    using namespace mwm;
    const auto type = Qt::WindowType(int(flags & Qt::WindowType_Mask));
    MotifHints hints;

    if (type != Qt::SplashScreen) {
        hints.Flags |= HintsDecorations;
        const bool customize = flags.testFlag(Qt::CustomizeWindowHint);
        // A plain window that names none of its buttons gets them all, as Qt
        // gives them.
        const Qt::WindowFlags defaultButtons = Qt::WindowSystemMenuHint
            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        if (type == Qt::Window && !customize && !(flags & defaultButtons))
            flags |= defaultButtons;
        if (!flags.testFlag(Qt::FramelessWindowHint)
            && !(customize && !flags.testFlag(Qt::WindowTitleHint))) {
            hints.Decorations |= DecorBorder | DecorTitle;
            if (resizable)
                hints.Decorations |= DecorResizeHandle;
            if (flags.testFlag(Qt::WindowSystemMenuHint))
                hints.Decorations |= DecorMenu;
            if (flags.testFlag(Qt::WindowMinimizeButtonHint)) {
                hints.Decorations |= DecorMinimize;
                hints.Functions |= FuncMinimize;
            }
            if (flags.testFlag(Qt::WindowMaximizeButtonHint)) {
                hints.Decorations |= DecorMaximize;
                hints.Functions |= FuncMaximize;
            }
            if (flags.testFlag(Qt::WindowCloseButtonHint))
                hints.Functions |= FuncClose;
        }
    }

    if (hints.Functions != 0) {
        hints.Functions |= FuncMove | (resizable ? FuncResize : 0);
        hints.Flags |= HintsFunctions;
    } else if (resizable) {
        // The manager's own choice, which includes resizing.
        hints.Functions = FuncAll;
    } else {
        // With "all" set, the other bits name what is left out.
        hints.Functions = FuncAll | FuncResize;
        hints.Flags |= HintsFunctions;
    }

    // A title bar without any button: it can still be moved.
    if (!flags.testFlag(Qt::FramelessWindowHint) && flags.testFlag(Qt::CustomizeWindowHint)
        && flags.testFlag(Qt::WindowTitleHint)
        && !(flags
             & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                | Qt::WindowCloseButtonHint))) {
        hints.Flags = HintsFunctions;
        hints.Functions = FuncMove | (resizable ? FuncResize : 0);
        hints.Decorations = 0;
    }
    return hints;
}

void KeepEdgesFixed(QWidget *window)
{
    platform::KeepEdgesFixed(window);
}

} // namespace ui
