#pragma once

#include <QString>

namespace ui {

// The modal boxes the program shows. The window talks to the user only through
// this, so tests can answer the boxes themselves.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box with an OK button. An empty title shows the program's title.
    virtual void Message(const QString &prompt, const QString &title) = 0;
    // The button of a Yes/No box that Enter presses.
    enum class Answer { Yes, No };
    // A box with Yes and No; true for Yes. The caller picks the default button:
    // a question whose Yes throws work away has No as its default.
    virtual bool AskYesNo(const QString &prompt, const QString &title, Answer defaultAnswer) = 0;
    // A box with Yes (the default) and No; true for Yes.
    virtual bool AskYesNo(const QString &prompt, const QString &title)
    {
        return AskYesNo(prompt, title, Answer::Yes);
    }
    // A one-line input box; returns the text, or an empty text when cancelled.
    virtual QString Input(const QString &prompt, const QString &title, const QString &initial) = 0;
    // A box that picks one file to open, starting in folder and offering the files
    // filter names ("Fordulók (*.htm)"); returns its path, or an empty text when
    // cancelled. Boxes that cannot browse files answer as a cancel.
    virtual QString OpenFileName(const QString &title, const QString &folder, const QString &filter)
    {
        Q_UNUSED(title);
        Q_UNUSED(folder);
        Q_UNUSED(filter);
        return QString();
    }
};

// The program's own title, which boxes without a title of their own carry.
inline QString ProgramTitle() { return QStringLiteral("Titkosírás megfejtő"); }

} // namespace ui
