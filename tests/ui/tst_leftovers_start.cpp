// A window started on a work folder clears what cut-off saves left there, and
// names the leftovers that may not be the program's and the files whose names it
// cannot open.

#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "ui/Form1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

using Box = ScriptedDialogs::Box;

class LeftoversAtStartTest : public QObject {
    Q_OBJECT

private slots:
    void startClearsTheLeftovers_data();
    void startClearsTheLeftovers();
    void namesThatAreNotUtf8AreToldOnce();
};

void LeftoversAtStartTest::startClearsTheLeftovers_data()
{
    QTest::addColumn<bool>("unsure");
    QTest::newRow("only the program's leftovers: no box") << false;
    QTest::newRow("one that may be the user's: named in one box") << true;
}

void LeftoversAtStartTest::startClearsTheLeftovers()
{
    QFETCH(bool, unsure);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(testsupport::CopySymbolPictures(folder.path()));
    const auto write = [&](const QString &name, const QByteArray &bytes, qint64 age) {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        QVERIFY(f.flush());
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    };
    write(QStringLiteral("k.kod"), "<a1>\r\n", 600);
    write(QStringLiteral("k.kod.zRdyKo"), "<a1><b", 600);
    write(QStringLiteral("megfejtések.txt.AbC123"), QByteArray(20000, 'x'), 600);
    write(QStringLiteral("most.kod.QwErTy"), "<a", 0);
    if (unsure)
        write(QStringLiteral("lista.kod.ZZZZZZ"), "tej, kenyér", 600);

    ScriptedDialogs dialogs;
    ui::Form1 window(folder.path(), dialogs);
    window.Form_Load();
    QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QStringList expected{"k.kod", "most.kod.QwErTy"};
    if (unsure)
        expected.insert(1, "lista.kod.ZZZZZZ");
    QCOMPARE(left, expected);
    QCOMPARE(dialogs.shown.size(), unsure ? 1 : 0);
    if (unsure) {
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("Félbeszakadt mentések"));
        QVERIFY2(dialogs.shown[0].prompt.contains("lista.kod.ZZZZZZ"), qPrintable(dialogs.shown[0].prompt));
        QVERIFY(!dialogs.shown[0].prompt.contains("k.kod.zRdyKo"));
    }
}

void LeftoversAtStartTest::namesThatAreNotUtf8AreToldOnce()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps every file name as Unicode");
#else
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(testsupport::CopySymbolPictures(folder.path()));
    const QByteArray raw = QFile::encodeName(folder.path()) + "/fordul\xf3.htm";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);

    ScriptedDialogs dialogs;
    ui::Form1 window(folder.path(), dialogs);
    window.Form_Load();
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Ki nem olvasható fájlnevek"));
    QVERIFY2(dialogs.shown[0].prompt.contains(QStringLiteral("forduló.htm")), qPrintable(dialogs.shown[0].prompt));
    // Told once: the lists are refilled often while the program runs.
    window.RefreshFileLists();
    QCOMPARE(dialogs.shown.size(), 1);
#endif
}

QTEST_MAIN(LeftoversAtStartTest)
#include "tst_leftovers_start.moc"
