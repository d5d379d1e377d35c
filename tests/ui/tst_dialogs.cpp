// The program's real boxes: wide enough for their whole title, no icon, Hungarian buttons.
#include "ui/dialogs/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Chooses which QtDialogs call openAndLook makes.
enum class Kind { Message, YesNo, Input };

// Copies of what the box showed, since the box itself is gone by the time the test compares. The
// defaults stand for a box that was never seen.
struct Seen {
    QString Title;
    int Width = 0;
    bool Icon = false;
    QStringList Buttons;
};

// Opens the box, notes what it shows once it is on the screen, and closes it.
Seen openAndLook(Kind kind, const QString &prompt, const QString &title)
{
    Seen seen;
    bool looked = false;
    // The dialog call blocks in its own event loop, so the look has to run from a timer inside
    // that loop. It captures by reference, itself included, so that it can reschedule itself.
    std::function<void()> look = [&] {
        QWidget *box = QApplication::activeModalWidget();
        // Before the box is on the screen its frame and its buttons' visibility mean nothing yet,
        // so try again in 10 ms.
        if (!box || !box->isVisible()) {
            QTimer::singleShot(10, look);
            return;
        }
        looked = true;
        seen.Title = box->windowTitle();
        seen.Width = box->frameGeometry().width();
        // The cast gives null for the input box, whose Icon then stays false.
        if (auto *message = qobject_cast<QMessageBox *>(box))
            seen.Icon = message->icon() != QMessageBox::NoIcon || !message->iconPixmap().isNull();
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
            if (button->isVisible())
                seen.Buttons << button->text();
        // Button order differs between platforms; sorted, the texts compare the same everywhere.
        seen.Buttons.sort();
        // Closing the box is what lets the blocked dialog call below return.
        QTest::keyClick(box, Qt::Key_Escape);
    };
    // Has to be queued before the dialog opens, as nothing after that call runs until the box is
    // closed.
    QTimer::singleShot(0, look);
    ui::QtDialogs dialogs;
    switch (kind) {
    case Kind::Message: dialogs.Message(prompt, title); break;
    case Kind::YesNo: dialogs.AskYesNo(prompt, title); break;
    case Kind::Input: dialogs.Input(prompt, title, QString()); break;
    }
    // This warns without failing; the empty Seen then fails the test's own comparisons.
    if (!looked)
        qWarning("the box was not seen");
    return seen;
}

} // namespace

// The "kind" column and QFETCH pass Kind through Qt's metatype system. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Kind)

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void boxFitsItsWholeTitle_data();
    void boxFitsItsWholeTitle();
};

// Expected button texts are listed in sorted order, to match Seen.
void DialogsTest::boxFitsItsWholeTitle_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");

    const QStringList ok = {QStringLiteral("OK")};
    QTest::newRow("a short message under a long title")
        << Kind::Message << QStringLiteral("Nincs betöltött feladvány.")
        << QStringLiteral("Előbb készíts vagy tölts be egy titkosírást!") << ok;
    QTest::newRow("a message without a title of its own")
        << Kind::Message << QStringLiteral("Kész.") << QString() << ok;
    QTest::newRow("a question")
        << Kind::YesNo << QStringLiteral("Felülírja?") << QStringLiteral("Feladvány mentése másik néven, felülírással")
        << QStringList{QStringLiteral("Igen"), QStringLiteral("Nem")};
    QTest::newRow("the input box")
        << Kind::Input << QStringLiteral("Név:") << QStringLiteral("Feladvány mentése a munkakönyvtárba új néven")
        << QStringList{QStringLiteral("Mégse"), QStringLiteral("OK")};
}

void DialogsTest::boxFitsItsWholeTitle()
{
    QFETCH(Kind, kind);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);

    const Seen seen = openAndLook(kind, prompt, title);
    // A box given an empty title is expected to show the program's title instead.
    const QString shown = title.isEmpty() ? ui::ProgramTitle() : title;
    QCOMPARE(seen.Title, shown);
    // The title in the title bar's font, bold, and beside it room for four buttons of
    // the bar's height: whatever the box holds, it is never narrower.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // With a title 300 pixels wide and a font height of 20, the box must be at least 300 + 4 * 20
    // = 380 wide.
    const int needed = metrics.horizontalAdvance(shown) + 4 * metrics.height();
    QVERIFY2(seen.Width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(seen.Width).arg(needed)));
    QVERIFY(seen.Width >= ui::QtDialogs::WidthForTitle(shown));
    QVERIFY(!seen.Icon);
    QCOMPARE(seen.Buttons, buttons);
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
