// Round pages and work files whose names are bytes that are not UTF-8: Qt lists
// none of them, so the folder is read as the system keeps it.
#include "files/FileLists.h"
#include "files/OddNames.h"
#include "ByteNamedFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class TestOddNames : public QObject {
    Q_OBJECT

private slots:
    void findsNamesThatAreNotUtf8();
};

void TestOddNames::findsNamesThatAreNotUtf8()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps every file name as Unicode");
#else
    testsupport::ByteNamedFolder dir;
    QVERIFY(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    // "forduló.htm" and "régi.KOD" in Windows-1250, a picture, and a UTF-8 name.
    for (const QByteArray &name : {QByteArray("fordul\xf3.htm"), QByteArray("r\xe9gi.KOD"),
                                   QByteArray("k\xe9p.gif"), QByteArray("fordul\xc3\xb3.htm")}) {
        const int fd = ::open((folder + '/' + name).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    QVERIFY(::mkdir((folder + "/mappa\xe9.htm").constData(), 0755) == 0);

    const QList<QByteArray> odd = files::NamesNotInUtf8(dir.path());
    QCOMPARE(odd, (QList<QByteArray>{QByteArray("fordul\xf3.htm"), QByteArray("r\xe9gi.KOD")}));
    QCOMPARE(files::ShownOddName(odd[0]), QStringLiteral("forduló.htm"));
    QCOMPARE(files::ShownOddName(odd[1]), QStringLiteral("régi.KOD"));
    const QList<files::OddName> works = files::OddNamesWithEnding(dir.path(), QStringLiteral(".kod"));
    QCOMPARE(works.size(), 1);
    QCOMPARE(works[0].Shown, QStringLiteral("régi.KOD"));
    QCOMPARE(works[0].Bytes, QByteArray("r\xe9gi.KOD"));

    // Read by its bytes, as Qt cannot; a folder and a missing name are told apart.
    QFile shipped(QStringLiteral(TITKOS_SOURCE_DIR "/app/fordulo1.htm"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray page = shipped.readAll();
    {
        const int fd = ::open((folder + "/fordul\xf3.htm").constData(), O_WRONLY | O_TRUNC);
        QVERIFY(fd >= 0);
        QCOMPARE(qsizetype(::write(fd, page.constData(), size_t(page.size()))), page.size());
        ::close(fd);
    }
    QByteArray bytes;
    QCOMPARE(files::ReadOddNamedFile(dir.path(), "fordul\xf3.htm", 1 << 20, bytes), files::FileStatus::Ok);
    QCOMPARE(bytes, page);
    QCOMPARE(files::ReadOddNamedFile(dir.path(), "fordul\xf3.htm", 100, bytes), files::FileStatus::TooLarge);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(files::ReadOddNamedFile(dir.path(), "mappa\xe9.htm", 100, bytes), files::FileStatus::Directory);
    QCOMPARE(files::ReadOddNamedFile(dir.path(), "nincs\xe9.htm", 100, bytes), files::FileStatus::Missing);
    // The UTF-8 name is the list's own.
    QCOMPARE(files::FilesWithEnding(dir.path(), QStringLiteral(".htm")), QStringList{QStringLiteral("forduló.htm")});
#endif
}

QTEST_GUILESS_MAIN(TestOddNames)
#include "tst_oddnames.moc"
