// Windows: every session that can start the program has a desktop to show it on.
#include "ui/platform/DisplayCheck.h"

namespace ui {

bool DisplayLooksAvailable(const QString &)
{
    return true;
}

} // namespace ui
