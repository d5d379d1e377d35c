// X11 and Wayland: a display is there when the environment names one for the
// platform Qt is going to use. Platforms that need none (offscreen, minimal,
// vnc, eglfs, ...) are taken at their word.
#include "ui/platform/DisplayCheck.h"

#include <QtGlobal>

namespace ui {

bool DisplayLooksAvailable(const QString &platformOption)
{
    QString platform = platformOption;
    if (platform.isEmpty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // "xcb:wayland" and the like name fallbacks; the first one that has its display will do.
    const QString name = platform.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(';'), 0, 0);
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return x11 || wayland;
    if (name == QLatin1String("xcb"))
        return x11 || (platform.contains(QLatin1String("wayland")) && wayland);
    if (name.startsWith(QLatin1String("wayland")))
        return wayland || (platform.contains(QLatin1String("xcb")) && x11);
    return true;
}

} // namespace ui
