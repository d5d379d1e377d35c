// F1 through the real window: the help opens beside it with the guide the
// program folder ships, names the work folder in use, and is one window however
// often F1 is pressed; a guide that is missing is named instead.

#include "TestFiles.h"
#include "TestWindow.h"
#include "ui/window/Form1.h"
#include "ui/dialogs/HelpWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBrowser>

class HelpTest : public QObject, protected testsupport::TestWindow {
    Q_OBJECT

private slots:
    void cleanup() { Close(); }

    void f1OpensTheGuide_data();
    void f1OpensTheGuide();
    void missingGuideIsNamed();

private:
    QList<ui::HelpWindow *> helpWindows() const
    {
        QList<ui::HelpWindow *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *help = qobject_cast<ui::HelpWindow *>(w); help && help->isVisible())
                found << help;
        return found;
    }
};

void HelpTest::f1OpensTheGuide_data()
{
    QTest::addColumn<QString>("where");   // where the keyboard is when F1 is pressed
    QTest::newRow("the round list, nothing shown yet") << "list";
    QTest::newRow("the board") << "board";
    QTest::newRow("the work list's text field") << "worklist";
}

void HelpTest::f1OpensTheGuide()
{
    QFETCH(QString, where);
    Open(Wait::Active);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFile::copy(QStringLiteral(TITKOS_APP_DIR "/") + ui::HelpWindow::GuideFileName(),
                        folder->filePath(ui::HelpWindow::GuideFileName())));
    if (where == "board") {
        driver->ImportPage(testsupport::RoundPage({0, 1, 0, 2}));
        QCOMPARE(window->Puzzle().CellCount(), 4);
        window->SelectCell(2);
    } else if (where == "worklist") {
        window->Combo1[ui::FileList::SavedWork]->setFocus();
    } else {
        window->Combo1[ui::FileList::Rounds]->setFocus();
    }
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->window(), window.get());

    QTest::keyClick(focused, Qt::Key_F1);
    QTRY_COMPARE(helpWindows().size(), 1);
    ui::HelpWindow *help = helpWindows().first();
    QCOMPARE(help, window->Help());
    QCOMPARE(help->windowTitle(), QStringLiteral("Súgó – Titkosírás megfejtő"));
    const QString text = help->Browser()->toPlainText();
    for (const QString &topic : {QStringLiteral("Egy forduló megfejtése"), QStringLiteral("Billentyűk"),
                                 QStringLiteral("Színek és jelek"), QStringLiteral("Javaslat és tipp"),
                                 QStringLiteral("Hová kerülnek a fájlok?")})
        QVERIFY2(text.contains(topic), qPrintable(topic));
    QVERIFY2(text.contains(QStringLiteral("A munkamappád most: ")
                           + QDir::toNativeSeparators(window->WorkFolder())),
             qPrintable(text.right(600)));
    // The help lies inside the screen and leaves the main window usable.
    QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry().topLeft()));
    QVERIFY(!help->isModal());

    // Again F1, from the main window: the same window, brought forward.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(help->isActiveWindow());
    QCOMPARE(helpWindows().size(), 1);

    // Escape closes it and nothing of the work changed.
    const int cells = window->Puzzle().CellCount();
    QTest::keyClick(help->Browser(), Qt::Key_Escape);
    QTRY_COMPARE(helpWindows().size(), 0);
    QCOMPARE(window->Puzzle().CellCount(), cells);
    QVERIFY(window->isVisible());
}

void HelpTest::missingGuideIsNamed()
{
    Open(Wait::Active);
    if (QTest::currentTestFailed())
        return;
    window->Combo1[ui::FileList::Rounds]->setFocus();
    QTest::keyClick(window->Combo1[ui::FileList::Rounds], Qt::Key_F1);
    QTRY_COMPARE(helpWindows().size(), 1);
    const QString text = helpWindows().first()->Browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("A súgó fájlja nem olvasható")), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(folder->filePath(ui::HelpWindow::GuideFileName()))),
             qPrintable(text));
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
