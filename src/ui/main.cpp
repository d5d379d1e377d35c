/*
 * Sets up Qt, its translation and the fonts, then loads, centres and shows the main window and
 * runs the event loop.
 */
#include "ui/FirstFrameExit.h"
#include "ui/FontConfigWarmup.h"
#include "ui/Fonts.h"
#include "ui/Form1.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

int main(int argc, char *argv[])
{
    ui::FontConfigWarmup fontConfig;
    QApplication app(argc, argv);

    // Qt's own Hungarian texts for whatever standard dialog parts we do not name ourselves.
    QTranslator qtTranslation;
    if (qtTranslation.load(QStringLiteral("qtbase_hu"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslation);
    ui::InstallFontSubstitutes();

    ui::QtDialogs dialogs;
    ui::Form1 window(QCoreApplication::applicationDirPath(), dialogs);
    // The window needs the dialogs at construction, so their parent can be set only afterwards.
    dialogs.SetParent(&window);
    window.Form_Load();

    if (QScreen *screen = window.screen()) {
        const QRect available = screen->availableGeometry();
        // With a 1920×1040 area at the origin and an 800×600 window: (959,519) − (399,299) =
        // (560,220).
        window.move(available.center() - window.rect().center());
    }
    window.show();
    ui::ExitAfterFirstFrameIfAsked(window);
    return app.exec();
}
