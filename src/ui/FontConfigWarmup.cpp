/*
 * Runs FcInit on a thread of its own, which the destructor waits for.
 */
#include "ui/FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>

namespace ui {

FontConfigWarmup::FontConfigWarmup() : thread([] { FcInit(); }) {}

FontConfigWarmup::~FontConfigWarmup()
{
    if (thread.joinable())
        thread.join();
}

} // namespace ui
