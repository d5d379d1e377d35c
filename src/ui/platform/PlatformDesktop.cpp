// What the desktop systems, Linux and Windows, do alike: the window is shown as it is,
// the program reads and writes the files of the user's own file system, and the open
// box and a drop on the window reach every file, so the page's ways of bringing files in
// are not needed.
#include "ui/platform/Platform.h"

#include <QCoreApplication>
#include <QWidget>

namespace ui {

void platform::ShowMainWindow(QWidget &window)
{
    window.show();
}

void platform::WindowDrawn() {}

void platform::OpenDroppedFilesWith(QObject *, std::function<void(const QString &)>) {}

// The program's open box reaches every file of the user.
bool platform::PickFileToOpen(QObject *, const QString &, std::function<void(const QString &)>)
{
    return false;
}

QString platform::ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

bool platform::HasThreads()
{
    return true;
}

// The file system keeps what was written, for every window of the program.
bool platform::KeepWrittenFiles()
{
    return true;
}

void platform::TakeInKeptFiles() {}

} // namespace ui
