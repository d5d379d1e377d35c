/*
 * Turns a burst of directory events into one signal by way of a restarted single-shot timer.
 */
#include "ui/window/FolderWatcher.h"

#include <QFileSystemWatcher>
#include <QTimer>

namespace ui {

FolderWatcher::FolderWatcher(const QString &folder, QObject *parent)
    : QObject(parent), watcher(new QFileSystemWatcher(this)), quiet(new QTimer(this))
{
    quiet->setSingleShot(true);
    // Events at 0, 150 and 300 ms give one signal, at about 500 ms.
    quiet->setInterval(QuietMs);
    connect(quiet, &QTimer::timeout, this, &FolderWatcher::changed);
    // Every new event starts the wait again.
    connect(watcher, &QFileSystemWatcher::directoryChanged, quiet, qOverload<>(&QTimer::start));
    watcher->addPath(folder);
}

} // namespace ui
