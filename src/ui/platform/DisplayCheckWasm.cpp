// A web page: the page itself is the display.
#include "ui/DisplayCheck.h"

namespace ui {

bool DisplayLooksAvailable(const QString &)
{
    return true;
}

} // namespace ui
