// F1: the program's guide, beside the window.
#include "ui/window/Form1.h"

#include "ui/dialogs/HelpWindow.h"

#include <QDir>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace ui {

void Form1::BuildHelp()
{
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &Form1::OpenHelp);
}

void Form1::OpenHelp()
{
    if (!helpWindow) {
        helpWindow = new HelpWindow(QDir(dataFolder).filePath(HelpWindow::GuideFileName()),
                                    workFolder, this);
        // Beside the main window where the screen leaves room, else over its right part.
        QRect place(frameGeometry().topRight() + QPoint(8, 0), helpWindow->size());
        if (QScreen *shown = screen()) {
            const QRect available = shown->availableGeometry();
            place.moveRight(std::min(place.right(), available.right()));
            place.moveTop(std::max(available.top(), std::min(place.top(), available.bottom() - place.height())));
        }
        helpWindow->move(place.topLeft());
    }
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

} // namespace ui
