#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// What the command line asks for.
struct Arguments {
    bool Version = false;
    bool Help = false;
    bool Suggest = false;
    QString SuggestFile;   // the file --suggest names, empty when none was given
    bool Details = false;  // --details: the suggestion's confidence per symbol as well
    QString Folder;        // the work folder named by the user, empty when none
};

// args[0] is the program. Unknown options are left to Qt, so "-platform offscreen"
// and the like keep working; the first other word is the work folder.
Arguments ParseArguments(const QStringList &args);

// The --help text, one line per way of starting the program and per option.
QString UsageText();

} // namespace ui
