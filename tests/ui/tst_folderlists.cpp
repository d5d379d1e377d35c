// The file lists follow the work folder while the program runs: pages and work
// files that appear, vanish or are renamed, with the user's typing kept; long
// names fit the drop-down and show whole in the tooltip.
#include "TestWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// Files are written, renamed and removed in the test's work folder, and the two combo boxes of the
// window are compared with what is there. Changes on disk reach the lists through the event loop,
// so those checks poll for up to WatchBudgetMs instead of comparing at once. Where the watching
// itself is not the subject, RefreshFileLists() fills the lists directly. The last two tests
// measure text against the widths of the drop-down and the field.
constexpr int WatchBudgetMs = 5000;

// Gives the names in list order, so a comparison with it checks order, number and spelling
// together.
QStringList entriesOf(const QComboBox *combo)
{
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    return names;
}

} // namespace

// Open() is called without waiting for an active window, as none of these tests sends keys to a
// focused widget.
class FolderListsTest : public QObject, testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    void listsFollowTheFolder_data();
    void listsFollowTheFolder();
    void typingAndTheChosenNameSurviveARefresh();
    void dropDownIsAsWideAsTheLongestName();
    void aCutNameShowsWholeInTheToolTip();

private:
    QString path(const QString &name) const { return QDir(folder->path()).filePath(name); }
};

void FolderListsTest::listsFollowTheFolder_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("name");
    // The number is the index into Combo1; with just the values 0 and 1, 1 - list is the other
    // list.
    QTest::newRow("a round page") << 0 << "fordulo7.htm";
    QTest::newRow("a work file") << 1 << "munka.kod";
}

void FolderListsTest::listsFollowTheFolder()
{
    QFETCH(int, list);
    QFETCH(QString, name);
    QComboBox *combo = window->Combo1[list];
    QCOMPARE(combo->count(), 0);
    // The .kod row gets the content of a round page too, so the ending of the name alone decides
    // which list shows it.
    driver->Write(name, testsupport::RoundPage({1, 2}));
    QTRY_COMPARE_WITH_TIMEOUT(entriesOf(combo), QStringList{name}, WatchBudgetMs);
    // The other list has no such ending and stays empty.
    QCOMPARE(window->Combo1[1 - list]->count(), 0);

    // The last four characters are the ending with its dot, so fordulo7.htm becomes atnevezett.htm
    // and stays in the same list.
    const QString renamed = QStringLiteral("atnevezett") + name.right(4);
    QVERIFY(QFile::rename(path(name), path(renamed)));
    QTRY_COMPARE_WITH_TIMEOUT(entriesOf(combo), QStringList{renamed}, WatchBudgetMs);

    QVERIFY(QFile::remove(path(renamed)));
    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 0, WatchBudgetMs);
}

void FolderListsTest::typingAndTheChosenNameSurviveARefresh()
{
    driver->Write(QStringLiteral("fordulo1.htm"), testsupport::RoundPage({1}));
    driver->Write(QStringLiteral("regi.kod"), QByteArray());
    window->RefreshFileLists();
    QComboBox *rounds = window->Combo1[ui::FileList::Rounds];
    QComboBox *saved = window->Combo1[ui::FileList::SavedWork];
    // In a list sorted by name the later fordulo0.htm comes before this one, so a refresh that
    // kept only the index would end on the wrong name.
    rounds->setCurrentIndex(rounds->findText(QStringLiteral("fordulo1.htm")));
    saved->lineEdit()->setText(QStringLiteral("felig-be"));
    // setText() leaves the cursor at the end, position 8; 4 is a place that a refresh setting the
    // text again would lose.
    saved->lineEdit()->setCursorPosition(4);

    driver->Write(QStringLiteral("fordulo0.htm"), testsupport::RoundPage({1}));
    driver->Write(QStringLiteral("uj.kod"), QByteArray());
    // Both lists must have grown before the checks below, which would pass trivially on lists not
    // yet refreshed.
    QTRY_COMPARE_WITH_TIMEOUT(rounds->count(), 2, WatchBudgetMs);
    QTRY_COMPARE_WITH_TIMEOUT(saved->count(), 2, WatchBudgetMs);
    QCOMPARE(rounds->currentText(), QStringLiteral("fordulo1.htm"));
    // In an editable combo the text and the current index can differ, so both are checked.
    QCOMPARE(rounds->itemText(rounds->currentIndex()), QStringLiteral("fordulo1.htm"));
    QCOMPARE(saved->currentText(), QStringLiteral("felig-be"));
    QCOMPARE(saved->lineEdit()->cursorPosition(), 4);
}

void FolderListsTest::dropDownIsAsWideAsTheLongestName()
{
    const QString longName = QStringLiteral("fordulo9_hosszu_nev_a_vegen.htm");
    driver->Write(QStringLiteral("f1.htm"), QByteArray());
    driver->Write(longName, QByteArray());
    window->RefreshFileLists();
    QComboBox *combo = window->Combo1[ui::FileList::Rounds];
    QAbstractItemView *view = combo->view();
    // A precondition: if the name fitted the closed combo, the width checks below would prove
    // nothing.
    QVERIFY(QFontMetrics(view->font()).horizontalAdvance(longName) > combo->width());
    QVERIFY(view->minimumWidth() > QFontMetrics(view->font()).horizontalAdvance(longName));
    // Opened, the drop-down shows the whole name.
    combo->showPopup();
    QTRY_VERIFY(view->isVisible());
    // The viewport is the view without its frame and scroll bar, so this is the width really left
    // for the name.
    QVERIFY2(view->viewport()->width() >= QFontMetrics(view->font()).horizontalAdvance(longName),
             qPrintable(QStringLiteral("%1 < name").arg(view->viewport()->width())));
    combo->hidePopup();
}

void FolderListsTest::aCutNameShowsWholeInTheToolTip()
{
    QComboBox *combo = window->Combo1[ui::FileList::Rounds];
    combo->setEditText(QStringLiteral("f1.htm"));
    QCOMPARE(combo->toolTip(), QString());
    const QString longName = QStringLiteral("fordulo9_hosszu_nev_a_vegen.htm");
    combo->setEditText(longName);
    QCOMPARE(combo->toolTip(), longName);
    // This time the text changes through the line edit and not through the combo, and the tooltip
    // has to follow all the same.
    combo->lineEdit()->setText(QStringLiteral("rovid.htm"));
    QCOMPARE(combo->toolTip(), QString());
}

QTEST_MAIN(FolderListsTest)
#include "tst_folderlists.moc"
