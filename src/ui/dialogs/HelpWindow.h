#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace ui {

// The help (F1): the guide the program folder ships as sugo.html, in a window of
// its own beside the main window, which stays usable meanwhile. The guide names
// the work folder in general; the window adds the one in use.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(const QString &guidePath, const QString &workFolder, QWidget *parent);

    // The guide's name in the program's data folder.
    static QString GuideFileName() { return QStringLiteral("sugo.html"); }

    QTextBrowser *Browser() const { return browser; }

private:
    QTextBrowser *browser = nullptr;
};

// The guide's text with the work folder in use named where it says, or a short
// Hungarian note naming the guide's path when it cannot be read.
QString HelpDocument(const QString &guidePath, const QString &workFolder);

} // namespace ui
