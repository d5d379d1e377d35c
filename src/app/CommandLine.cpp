/*
 * Sorts the words of a command line into an Arguments record and supplies the Hungarian usage and
 * refusal texts. Parsing is one pass from left to right that sets flags and collects plain words;
 * checks that need the whole line, such as --details without --suggest, run after it. A fault does
 * not stop the pass: it is noted in the record, and RefusalText later turns it into a message.
 * Qt's options are recognised by name so that they and their values are taken neither for faults
 * nor for the folder.
 */
#include "app/CommandLine.h"

namespace app {

namespace {

// The options every Qt GUI program takes (QGuiApplication and QApplication), the
// X11 ones included; Qt accepts them with one dash or two.
bool isQtOptionWithValue(const QString &name)
{
    static const char *const names[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
        "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
        "style", "stylesheet", "name", "title", "visual", "im", "inputstyle",
    };
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// These options take no value, so the parser must not skip the word after them: in "-reverse work"
// the folder is work.
bool isQtFlag(const QString &name)
{
    static const char *const names[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// "-platform" and "--platform" are one option to Qt; "-platform=offscreen" is not.
QString qtOptionName(const QString &arg)
{
    // The caller has made sure of at least one dash. The bare word "--" yields an empty name,
    // which is in neither list and so is refused.
    return arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
}

} // namespace

Arguments ParseArguments(const QStringList &args)
{
    Arguments parsed;
    const auto refuse = [&parsed](ArgumentError error, const QString &word) {
        // The first fault is the one told.
        if (parsed.Error == ArgumentError::None) {
            // Kind and word are set together, so RefusalText never pairs the reason of one fault
            // with the word of another.
            parsed.Error = error;
            parsed.Offending = word;
        }
    };
    QStringList words;   // neither options nor their values
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--version")) {
            parsed.Version = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            parsed.Help = true;
        } else if (arg == QLatin1String("--suggest")) {
            parsed.Suggest = true;
            // The next word is the file even when it looks like an option, so that
            // "--suggest --help" says that no usable file was given rather than helping.
            if (i + 1 < args.size())
                parsed.SuggestFile = args[++i];
            else
                refuse(ArgumentError::MissingFile, arg);
        } else if (arg == QLatin1String("--details")) {
            parsed.Details = true;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            // A lone "-" does not get here: the size test sends it to the plain words.
            const QString name = qtOptionName(arg);
            if (isQtOptionWithValue(name)) {
                if (i + 1 < args.size()) {
                    // Steps over the value, so that it is not read as an option or a folder:
                    // "-platform --help" sets Platform to "--help" and leaves Help false. When
                    // -platform is given twice, the last value stands.
                    ++i;
                    if (name == QLatin1String("platform"))
                        parsed.Platform = args[i];
                } else {
                    refuse(ArgumentError::UnknownOption, arg);
                }
            } else if (!isQtFlag(name)) {
                refuse(ArgumentError::UnknownOption, arg);
            }
        } else {
            words << arg;
        }
    }
    // --details qualifies --suggest; the window has nothing to detail.
    if (parsed.Details && !parsed.Suggest)
        refuse(ArgumentError::UnknownOption, QStringLiteral("--details"));
    // This comes after the pass, so a fault found there is told first: for "a b --bogus" the word
    // told is --bogus, not b. With --suggest even one plain word is too many; without it the first
    // is the folder and the second is refused.
    if (!words.isEmpty()) {
        if (parsed.Suggest)
            refuse(ArgumentError::ExtraArgument, words.first());
        else
            parsed.Folder = words.first();
        if (words.size() > 1)
            refuse(ArgumentError::ExtraArgument, words[1]);
    }
    return parsed;
}

QString UsageText()
{
    return QStringLiteral(
        "Használat: titkosiras [MAPPA]\n"
        "           titkosiras --suggest FÁJL [--details]\n"
        "\n"
        "  MAPPA          a munkamappa: itt vannak a fordulók (.htm), a mentett\n"
        "                 feladványok (.kod) és a megfejtések.txt\n"
        "  --suggest FÁJL a forduló oldalának (.htm) vagy egy mentett feladványnak (.kod)\n"
        "                 titkosírását fejti meg, és egy sorban kiírja a szövegét;\n"
        "                 a feladvány betűi maradnak, ahogy vannak (ablak nélkül fut)\n"
        "  --details      a szöveg után jelenként egy sor: a jel száma, betűje, a bizonyosság\n"
        "                 (0..1) és legfeljebb két másik lehetséges betű, tabulátorral elválasztva\n"
        "  --version      kiírja a program változatát\n"
        "  --help         ez a leírás\n");
}

QString RefusalText(const Arguments &arguments)
{
    QString why;
    switch (arguments.Error) {
    case ArgumentError::None:
        return QString();
    case ArgumentError::UnknownOption:
        why = QStringLiteral("Ismeretlen kapcsoló: %1");
        break;
    case ArgumentError::MissingFile:
        why = QStringLiteral("A %1 után egyetlen fájl nevét kell megadni.");
        break;
    case ArgumentError::ExtraArgument:
        why = QStringLiteral("Fölösleges szó a parancssorban: %1");
        break;
    }
    // Only the reason has its %1 filled in; the usage text is joined on afterwards, so it is not
    // searched for place markers.
    return why.arg(arguments.Offending) + QStringLiteral("\n\n") + UsageText();
}

} // namespace app
