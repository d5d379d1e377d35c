// The window with a work folder apart from its data folder, as an installed
// program runs: the pictures come from the data folder's Pic/, every file the
// commands read or write lies in the work folder, and the data folder is never
// written.

#include "CommandDriver.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "ui/window/Form1.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using ui::Form1;

namespace {
const QString StoreName = QStringLiteral("megfejtések.txt");

QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
} // namespace

class DataFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void picturesComeFromTheDataFolder();
    void listsShowTheWorkFolder();
    void commandsUseTheWorkFolder_data();
    void commandsUseTheWorkFolder();
    void missingStoreIsNamedInTheWorkFolder();
    void workFolderThatCannotBeWrittenOffersTheDataFolderPages();

private:
    std::unique_ptr<QTemporaryDir> root;
    QString work, data;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> window;
    std::unique_ptr<testsupport::CommandDriver> driver;
};

void DataFolderTest::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    work = root->filePath("munka");
    data = root->filePath("share/titkosiras");
    QVERIFY(QDir().mkpath(work));
    QVERIFY(testsupport::CopySymbolPictures(data));
    // A page in the data folder is not the user's: only the work folder is listed.
    QFile page(data + "/adat.htm");
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(testsupport::RoundPage({1, 2}));
    page.close();
    dialogs = std::make_unique<ScriptedDialogs>();
    window = std::make_unique<Form1>(work, data, *dialogs);
    window->Form_Load();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    driver = std::make_unique<testsupport::CommandDriver>(*window, *dialogs, work);
}

void DataFolderTest::cleanup()
{
    driver.reset();
    window.reset();
    dialogs.reset();
    root.reset();
}

// A work folder that could not be made: the round list offers the data folder's
// pages by full path, and one of them imports as a round does.
void DataFolderTest::workFolderThatCannotBeWrittenOffersTheDataFolderPages()
{
    const QString missing = root->filePath("nincs/munka");
    Form1 other(missing, data, *dialogs);
    other.Form_Load();
    QComboBox *rounds = other.Combo1[ui::FileList::Rounds];
    QCOMPARE(rounds->count(), 1);
    QCOMPARE(rounds->itemText(0), QDir::cleanPath(data + "/adat.htm"));
    rounds->setCurrentIndex(0);
    other.Command1_Click(ui::Command::Import);
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(other.Puzzle().CellCount(), 2);
    QVERIFY(!QFileInfo::exists(missing));
}

void DataFolderTest::picturesComeFromTheDataFolder()
{
    // No picture in the work folder, yet no box about missing symbols.
    QVERIFY(!QFileInfo::exists(work + "/Pic"));
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(window->WorkFolder(), QDir::cleanPath(work));
    QCOMPARE(window->DataFolder(), QDir::cleanPath(data));
    driver->ImportPage(testsupport::RoundPage({0, 31}));
    QVERIFY(driver->TakeBoxes().isEmpty());
    // A real picture's size, not the placeholder's.
    const QImage first(data + "/Pic/t0.gif");
    QVERIFY(!first.isNull());
    QCOMPARE(window->Puzzle().Box(0).Width, first.width() * 15);
}

void DataFolderTest::listsShowTheWorkFolder()
{
    driver->Write("sajat.htm", testsupport::RoundPage({3}));
    driver->Write("munka.kod", "x");
    window->RefreshFileLists();
    QCOMPARE(window->Combo1[ui::FileList::Rounds]->count(), 1);
    QCOMPARE(window->Combo1[ui::FileList::Rounds]->itemText(0), QStringLiteral("sajat.htm"));
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->count(), 1);
    QCOMPARE(window->Combo1[ui::FileList::SavedWork]->itemText(0), QStringLiteral("munka.kod"));
}

void DataFolderTest::commandsUseTheWorkFolder_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("written");   // the file the command leaves in the work folder
    QTest::newRow("save of the work") << 3 << "mentes.kod";
    QTest::newRow("solution added to the store") << 5 << StoreName;
}

void DataFolderTest::commandsUseTheWorkFolder()
{
    QFETCH(int, command);
    QFETCH(QString, written);
    const QStringList dataBefore = entries(data);
    driver->ImportPage(testsupport::RoundPage({4, 5, 4}), "lap.htm");
    driver->Solve(QStringLiteral("aba"), {0});
    dialogs->inputAnswers.enqueue(QStringLiteral("mentes.kod"));
    window->Command1_Click(command);
    for (const ScriptedDialogs::Box &box : driver->TakeBoxes())
        QVERIFY2(box.kind == ScriptedDialogs::Kind::Input, qPrintable(box.prompt));
    QVERIFY(entries(work).contains(written));
    QCOMPARE(entries(data), dataBefore);
}

void DataFolderTest::missingStoreIsNamedInTheWorkFolder()
{
    driver->ImportPage(testsupport::RoundPage({0, 1, 0}));
    driver->TakeBoxes();
    window->Command1_Click(ui::Command::Search);
    const QList<ScriptedDialogs::Box> boxes = driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].prompt.contains(QDir::toNativeSeparators(work + "/" + StoreName)),
             qPrintable(boxes[0].prompt));
    QVERIFY2(!boxes[0].prompt.contains(QDir::toNativeSeparators(data)), qPrintable(boxes[0].prompt));
}

QTEST_MAIN(DataFolderTest)
#include "tst_datafolder.moc"
