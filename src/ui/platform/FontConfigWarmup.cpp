/*
 * Runs the platform's font warm-up, where there is one, beside the rest of start-up.
 */
#include "ui/platform/FontConfigWarmup.h"

#include "ui/platform/Platform.h"

namespace ui {

FontConfigWarmup::FontConfigWarmup()
{
    if (std::function<void()> warmup = platform::FontWarmup())
        thread = std::thread(std::move(warmup));
}

FontConfigWarmup::~FontConfigWarmup()
{
    // Not joinable when the platform gave no work; destroying a joinable std::thread would end the
    // program.
    if (thread.joinable())
        thread.join();
}

} // namespace ui
