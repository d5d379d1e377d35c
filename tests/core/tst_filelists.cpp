#include "files/FileLists.h"

#include <QtTest>

class TestFileLists : public QObject {
    Q_OBJECT

private slots:
    void listsFilesByEnding_data();
    void listsFilesByEnding();
};

void TestFileLists::listsFilesByEnding_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("round pages") << ".htm" << QStringList{"B.HTM", "a.htm", "forduló.Htm"};
    QTest::newRow("saved work") << ".kod" << QStringList{".kod", "x.KOD", "x.kod"};
}

void TestFileLists::listsFilesByEnding()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, names);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files{"a.htm", "B.HTM", "forduló.Htm", "c.html", "d.htmx", "htm", ".kod", "x.kod",
                            "x.KOD", "kod", "megfejtések.txt", "sub/inner.htm", "sub/inner.kod"};
    QVERIFY(QDir(dir.path()).mkpath("sub"));
    QVERIFY(QDir(dir.path()).mkpath("folder.htm"));
    QVERIFY(QDir(dir.path()).mkpath("folder.kod"));
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QStringList listed = files::FilesWithEnding(dir.path(), ending);
    listed.sort();
    QCOMPARE(listed, names);
}

QTEST_APPLESS_MAIN(TestFileLists)
#include "tst_filelists.moc"
