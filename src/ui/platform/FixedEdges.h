#pragma once

// A window that the user may maximise, minimise, move and close, but whose
// edges cannot be dragged. X11 window managers offer maximise only to a window
// whose minimum and maximum sizes differ, so the size bounds cannot say "fixed
// edges"; the Motif hints can: they list the functions and the decorations the
// manager should offer, and resizing may be left out of both while maximise
// stays. Qt writes its own hints, with resizing among them, for every titled
// window, so these are written over Qt's each time the window is shown.
//
// Some managers (Openbox among them) maximise only a window they may resize:
// given fixed edges they drop maximise too. The manager's list of allowed
// actions (_NET_WM_ALLOWED_ACTIONS) tells; when it lacks maximise, the window
// goes back to resizable hints, since maximise matters more than the edges.
//
// These hints are X11's. On Windows the window keeps its frame and its maximise box
// and answers a hit on its edges as a plain border (ui/platform/). On any other
// platform (offscreen, Wayland) nothing is done, and the window's own fallback,
// springing back to its size, is all there is.

#include <Qt>
#include <QtGlobal>

class QWidget;

namespace ui {

// The five 32-bit words of the _MOTIF_WM_HINTS property, in their order.
struct MotifHints {
    quint32 Flags = 0;
    quint32 Functions = 0;
    quint32 Decorations = 0;
    qint32 InputMode = 0;
    quint32 Status = 0;

    bool operator==(const MotifHints &other) const
    {
        return Flags == other.Flags && Functions == other.Functions
            && Decorations == other.Decorations && InputMode == other.InputMode
            && Status == other.Status;
    }
    bool operator!=(const MotifHints &other) const { return !(*this == other); }
};

// The bits of those words, as the Motif window manager defines them.
namespace mwm {
constexpr quint32 HintsFunctions = 1u << 0;
constexpr quint32 HintsDecorations = 1u << 1;

constexpr quint32 FuncAll = 1u << 0;
constexpr quint32 FuncResize = 1u << 1;
constexpr quint32 FuncMove = 1u << 2;
constexpr quint32 FuncMinimize = 1u << 3;
constexpr quint32 FuncMaximize = 1u << 4;
constexpr quint32 FuncClose = 1u << 5;

constexpr quint32 DecorAll = 1u << 0;
constexpr quint32 DecorBorder = 1u << 1;
constexpr quint32 DecorResizeHandle = 1u << 2;
constexpr quint32 DecorTitle = 1u << 3;
constexpr quint32 DecorMenu = 1u << 4;
constexpr quint32 DecorMinimize = 1u << 5;
constexpr quint32 DecorMaximize = 1u << 6;
} // namespace mwm

// The hints for a top-level window with these flags: the buttons and
// functions Qt offers for them; not resizable, without resizing and the
// resize handles; resizable, exactly the hints Qt itself writes.
MotifHints WindowHints(Qt::WindowFlags flags, bool resizable);

// Writes WindowHints(window's flags, false) on the window's native X11 window
// now if it has one, and again whenever it is shown (a new native window, or
// new flags, always comes with a new show); goes over to resizable hints for
// good once the window manager has left maximise out of the window's allowed
// actions. On Windows the edges are fixed by the window's hit test; elsewhere
// nothing is done.
void KeepEdgesFixed(QWidget *window);

} // namespace ui
