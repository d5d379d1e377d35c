#include "ui/window/FirstFrameExit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

// Watches the native window for its first expose. Qt paints the widgets and
// flushes the backing store while it handles that expose, so the end is queued
// behind it rather than taken from inside the filter.
class FirstExposeWatcher : public QObject {
public:
    FirstExposeWatcher(QWindow *window, std::function<void()> end)
        : QObject(window), end(std::move(end))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen && event->type() == QEvent::Expose
            && static_cast<QWindow *>(watched)->isExposed()) {
            seen = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                // A round trip to the display server: everything sent before
                // it, the frame's pixels included, has been handled there.
                QGuiApplication::sync();
                end();
            });
        }
        return false;
    }

private:
    std::function<void()> end;
    bool seen = false;
};

} // namespace

bool AfterFirstFrame(QWidget &window, std::function<void()> then)
{
    QWindow *native = window.windowHandle();
    if (!native)
        return false;
    native->installEventFilter(new FirstExposeWatcher(native, std::move(then)));
    return true;
}

bool ExitAfterFirstFrameIfAsked(QWidget &window, std::function<void()> end)
{
    if (qEnvironmentVariableIntValue("TITKOS_EXIT_AFTER_FIRST_FRAME") == 0)
        return false;
    if (!end)
        end = [] {
            std::fflush(nullptr);
            std::_Exit(0);
        };
    return AfterFirstFrame(window, std::move(end));
}

} // namespace ui
