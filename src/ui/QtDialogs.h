#pragma once

#include "ui/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace ui {

// The program's boxes as Qt dialogs: no icon, the program's title where a box
// has none of its own, and Hungarian button texts whatever translation is loaded.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr) : parent(parent) {}
    void SetParent(QWidget *newParent) { parent = newParent; }

    void Message(const QString &prompt, const QString &title) override;
    using Dialogs::AskYesNo;
    bool AskYesNo(const QString &prompt, const QString &title, Answer defaultAnswer) override;
    QString Input(const QString &prompt, const QString &title, const QString &initial) override;

private:
    QPointer<QWidget> parent;
};

} // namespace ui
