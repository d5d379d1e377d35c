#pragma once

#include "ui/platform/Platform.h"

#include <QObject>
#include <QTimer>

#include <future>
#include <utility>

namespace ui {

// Long enough for the browser to draw what changed before the work (the busy cursor,
// the last letters given) when the work has to run on the interface thread.
constexpr int DrawBeforeWorkMs = 50;

// Starts work off the interface thread and gives its future. Where the system has no
// threads to give (a web page built for one thread) the work runs on the interface
// thread instead: from the event loop, a moment later, or at once when the future is
// waited for first. context ends that waiting from the event loop when it is deleted.
template <class Work>
auto StartInBackground(QObject *context, Work work) -> std::shared_future<decltype(work())>
{
    if (platform::HasThreads())
        return std::async(std::launch::async, std::move(work)).share();
    auto future = std::async(std::launch::deferred, std::move(work)).share();
    QTimer::singleShot(DrawBeforeWorkMs, context, [future] { future.wait(); });
    return future;
}

} // namespace ui
