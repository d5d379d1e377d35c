// A web page: the page itself is the display.
#include "ui/platform/DisplayCheck.h"

namespace ui {

bool DisplayLooksAvailable(const QString &)
{
    return true;
}

} // namespace ui
