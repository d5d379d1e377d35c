#pragma once

#include <QObject>

class QFileSystemWatcher;
class QTimer;

namespace ui {

// Tells when files appear in, vanish from or are renamed in one folder. A copy
// or an unpacked archive touches the folder many times in a row; the burst is
// told once, a moment after it has ended.
class FolderWatcher : public QObject {
    Q_OBJECT
public:
    FolderWatcher(const QString &folder, QObject *parent = nullptr);
    // How long the folder must stay quiet before the change is told.
    static constexpr int QuietMs = 200;

signals:
    void changed();

private:
    QFileSystemWatcher *watcher;
    QTimer *quiet;
};

} // namespace ui
