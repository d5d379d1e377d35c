// The one loader of the language data: what it reads from the program's folder and the
// store, and what it tells when a part cannot be read.
#include "solver/LanguageData.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestLanguageData : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheFolderHolds_data();
    void readsWhatTheFolderHolds();
    void storeWordsComeFromTheStore();
};

namespace {

const QString shipped = QStringLiteral(TITKOS_SOURCE_DIR "/app");

bool copyShipped(const QDir &to, const QString &name)
{
    return to.mkpath(QFileInfo(to.filePath(name)).path())
           && QFile::copy(QDir(shipped).filePath(name), to.filePath(name));
}

} // namespace

void TestLanguageData::readsWhatTheFolderHolds_data()
{
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<bool>("withWords");
    QTest::newRow("both files") << true << true;
    QTest::newRow("no model") << false << true;
    QTest::newRow("no word list") << true << false;
    QTest::newRow("an empty folder") << false << false;
}

void TestLanguageData::readsWhatTheFolderHolds()
{
    QFETCH(bool, withModel);
    QFETCH(bool, withWords);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir folder(root.path());
    if (withModel)
        QVERIFY(copyShipped(folder, solver::LanguageModelFileName()));
    if (withWords)
        QVERIFY(copyShipped(folder, solver::WordListFileName()));

    const std::shared_ptr<const solver::LanguageData> data = solver::LoadLanguageData(root.path());
    QCOMPARE(data->Model.has_value(), withModel);
    QCOMPARE(data->ModelError.isEmpty(), withModel);
    QCOMPARE(data->Words.has_value(), withWords);
    QCOMPARE(data->WordsError.isEmpty(), withWords);
    if (withWords)
        QVERIFY(data->Words->Count(QStringLiteral("alatt")) > 0);
    // The dictionary is looked for beside the folder and then in the system's folder:
    // there is always a checker, ready or telling why not.
    QVERIFY(data->Checker());
    QCOMPARE(data->Checker()->IsReady(), data->Checker()->Error().isEmpty());
    // The shortfall names the word list exactly when it could not be read.
    QCOMPARE(data->Shortfall().contains(QStringLiteral("A szólista nem tölthető be")), !withWords);
    QCOMPARE(data->Shortfall().contains(QStringLiteral("helyesírás-ellenőrzése nélkül")),
             !data->Checker()->IsReady());
    QCOMPARE(data->StoreWords.Size(), 0);
}

void TestLanguageData::storeWordsComeFromTheStore()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString store = root.filePath(QStringLiteral("megfejtések.txt"));
    {
        QFile f(store);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(testsupport::Win1250(QStringLiteral("Öreg fa alatt\r\nfa\r\n")));
    }
    const std::shared_ptr<const solver::LanguageData> data = solver::LoadLanguageData(shipped, store);
    QVERIFY(data->Model);
    QCOMPARE(data->StoreWords.Size(), 3);
    QCOMPARE(data->StoreWords.Count(QStringLiteral("fa")), quint64(2));
    QCOMPARE(data->StoreWords.Count(QStringLiteral("öreg")), quint64(1));
    // A store that is not there gives no words and no fault.
    const std::shared_ptr<const solver::LanguageData> without =
        solver::LoadLanguageData(shipped, root.filePath(QStringLiteral("nincs.txt")));
    QVERIFY(without->Model);
    QCOMPARE(without->StoreWords.Size(), 0);
}

QTEST_GUILESS_MAIN(TestLanguageData)
#include "tst_languagedata.moc"
