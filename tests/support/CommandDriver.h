#pragma once

// Runs the window's file commands on the program folder of a test, the way a
// user does: files put into the folder, names typed into the lists.

#include "ScriptedDialogs.h"
#include "ui/window/Form1.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

namespace testsupport {

class CommandDriver {
public:
    CommandDriver(ui::Form1 &window, ScriptedDialogs &dialogs, const QString &folder)
        : window(window), dialogs(dialogs), folder(folder)
    {
    }

    void Write(const QString &name, const QByteArray &bytes)
    {
        QFile f(folder + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // The file's bytes, or "(missing)" for a file that is not there.
    QByteArray Read(const QString &name) const
    {
        QFile f(folder + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    // Puts the page into the folder and imports it through the round list.
    void ImportPage(const QByteArray &bytes, const QString &name = QStringLiteral("lap.htm"))
    {
        Write(name, bytes);
        window.Combo1[ui::FileList::Rounds]->setEditText(name);
        window.Command1_Click(ui::Command::Import);
    }

    // Gives cell i the letter letters[i] and marks the listed cells as password cells.
    void Solve(const QString &letters, const QList<int> &marked = {})
    {
        board::Puzzle &p = window.RawPuzzleForTests();
        for (int i = 0; i < letters.size(); ++i)
            p.ShowCellLetter(i, letters[i]);
        for (int i : marked) {
            window.State().SelectedCell = i;
            window.Command2_Click(ui::PaletteButton::Password);
        }
        window.ShowBoard();
    }

    // The boxes shown since the last call.
    QList<ScriptedDialogs::Box> TakeBoxes()
    {
        QList<ScriptedDialogs::Box> boxes = dialogs.shown;
        dialogs.shown.clear();
        return boxes;
    }

private:
    ui::Form1 &window;
    ScriptedDialogs &dialogs;
    QString folder;
};

} // namespace testsupport
