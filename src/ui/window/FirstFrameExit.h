#pragma once

#include <functional>

class QWidget;

namespace ui {

// Calls then once, from the event loop, after the shown window's first expose has
// been painted and flushed and the display server has answered a round trip after
// it. Call it right after show(); false, and nothing called, when the window has no
// native window yet.
bool AfterFirstFrame(QWidget &window, std::function<void()> then);

// The start-up benchmark times the program from its start to its first frame on
// the screen. When TITKOS_EXIT_AFTER_FIRST_FRAME is set to a non-zero number,
// this ends the process as soon as the shown window's first expose has been
// painted and flushed and the display server has answered a round trip after
// it, so the frame is on the server, not just in the program's output queue.
// Without the variable it does nothing at all. Call it right after show().
//
// The process ends with _Exit(0): tearing the window down is no part of the
// time to the first frame. Tests give their own end instead. Returns whether
// it is armed.
bool ExitAfterFirstFrameIfAsked(QWidget &window, std::function<void()> end = {});

} // namespace ui
