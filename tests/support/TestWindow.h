#pragma once

// The window on a program folder of a test's own: the symbol pictures copied in,
// the window loaded and shown, its boxes answered by a script, and a driver for
// its commands. A widget test derives from it and opens it in init().

#include "CommandDriver.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/window/Form1.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace testsupport {

// A right click as the palette wants it: the palette opens on the press.
inline void RightPress(QWidget *w)
{
    QTest::mousePress(w, Qt::RightButton);
    QTest::mouseRelease(w, Qt::RightButton);
}

struct TestWindow {
    enum class Wait { Exposed, Active };

    // A failure is reported through Qt Test; the caller returns on
    // QTest::currentTestFailed().
    void Open(Wait wait = Wait::Exposed)
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        QVERIFY(CopySymbolPictures(folder->path()));
        dialogs = std::make_unique<ScriptedDialogs>();
        window = std::make_unique<ui::Form1>(folder->path(), *dialogs);
        window->Form_Load();
        window->show();
        // Keys need an active window; everything else only a shown one.
        if (wait == Wait::Active)
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        else
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        driver = std::make_unique<CommandDriver>(*window, *dialogs, folder->path());
    }

    // The user's way of giving a cell's symbol a letter: a right click on the cell, then
    // the palette's letter of that character code.
    void GiveLetter(int cell, int code)
    {
        RightPress(window->PictureBox[cell]);
        QTest::mouseClick(window->Label3.value(code), Qt::LeftButton);
    }

    void Close()
    {
        driver.reset();
        window.reset();
        dialogs.reset();
        folder.reset();
    }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<ui::Form1> window;
    std::unique_ptr<CommandDriver> driver;
};

} // namespace testsupport
