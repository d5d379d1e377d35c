#include "app/CommandLine.h"
#include "app/SuggestCommand.h"
#include "files/WorkFolders.h"
#include "ui/platform/DisplayCheck.h"
#include "ui/window/FirstFrameExit.h"
#include "ui/platform/FontConfigWarmup.h"
#include "ui/widgets/Fonts.h"
#include "ui/window/Form1.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/window/WindowOpening.h"
#include "ui/platform/Platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// --suggest FILE: the key suggestion without a window. The language data lies in
// the same data folder as the pictures, portable or installed.
int RunSuggest(int argc, char *argv[], const QString &file, bool details)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (file.isEmpty()) {
        err << QStringLiteral("A --suggest után egyetlen fájl nevét kell megadni.") << '\n';
        return 2;
    }
    const files::WorkFolders folders =
        files::ChooseWorkFolders(ui::platform::ProgramFolder(), QString());
    return app::RunSuggestCommand(file, folders.DataFolder, out, err, details);
}

void writeError(const QString &text)
{
    // UTF-8 everywhere, as the answers on standard output: Windows' local 8-bit code page
    // cannot spell every Hungarian letter, and the console reads UTF-8 while the program runs.
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// Qt ends the process with an abort when its platform cannot start after all (a
// display that is named but does not answer). While the application object is
// being made, such a fatal message ends the program the way a missing display
// does: with the Hungarian text, Qt's own reason and exit code 1.
// Other messages are written as Qt itself writes them.
void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        writeError(qFormatLogMessage(type, context, message) + QLatin1Char('\n'));
        return;
    }
    writeError(ui::NoDisplayText() + message + QLatin1Char('\n'));
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    ui::platform::AttachToParentConsole();
    // These need no display, so they are answered before Qt looks for one.
    {
        const app::Arguments early =
            app::ParseArguments(ui::platform::CommandLineArguments(argc, argv));
        if (early.Error != app::ArgumentError::None) {
            writeError(app::RefusalText(early));
            return 2;
        }
        if (early.Version) {
            std::printf("titkosiras %s\n", TITKOS_VERSION);
            return 0;
        }
        if (early.Help) {
            std::fputs(app::UsageText().toUtf8().constData(), stdout);
            return 0;
        }
        if (early.Suggest)
            return RunSuggest(argc, argv, early.SuggestFile, early.Details);
        if (!ui::DisplayLooksAvailable(early.Platform)) {
            writeError(ui::NoDisplayText());
            return 1;
        }
    }

    // The window-free forms above need no fonts: the warm-up starts only for the window.
    ui::FontConfigWarmup fontConfig;
    const QtMessageHandler qtHandler = qInstallMessageHandler(startupMessage);
    // A screen too small for the design at its scale (a laptop at 150 %, say) gets the
    // whole window drawn smaller. Qt reads its scale factor when the application is
    // made: where the system tells the screen before that, the factor is set first;
    // elsewhere the application is asked, and made once more with the factor that fits.
    const auto drawSmaller = [](double zoom) {
        const double given = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
            : 1.0;
        qputenv("QT_SCALE_FACTOR", QByteArray::number((given > 0 ? given : 1.0) * zoom, 'g', 6));
    };
    const bool mayDrawSmaller = ui::platform::DrawsSmallerToFit();
    const std::optional<QRect> earlyArea =
        mayDrawSmaller ? ui::platform::AvailableAreaBeforeStart() : std::nullopt;
    if (earlyArea) {
        const board::WindowFit fit = ui::FitIntoArea(*earlyArea);
        if (fit.Zoom < 1.0)
            drawSmaller(fit.Zoom);
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    if (mayDrawSmaller && !earlyArea) {
        const board::WindowFit fit = ui::FitIntoScreen(application->primaryScreen());
        if (fit.Zoom < 1.0) {
            application.reset();
            drawSmaller(fit.Zoom);
            application = std::make_unique<QApplication>(argc, argv);
        }
    }
    QApplication &app = *application;
    qInstallMessageHandler(qtHandler);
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
        ui::platform::ProgramFolder(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        app::ParseArguments(app.arguments()).Folder);
    if (folders.Refusal != files::FolderRefusal::None)
        dialogs.Message(files::RefusalMessage(folders), ui::ProgramTitle());
    const files::PreparedWorkFolder prepared = files::PrepareWorkFolder(folders);
    // The copies of the demo rounds are kept, as a save is.
    if (prepared.Result == files::PrepareResult::Created)
        ui::platform::KeepWrittenFiles();
    ui::AddBundledFonts(folders.DataFolder);
    // A folder that cannot be written is said at once, in one box, rather than at
    // the first failed save; it covers a folder that could not even be made.
    const QString unwritable = files::UnwritableWorkFolderMessage(folders);
    if (!unwritable.isEmpty())
        dialogs.Message(unwritable, ui::ProgramTitle());
    else if (!prepared.Message.isEmpty())
        dialogs.Message(prepared.Message, ui::ProgramTitle());

    ui::Form1 window(folders.WorkFolder, folders.DataFolder, dialogs);
    dialogs.SetParent(&window);
    window.Form_Load();

    const QRect available = window.screen() ? window.screen()->availableGeometry() : QRect();
    if (!available.isEmpty())
        ui::OpenWindowIn(window, ui::FitIntoScreen(window.screen()), available);
    ui::platform::ShowMainWindow(window);
    if (!available.isEmpty())
        ui::AfterFirstFrame(window, [&window, available] { ui::KeepFrameInside(window, available); });
    // The language data and the dictionary are read in the background once the
    // window is on the screen, so the key suggestion is ready when it is asked for.
    if (!ui::ExitAfterFirstFrameIfAsked(window))
        ui::AfterFirstFrame(window, [&window] {
            ui::platform::WindowDrawn();
            window.PrepareSuggestion();
        });
    return app.exec();
}
