#pragma once

#include "ui/dialogs/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

// Answers the program's boxes from queues and records every box it was shown,
// so a test can check both what the user was told and what the program did
// with the answer. An empty queue answers No, or an empty text (a cancel).
class ScriptedDialogs : public ui::Dialogs {
public:
    enum class Kind { Message, YesNo, Input, OpenFile };
    struct Box {
        Kind kind;
        QString prompt;
        QString title;
        QString initial;   // input boxes only; the open box's starting folder
        // Yes/No boxes only: the button the caller made the default.
        ui::Dialogs::Answer defaultAnswer = ui::Dialogs::Answer::Yes;
    };

    QList<Box> shown;
    QQueue<bool> yesNoAnswers;
    QQueue<QString> inputAnswers;
    QQueue<QString> openAnswers;   // the paths the open box picks

    void Message(const QString &prompt, const QString &title) override
    {
        shown.append({Kind::Message, prompt, title, QString()});
    }
    using ui::Dialogs::AskYesNo;
    bool AskYesNo(const QString &prompt, const QString &title, Answer defaultAnswer) override
    {
        shown.append({Kind::YesNo, prompt, title, QString(), defaultAnswer});
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.dequeue();
    }
    QString Input(const QString &prompt, const QString &title, const QString &initial) override
    {
        shown.append({Kind::Input, prompt, title, initial});
        return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
    }
    QString OpenFileName(const QString &title, const QString &folder, const QString &filter) override
    {
        shown.append({Kind::OpenFile, filter, title, folder});
        return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
    }
};
