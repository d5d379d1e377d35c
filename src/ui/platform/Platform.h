#pragma once

// What differs between the systems the program runs on. Each system has one file
// that defines all of these: PlatformLinux.cpp (X11, fontconfig), PlatformWindows.cpp.

#include <QStringList>

#include <functional>

class QWidget;

namespace ui::platform {

// Work that makes the window's first text cheaper when done ahead, on a thread of its
// own, while the program connects to the display; empty where there is none.
std::function<void()> FontWarmup();

// Lets the user maximise, minimise, move and close the window but not drag its edges,
// by whatever the window system offers for that; nothing where it offers nothing
// (the offscreen platform).
void KeepEdgesFixed(QWidget *window);

// A program without a console of its own (Windows' GUI programs) prints its --help,
// --version and --suggest answers on the console it was started from, when there is one.
// Standard output already given by the parent (a pipe, a file) is kept.
void AttachToParentConsole();

// The words the program was started with, its own name first, as the user typed them.
// Linux hands them over as bytes in the locale's encoding; Windows keeps them as wide
// characters, and its 8-bit argv holds only what the local code page can spell (an
// "ő" in a file name would not survive it).
QStringList CommandLineArguments(int argc, char *argv[]);

} // namespace ui::platform
