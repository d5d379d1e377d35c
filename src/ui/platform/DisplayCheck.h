#pragma once

#include <QString>

namespace ui {

// Whether a window can be shown at all, asked before Qt is started: Qt ends the
// process with an abort when its platform finds no display, and a user who
// started the program from a terminal without one should read why instead.
// platformOption is the value of "-platform" on the command line, empty when none.
// Each platform answers in a file of its own under ui/platform/.
bool DisplayLooksAvailable(const QString &platformOption);

// The Hungarian text for stderr when no display is there.
QString NoDisplayText();

} // namespace ui
