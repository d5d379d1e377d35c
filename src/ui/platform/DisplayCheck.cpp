/*
 * Holds the fixed Hungarian message for a start without a display, which points to --suggest and
 * --help instead.
 */
#include "ui/platform/DisplayCheck.h"

namespace ui {

QString NoDisplayText()
{
    return QStringLiteral("A program ablaka nem nyitható meg: nincs elérhető képernyő "
                          "(például nincs beállítva a DISPLAY).\n"
                          "Ablak nélkül a --suggest FÁJL használható; a többit a --help írja le.\n");
}

} // namespace ui
