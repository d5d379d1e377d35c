#include "files/WorkFolders.h"
#include "ui/Fonts.h"
#include "ui/Form1.h"
#include "ui/QtDialogs.h"
#include "solver/SuggestCommand.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>

namespace {

// Calls then once, after the window's first paint has finished.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget *window, std::function<void()> then)
        : QObject(window), window(window), then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Paint) {
            window->removeEventFilter(this);
            QTimer::singleShot(0, window, then);
        }
        return false;
    }

private:
    QWidget *window;
    std::function<void()> then;
};

// What the command line asks for.
struct Arguments {
    bool Version = false;
    bool Help = false;
    bool Suggest = false;
    QString SuggestFile;   // the file --suggest names, empty when none was given
    QString Folder;   // the work folder named by the user, empty when none
};

// args[0] is the program. Unknown options are left to Qt, so "-platform offscreen"
// and the like keep working.
Arguments ParseArguments(const QStringList &args)
{
    Arguments parsed;
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--version"))
            parsed.Version = true;
        else if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            parsed.Help = true;
        else if (arg == QLatin1String("--suggest")) {
            parsed.Suggest = true;
            if (i + 1 < args.size())
                parsed.SuggestFile = args[++i];
        } else if (!arg.startsWith(QLatin1Char('-')) && parsed.Folder.isEmpty())
            parsed.Folder = arg;
    }
    return parsed;
}

QStringList RawArguments(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// The --help text, one line per way of starting the program.
const char *const UsageLines[] = {
    "Használat: titkosiras [MAPPA]",
    "           titkosiras --suggest FÁJL",
    "",
    "  MAPPA          a munkamappa: itt vannak a fordulók (.htm), a mentett",
    "                 feladványok (.kod) és a megfejtések.txt",
    "  --suggest FÁJL a forduló oldalának (.htm) vagy egy mentett feladványnak (.kod)",
    "                 titkosírását fejti meg, és egy sorban kiírja a szövegét;",
    "                 a feladvány betűi maradnak, ahogy vannak (ablak nélkül fut)",
    "  --version      kiírja a program változatát",
    "  --help         ez a leírás",
};

// --suggest FILE: the key suggestion without a window. The language data lies in
// the same data folder as the pictures, portable or installed.
int RunSuggest(int argc, char *argv[], const QString &file)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (file.isEmpty()) {
        err << QStringLiteral("A --suggest után egyetlen fájl nevét kell megadni.") << '\n';
        return 2;
    }
    const files::WorkFolders folders =
        files::ChooseWorkFolders(QCoreApplication::applicationDirPath(), QString());
    return solver::RunSuggestCommand(file, folders.DataFolder, out, err);
}

} // namespace

int main(int argc, char *argv[])
{
    // These need no display, so they are answered before Qt looks for one.
    {
        const Arguments early = ParseArguments(RawArguments(argc, argv));
        if (early.Version) {
            std::printf("titkosiras %s\n", TITKOS_VERSION);
            return 0;
        }
        if (early.Help) {
            for (const char *line : UsageLines)
                std::printf("%s\n", line);
            return 0;
        }
        if (early.Suggest)
            return RunSuggest(argc, argv, early.SuggestFile);
    }

    QApplication app(argc, argv);
    // The user's data folder is named after the program, whatever the executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("titkosiras"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TITKOS_VERSION));

    // Qt's own Hungarian texts for whatever standard dialog parts we do not name ourselves.
    QTranslator qtTranslation;
    if (qtTranslation.load(QStringLiteral("qtbase_hu"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslation);
    ui::InstallFontSubstitutes();

    ui::QtDialogs dialogs;
    // Qt has taken its own options out of the arguments by now.
    const files::WorkFolders folders = files::ChooseWorkFolders(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        ParseArguments(app.arguments()).Folder);
    if (folders.Refusal != files::FolderRefusal::None)
        dialogs.Message(files::RefusalMessage(folders), ui::ProgramTitle());
    const files::PreparedWorkFolder prepared = files::PrepareWorkFolder(folders);
    if (!prepared.Message.isEmpty())
        dialogs.Message(prepared.Message, ui::ProgramTitle());

    ui::Form1 window(folders.WorkFolder, folders.DataFolder, dialogs);
    dialogs.SetParent(&window);
    window.Form_Load();

    if (QScreen *screen = window.screen()) {
        const QRect available = screen->availableGeometry();
        window.move(available.center() - window.rect().center());
    }
    // The language data and the dictionary are read in the background once the
    // window is on the screen, so the key suggestion is ready when it is asked for.
    new AfterFirstFrame(&window, [&window] { window.PrepareSuggestion(); });
    window.show();
    return app.exec();
}
