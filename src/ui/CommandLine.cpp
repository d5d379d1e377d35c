/*
 * Reads the program's words from left to right into one Arguments record and supplies the
 * Hungarian help text. Parsing reports no errors: a word that fits no branch leaves the record as
 * it was, and acting on the flags is up to the caller.
 */
#include "ui/CommandLine.h"

namespace ui {

Arguments ParseArguments(const QStringList &args)
{
    Arguments parsed;
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--version")) {
            parsed.Version = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            parsed.Help = true;
        } else if (arg == QLatin1String("--suggest")) {
            // Set before the file is looked for, so a closing "--suggest" still counts as asked
            // for, with SuggestFile empty. With "--suggest a.kod --details" the index moves past
            // a.kod, which therefore can't become the folder as well.
            parsed.Suggest = true;
            // The next word is the file even when it looks like an option, so that
            // "--suggest --help" says that no usable file was given rather than helping.
            if (i + 1 < args.size())
                parsed.SuggestFile = args[++i];
        } else if (arg == QLatin1String("--details")) {
            parsed.Details = true;
        } else if (!arg.startsWith(QLatin1Char('-')) && parsed.Folder.isEmpty()) {
            // The emptiness test in the condition lets the first plain word win: of "A B" the
            // folder is A.
            parsed.Folder = arg;
        }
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

} // namespace ui
