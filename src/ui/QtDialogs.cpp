/*
 * Runs the program's message, yes/no and text prompts as modal Qt boxes; each call blocks until
 * the user answers, and its box is destroyed on return.
 */
#include "ui/QtDialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// An empty title makes the box carry the program's title.
QString titleOrProgram(const QString &title) { return title.isEmpty() ? ProgramTitle() : title; }

} // namespace

void QtDialogs::Message(const QString &prompt, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, titleOrProgram(title), prompt, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

bool QtDialogs::AskYesNo(const QString &prompt, const QString &title, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::NoIcon, titleOrProgram(title), prompt,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Captions are set by hand, so they stay Hungarian whatever translation Qt has loaded.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Igen"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nem"));
    box.setDefaultButton(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Escape or closing the box counts as No, even when Yes is the default button.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::Input(const QString &prompt, const QString &title, const QString &initial)
{
    QInputDialog box(parent);
    box.setWindowTitle(titleOrProgram(title));
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(initial);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Mégse"));
    // Cancelling returns a null string, which isEmpty() cannot tell from an accepted empty field.
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}

} // namespace ui
