/*
 * Checks which files of a folder are listed for an ending, and in what order names are put for a
 * reader. Each slot ending in _data fills a table, and the slot of the same name runs once per row
 * of it. The listing tests make real, empty files in a temporary folder and call FilesWithEnding
 * on it, while the ordering test works on plain name lists through SortByName and NameReadsBefore.
 * The last test joins the two and expects the listing to arrive already in reading order.
 */
#include "TestFiles.h"
#include "files/FileLists.h"

#include <QtTest>

class TestFileLists : public QObject {
    Q_OBJECT

private slots:
    void listsFilesByEnding_data();
    void listsFilesByEnding();
    void namesReadInOrder_data();
    void namesReadInOrder();
    void listComesSortedByName();
};

void TestFileLists::listsFilesByEnding_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("names");
    // Where the file system ignores case (Windows), x.kod and x.KOD are one file, and
    // it keeps the name it was made with.
    QTest::addColumn<QStringList>("namesIgnoringCase");

    // Expected names stand in plain character order, where capitals come before small letters:
    // "B.HTM" before "a.htm".
    QTest::newRow("round pages") << ".htm" << QStringList{"B.HTM", "a.htm", "forduló.Htm"}
                                 << QStringList{"B.HTM", "a.htm", "forduló.Htm"};
    // A file named just ".kod" counts as having the ending.
    QTest::newRow("saved work") << ".kod" << QStringList{".kod", "x.KOD", "x.kod"}
                                << QStringList{".kod", "x.kod"};
}

void TestFileLists::listsFilesByEnding()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, names);
    QFETCH(QStringList, namesIgnoringCase);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const bool oneCase = testsupport::IgnoresCase(dir.path());
    // Near misses are mixed in: longer endings, names without the dot, and files inside a
    // subfolder. The folders made below carry matching endings but must not be listed as files.
    const QStringList files{"a.htm", "B.HTM", "forduló.Htm", "c.html", "d.htmx", "htm", ".kod", "x.kod",
                            "x.KOD", "kod", "megfejtések.txt", "sub/inner.htm", "sub/inner.kod"};
    QVERIFY(QDir(dir.path()).mkpath("sub"));
    QVERIFY(QDir(dir.path()).mkpath("folder.htm"));
    QVERIFY(QDir(dir.path()).mkpath("folder.kod"));
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Sorting again by character sets aside the order of the listing, so this test judges only
    // which files are in it.
    QStringList listed = files::FilesWithEnding(dir.path(), ending);
    listed.sort();
    QCOMPARE(listed, oneCase ? namesIgnoringCase : names);
}

void TestFileLists::namesReadInOrder_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("sorted");

    QTest::newRow("numbers by value, not by character")
        << QStringList{"fordulo10.htm", "fordulo2.htm", "fordulo1.htm"}
        << QStringList{"fordulo1.htm", "fordulo2.htm", "fordulo10.htm"};
    // The number decides before the words after it: 3 comes before 12, and only the two names with
    // 3 are then told apart by "eleje" and "vege".
    QTest::newRow("a number in the middle of the name")
        << QStringList{"kor12 vege.kod", "kor3 vege.kod", "kor3 eleje.kod"}
        << QStringList{"kor3 eleje.kod", "kor3 vege.kod", "kor12 vege.kod"};
    QTest::newRow("leading zeros read as the same number")
        << QStringList{"f010.htm", "f9.htm", "f08.htm"}
        << QStringList{"f08.htm", "f9.htm", "f010.htm"};
    // "B.htm" and "b.htm" differ in case alone and still have a fixed order, capital first.
    QTest::newRow("case does not split the list")
        << QStringList{"b.htm", "C.htm", "a.htm", "B.htm"}
        << QStringList{"a.htm", "B.htm", "b.htm", "C.htm"};
    // "ábra" reads as if it began with a plain a, so its second letter b puts it before "alma"
    // with l.
    QTest::newRow("accented letters beside their plain letter")
        << QStringList{"zebra.kod", "ábra.kod", "alma.kod", "Élet.kod", "ezer.kod"}
        << QStringList{"ábra.kod", "alma.kod", "Élet.kod", "ezer.kod", "zebra.kod"};
    QTest::newRow("a shorter name before its longer form")
        << QStringList{"proba12.kod", "proba.kod", "proba1.kod"}
        << QStringList{"proba.kod", "proba1.kod", "proba12.kod"};
    QTest::newRow("digits before letters at the same place")
        << QStringList{"probab.kod", "proba2.kod", "proba b.kod"}
        << QStringList{"proba b.kod", "proba2.kod", "probab.kod"};
    // Both numbers are beyond 64 bits, whose largest value has 20 digits and begins with 18. The
    // one with 20 digits must still come before the one with 21.
    QTest::newRow("numbers larger than any machine integer")
        << QStringList{"x123456789012345678901.kod", "x99999999999999999999.kod"}
        << QStringList{"x99999999999999999999.kod", "x123456789012345678901.kod"};
}

void TestFileLists::namesReadInOrder()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, sorted);
    files::SortByName(given);
    QCOMPARE(given, sorted);
    // The order is strict: no name reads before itself, and of two different names
    // exactly one comes first.
    for (const QString &a : sorted) {
        QVERIFY(!files::NameReadsBefore(a, a));
        for (const QString &b : sorted)
            if (a != b)
                QVERIFY(files::NameReadsBefore(a, b) != files::NameReadsBefore(b, a));
    }
}

void TestFileLists::listComesSortedByName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Made out of order and with one capital F. The ".kod" file must be dropped, and unlike in the
    // test by ending the result is compared without sorting it first.
    for (const char *name : {"fordulo10.htm", "fordulo2.htm", "Fordulo1.htm", "fordulo3.kod"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(files::FilesWithEnding(dir.path(), ".htm"),
             (QStringList{"Fordulo1.htm", "fordulo2.htm", "fordulo10.htm"}));
}

QTEST_APPLESS_MAIN(TestFileLists)
#include "tst_filelists.moc"
