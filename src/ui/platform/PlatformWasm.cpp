// A web page: WebAssembly built for one thread, in a browser tab. The page's data
// (pictures, language data, dictionary, fonts, demo rounds) is unpacked into the
// in-memory file system before the program starts, and the user's home, which holds
// the work folder, is IndexedDB's copy in memory (the page's loader mounts and fills it).
#include "ui/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <emscripten.h>

namespace {

// The in-memory files and IndexedDB are merged file by file (packaging/web/idbfs.js), so
// that a save in one tab never takes away what another tab stored. IndexedDB answers
// later, from the browser's event loop; the program waits for the answer by sleeping
// (asyncify), so that a save is stored before the program goes on. The state is 0 while
// running, 1 done, 2 failed.
EM_JS(void, titkos_start_sync, (int fromStore), {
    Module.titkosSyncState = 0;
    Module.titkosirasMerge(!!fromStore, function(error) {
        if (error)
            console.error("titkosiras: IndexedDB: " + error);
        Module.titkosSyncState = error ? 2 : 1;
    });
});
EM_JS(int, titkos_sync_state, (), { return Module.titkosSyncState; });

// The page's time of the first frame, from the start of its loading.
EM_JS(void, titkos_window_drawn, (), {
    if (typeof window !== "undefined" && window.titkosirasDrawnMs === undefined)
        window.titkosirasDrawnMs = performance.now();
});

// Where the page hands a dropped file: the window that asked for them, while it lives.
struct DropTarget {
    QPointer<QObject> Context;
    std::function<void(const QString &)> Open;
};

DropTarget &dropTarget()
{
    static DropTarget target;
    return target;
}

bool syncWithStore(bool fromStore)
{
    titkos_start_sync(fromStore ? 1 : 0);
    while (titkos_sync_state() == 0)
        emscripten_sleep(5);
    return titkos_sync_state() == 1;
}

} // namespace

// Called by the page (files.js) for a file dropped on it, once it lies at path.
extern "C" EMSCRIPTEN_KEEPALIVE void titkosiras_open_dropped(const char *path)
{
    const DropTarget &target = dropTarget();
    if (target.Context && target.Open)
        target.Open(QString::fromUtf8(path));
}

namespace ui {

// The browser has its fonts ready; the page's own come from its data.
std::function<void()> platform::FontWarmup()
{
    return {};
}

// The window is drawn into the page, which has no frame to size it by.
void platform::KeepEdgesFixed(QWidget *) {}

// A window in its normal state, with the title bar Qt draws for it in the page; the
// program places it as on the desktop.
void platform::ShowMainWindow(QWidget &window)
{
    window.showNormal();
}

// The browser scales the page; Qt's own scale factor stays as the page sets it.
bool platform::DrawsSmallerToFit()
{
    return false;
}

std::optional<QRect> platform::AvailableAreaBeforeStart()
{
    return std::nullopt;
}

bool platform::PickFileToOpen(QObject *context, const QString &filter,
                              std::function<void(const QString &)> open)
{
    QPointer<QObject> alive(context);
    QFileDialog::getOpenFileContent(filter, [alive, open](const QString &name, const QByteArray &content) {
        if (!alive || name.isEmpty())
            return;
        // By its own name, in a folder outside the work folder, from where the opening
        // copies it in as it copies a file from anywhere.
        const QDir picked(QStringLiteral("/tmp/titkosiras-picked"));
        picked.mkpath(QStringLiteral("."));
        const QString path = picked.filePath(QFileInfo(name).fileName());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return;
        file.close();
        open(path);
    });
    return true;
}

void platform::OpenDroppedFilesWith(QObject *context, std::function<void(const QString &)> open)
{
    dropTarget() = DropTarget{context, std::move(open)};
}

void platform::WindowDrawn()
{
    titkos_window_drawn();
}

void platform::AttachToParentConsole() {}

QStringList platform::CommandLineArguments(int argc, char *argv[])
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromUtf8(argv[i]);
    return words;
}

// The page's data lies in /titkosiras/share/titkosiras (the loader's --preload-file).
QString platform::ProgramFolder()
{
    return QStringLiteral("/titkosiras/bin");
}

bool platform::HasThreads()
{
    return false;
}

bool platform::KeepWrittenFiles()
{
    return syncWithStore(false);
}

void platform::TakeInKeptFiles()
{
    syncWithStore(true);
}

} // namespace ui
