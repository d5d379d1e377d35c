#pragma once

#include <QString>
#include <QStringList>

namespace app {

// Why the command line was refused; the offending word is in Arguments::Offending.
enum class ArgumentError {
    None,
    UnknownOption,   // a word starting with "-" that neither this program nor Qt knows
    MissingFile,     // --suggest as the last word
    ExtraArgument,   // a second folder, or a folder beside --suggest FILE
};

// What the command line asks for.
struct Arguments {
    bool Version = false;
    bool Help = false;
    bool Suggest = false;
    QString SuggestFile;   // the file --suggest names, empty when none was given
    bool Details = false;  // --details: the suggestion's confidence per symbol as well
    QString Folder;        // the work folder named by the user, empty when none
    QString Platform;      // the value of Qt's -platform option, empty when none
    ArgumentError Error = ArgumentError::None;
    QString Offending;     // the word the refusal is about
};

// args[0] is the program. Qt's own options (-platform offscreen, -style fusion,
// ...) are let through with their values for Qt to take; the first other word
// is the work folder.
Arguments ParseArguments(const QStringList &args);

// The --help text, one line per way of starting the program and per option.
QString UsageText();

// The Hungarian refusal for the word that made the command line unusable,
// followed by the usage text; empty when nothing was refused.
QString RefusalText(const Arguments &arguments);

} // namespace app
