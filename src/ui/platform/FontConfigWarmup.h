#pragma once

#include <thread>

namespace ui {

// Reads fontconfig's configuration and font caches on a thread of its own while
// the program connects to the display and builds its window. The window's first
// text needs them, and reading them is the dearest single step of start-up, but
// nothing before that text does. fontconfig keeps one configuration for the
// process: whichever of this thread and the first font lookup finishes first
// installs it, so the window uses the very same fonts either way.
// The destructor waits for the thread.
class FontConfigWarmup {
public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    FontConfigWarmup(const FontConfigWarmup &) = delete;
    FontConfigWarmup &operator=(const FontConfigWarmup &) = delete;

private:
    std::thread thread;
};

} // namespace ui
