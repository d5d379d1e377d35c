/*
 * Opens the windows whose start-up is measured and reads the process's peak memory.
 * StartProgramWindow brings up the real form, ShapeOf takes its size and child counts, and
 * StartPlainWindow builds a bare window from such a shape. Both starters handle pending events
 * once before they return.
 */
#include "Windows.h"

#include <QCoreApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

std::unique_ptr<ui::Form1> StartProgramWindow(const QString &programFolder, ui::Dialogs &dialogs)
{
    return StartProgramWindow(programFolder, programFolder, dialogs);
}

std::unique_ptr<ui::Form1> StartProgramWindow(const QString &workFolder, const QString &programFolder,
                                              ui::Dialogs &dialogs)
{
    auto window = std::make_unique<ui::Form1>(workFolder, programFolder, dialogs);
    window->Form_Load();
    // Without a screen the window is shown uncentred.
    if (QScreen *screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        window->move(available.center() - window->rect().center());
    }
    window->show();
    QCoreApplication::processEvents();
    return window;
}

PlainShape ShapeOf(const QWidget &window)
{
    PlainShape shape;
    shape.Width = window.width();
    shape.Height = window.height();
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    shape.Children = int(children.size());
    // isHidden() reads the child's own state, so a child that is invisible only through its parent
    // is not counted.
    for (const QWidget *child : children)
        shape.Hidden += child->isHidden() ? 1 : 0;
    return shape;
}

std::unique_ptr<QWidget> StartPlainWindow(const PlainShape &shape)
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(shape.Width, shape.Height);
    constexpr int Side = 24;
    // At least one per row, or a width under 24 would make the divisions below divide by zero.
    const int perRow = qMax(1, shape.Width / Side);
    for (int k = 0; k < shape.Children; ++k) {
        auto *child = new QWidget(window.get());
        // Rows wrap at the window's height: at 100 by 60 there are four a row, and child 12 lands
        // at y = 72 % 60 = 12.
        child->setGeometry((k % perRow) * Side, (k / perRow) * Side % qMax(Side, shape.Height), Side,
                           Side);
        if (k < shape.Hidden)
            child->hide();
    }
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// Returns -1 when the status file or its VmHWM line cannot be found.
long PeakResidentKb()
{
    // The high-water mark of this process's own memory map. getrusage() would
    // also count the peak of the process that spawned it, from before exec.
    long kb = -1;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                kb = std::strtol(line + 6, nullptr, 10);
        std::fclose(status);
    }
    return kb;
}

} // namespace bench
