/*
 * Checks two naming rules for a save: SaveNameWithEnding completes the name a user typed, and
 * SavePathOf places a name in the work folder or leaves a full path as it is. The tests compare
 * strings and create no files, so the folders they name need not exist.
 */
#include "files/SaveName.h"

#include <QDir>
#include <QtTest>

class TestSaveName : public QObject {
    Q_OBJECT

private slots:
    void bareNamesGetTheWorkEnding_data();
    void bareNamesGetTheWorkEnding();
    void savePathIsInTheWorkFolderUnlessFull_data();
    void savePathIsInTheWorkFolderUnlessFull();
};

void TestSaveName::bareNamesGetTheWorkEnding_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("saved");

    QTest::newRow("a bare name gets .kod") << "proba1" << "proba1.kod";
    QTest::newRow("a bare name with accents and blanks") << "első forduló" << "első forduló.kod";
    QTest::newRow(".kod already there") << "proba1.kod" << "proba1.kod";
    QTest::newRow("upper-case ending kept as typed") << "PROBA.KOD" << "PROBA.KOD";
    QTest::newRow("another extension is used as given") << "jegyzet.txt" << "jegyzet.txt";
    // A dot in the last part of the path is enough, with nothing after it here and nothing before
    // it in the next row.
    QTest::newRow("a trailing dot counts as an extension") << "proba." << "proba.";
    QTest::newRow("a name that is only an ending") << ".kod" << ".kod";
    QTest::newRow("a bare name inside a folder") << "mentes/proba" << "mentes/proba.kod";
    // A search for a dot in the whole string would stop at v1.2 and leave proba without its
    // ending.
    QTest::newRow("a dot in the folder is not the file's extension")
        << "v1.2/proba" << "v1.2/proba.kod";
    QTest::newRow("a full path without extension") << "/tmp/munka" << "/tmp/munka.kod";
    // Nothing follows the separator, so there is no name to extend; an ending would make it
    // mappa/.kod.
    QTest::newRow("a path ending in a separator is left alone") << "mappa/" << "mappa/";
    // Adding the ending here would turn a cancelled answer into a file called .kod.
    QTest::newRow("a cancelled answer stays empty") << "" << "";
}

void TestSaveName::bareNamesGetTheWorkEnding()
{
    QFETCH(QString, answer);
    QFETCH(QString, saved);
    QCOMPARE(files::SaveNameWithEnding(answer), saved);
}

void TestSaveName::savePathIsInTheWorkFolderUnlessFull_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    // The temporary folder gives a path that is absolute on each platform. The test builds the
    // same folder again for its call, so both expressions must stay equal.
    const QString work = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/munka"));
    const QString full = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/máshol/proba1.kod"));
    QTest::newRow("a bare name") << "proba1.kod" << work + "/proba1.kod";
    QTest::newRow("a name in a folder of the work folder") << "régi/proba1.kod" << work + "/régi/proba1.kod";
    QTest::newRow("a full path, as typed") << full << full;
}

void TestSaveName::savePathIsInTheWorkFolderUnlessFull()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(files::SavePathOf(name, QDir::cleanPath(QDir::tempPath() + QStringLiteral("/munka"))), path);
}

QTEST_APPLESS_MAIN(TestSaveName)
#include "tst_savename.moc"
