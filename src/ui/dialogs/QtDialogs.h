#pragma once

#include "ui/dialogs/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace ui {

// The program's boxes as Qt dialogs: no icon, the program's title where a box
// has none of its own, Hungarian button texts whatever translation is loaded, and
// wide enough that the window manager need not cut the title short.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr) : parent(parent) {}
    void SetParent(QWidget *newParent) { parent = newParent; }

    // The least width, in pixels, of a box whose whole title the window manager shows:
    // the title, the title bar's buttons and the frame.
    static int WidthForTitle(const QString &title);

    void Message(const QString &prompt, const QString &title) override;
    using Dialogs::AskYesNo;
    bool AskYesNo(const QString &prompt, const QString &title, Answer defaultAnswer) override;
    QString Input(const QString &prompt, const QString &title, const QString &initial) override;
    QString OpenFileName(const QString &title, const QString &folder, const QString &filter) override;

private:
    QPointer<QWidget> parent;
};

} // namespace ui
