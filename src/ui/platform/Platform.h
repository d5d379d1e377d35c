#pragma once

// What differs between the systems the program runs on. Each system has one file
// that defines all of these: PlatformLinux.cpp (X11, fontconfig), PlatformWindows.cpp,
// PlatformWasm.cpp (a web page, WebAssembly built for one thread).

#include <QString>
#include <QRect>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;

class QWidget;

namespace ui::platform {

// Work that makes the window's first text cheaper when done ahead, on a thread of its
// own, while the program connects to the display; empty where there is none.
std::function<void()> FontWarmup();

// Lets the user maximise, minimise, move and close the window but not drag its edges,
// by whatever the window system offers for that; nothing where it offers nothing
// (the offscreen platform).
void KeepEdgesFixed(QWidget *window);

// Shows the main window at the size it was made for, where the window system would
// otherwise choose: Qt on a web page shows every window full screen by default, and
// the board and controls are laid out for the window's own size.
void ShowMainWindow(QWidget &window);

// Whether the window is drawn smaller on a screen too narrow or too low for it. A
// desktop's window is; a web page is scaled to the screen by the browser (the page's
// viewport is the window's width), so the window keeps the design's scale there.
bool DrawsSmallerToFit();

// The primary screen's free area (taskbar excluded) in device-independent pixels at the
// system's scale, when the system can tell it before the application is made: Windows.
// Empty elsewhere; there the program asks Qt, and makes the application once more when
// it must draw the window smaller.
std::optional<QRect> AvailableAreaBeforeStart();

// Lets the user pick a file to open with the system's own picker, where the program's
// open box could not reach the user's files: a web page's file system is its own, so
// the browser's picker is shown, and the file picked is copied to a place of its own
// in that file system; open is then called with that path, later, unless context is
// gone by then. False where the program's open box serves (the desktop): nothing is
// shown then.
bool PickFileToOpen(QObject *context, const QString &filter, std::function<void(const QString &path)> open);

// Lets files dropped on the page be opened as a picked file is: the page copies each
// one into its file system and hands its path to open, unless context is gone. Nothing
// on the desktop, where the window system hands drops to the window itself.
void OpenDroppedFilesWith(QObject *context, std::function<void(const QString &path)> open);

// Called once the main window's first frame is drawn: a web page tells its loader (and
// whoever measures the start), which may then take away its loading text. Nothing on
// the desktop.
void WindowDrawn();

// A program without a console of its own (Windows' GUI programs) prints its --help,
// --version and --suggest answers on the console it was started from, when there is one.
// Standard output already given by the parent (a pipe, a file) is kept.
void AttachToParentConsole();

// The words the program was started with, its own name first, as the user typed them.
// Linux hands them over as bytes in the locale's encoding; Windows keeps them as wide
// characters, and its 8-bit argv holds only what the local code page can spell (an
// "ő" in a file name would not survive it).
QStringList CommandLineArguments(int argc, char *argv[]);

// The folder the program's own files are found from: the executable's folder. A web page
// has no such folder; there it is the bin/ beside the share/titkosiras/ the page's data
// is unpacked into, so the page finds its data as an installed program does.
QString ProgramFolder();

// Whether work may run on threads of its own. WebAssembly built for one thread has none:
// there the work meant for the background runs on the interface thread (Background.h).
bool HasThreads();

// Makes sure the files written just now outlive the program. The desktop's file system
// keeps them itself. On a web page the work folder lives in memory and is copied into
// the browser's IndexedDB here; this returns once the browser has stored it. False when
// it could not be stored.
bool KeepWrittenFiles();

// Takes in what another running copy of the program has kept since this one read the
// files, before a file that both add to is read again: nothing on the desktop, where all
// windows read the one file system; on a web page the other tabs' stored files.
void TakeInKeptFiles();

} // namespace ui::platform
