// A window started on a work folder clears what cut-off saves left there, and
// names the leftovers that may not be the program's; files whose names are not
// UTF-8 are listed and open.

#include "ByteNamedFolder.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "ui/window/Form1.h"

#include <QComboBox>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

using Box = ScriptedDialogs::Box;

// Each test fills a temporary folder of its own, symbol pictures included, before it builds Form1
// on it, because the start is what clears leftovers and fills the two lists. ScriptedDialogs takes
// the place of the message boxes and records them in shown, so a test can count the boxes and read
// their text.
class LeftoversAtStartTest : public QObject {
    Q_OBJECT

private slots:
    void startClearsTheLeftovers_data();
    void startClearsTheLeftovers();
    void namesThatAreNotUtf8AreListedAndOpen();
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
    // The checks inside this lambda return only from the lambda, so after a failed one the test
    // function itself runs on, already marked as failed.
    const auto write = [&](const QString &name, const QByteArray &bytes, qint64 age) {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        QVERIFY(f.flush());
        // The time is set after the flush, since bytes written later would move the modification
        // time back to now.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    };
    // As old as the leftovers, but nothing follows its ending, so it has to survive the start.
    write(QStringLiteral("k.kod"), "<a1>\r\n", 600);
    write(QStringLiteral("k.kod.zRdyKo"), "<a1><b", 600);
    write(QStringLiteral("megfejtések.txt.AbC123"), QByteArray(20000, 'x'), 600);
    // Named in the same form as the two leftovers above but with age 0: it must stay and raise no
    // box, so the form of the name alone does not condemn a file.
    write(QStringLiteral("most.kod.QwErTy"), "<a", 0);
    // Old and named like a leftover, but its text holds no cells such as <a1>. It is kept and
    // named in a box.
    if (unsure)
        write(QStringLiteral("lista.kod.ZZZZZZ"), "tej, kenyér", 600);

    ScriptedDialogs dialogs;
    ui::Form1 window(folder.path(), dialogs);
    window.Form_Load();
    // Folders are left out and hidden files are included. Sorting by name puts lista.kod.ZZZZZZ
    // between the other two, hence the insert at 1 below.
    QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QStringList expected{"k.kod", "most.kod.QwErTy"};
    if (unsure)
        expected.insert(1, "lista.kod.ZZZZZZ");
    QCOMPARE(left, expected);
    QCOMPARE(dialogs.shown.size(), unsure ? 1 : 0);
    if (unsure) {
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("Félbeszakadt mentések"));
        QVERIFY2(dialogs.shown[0].prompt.contains("lista.kod.ZZZZZZ"), qPrintable(dialogs.shown[0].prompt));
        // A leftover that was simply removed needs no decision from the user, so the box must not
        // mention it.
        QVERIFY(!dialogs.shown[0].prompt.contains("k.kod.zRdyKo"));
    }
}

void LeftoversAtStartTest::namesThatAreNotUtf8AreListedAndOpen()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps every file name as Unicode");
#else
    testsupport::ByteNamedFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(testsupport::CopySymbolPictures(folder.path()));
    // QFile would encode its QString name, so a name holding the lone byte 0xF3 is made with the
    // system call instead.
    const auto writeRaw = [&](const QByteArray &name, const QByteArray &bytes) {
        const int fd = ::open((QFile::encodeName(folder.path()) + '/' + name).constData(),
                              O_CREAT | O_WRONLY | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        // A failed write gives -1 and a short one a smaller count; both differ from the size asked
        // for.
        QCOMPARE(qsizetype(::write(fd, bytes.constData(), size_t(bytes.size()))), bytes.size());
        ::close(fd);
    };
    // "forduló.htm" and "régi.kod" with names in Windows-1250; "más.kod" twice, once
    // in UTF-8, so the other cannot be shown under that name.
    writeRaw("fordul\xf3.htm", testsupport::RoundPage({3, 4, 3}, {1}));
    // Two cells. The second gives the letter b checked at the end of the test; the space before it
    // is not part of the letter.
    writeRaw("r\xe9gi.kod", "<a5>< b6>\r\n");
    writeRaw("m\xe1s.kod", "<a5>\r\n");
    writeRaw("m\xc3\xa1s.kod", "<a5>\r\n");

    ScriptedDialogs dialogs;
    ui::Form1 window(folder.path(), dialogs);
    window.Form_Load();
    const auto listed = [&](int k) {
        QStringList names;
        for (int i = 0; i < window.Combo1[k]->count(); ++i)
            names << window.Combo1[k]->itemText(i);
        return names;
    };
    QCOMPARE(listed(0), QStringList{QStringLiteral("forduló.htm")});
    // Three .kod files lie in the folder, but two of them read as más.kod and the list holds that
    // name once.
    QCOMPARE(listed(1), (QStringList{QStringLiteral("más.kod"), QStringLiteral("régi.kod")}));
    // Only the one that cannot be shown is told, and once: the lists are refilled often.
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Ki nem olvasható fájlnevek"));
    QVERIFY2(dialogs.shown[0].prompt.contains(QStringLiteral("más.kod")), qPrintable(dialogs.shown[0].prompt));
    QVERIFY(!dialogs.shown[0].prompt.contains(QStringLiteral("régi.kod")));
    window.RefreshFileLists();
    QCOMPARE(dialogs.shown.size(), 1);
    // Emptied so that the checks below see only boxes raised by the two commands.
    dialogs.shown.clear();

    // The text is the name as shown, in Unicode; the command has to get from it back to the file
    // whose name on disk has the byte 0xF3.
    window.Combo1[ui::FileList::Rounds]->setEditText(QStringLiteral("forduló.htm"));
    window.Command1_Click(ui::Command::Import);
    QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.shown.value(0).prompt));
    // The page was made with three cells and a gap at index 1, which the next check reads back.
    QCOMPARE(window.Puzzle().CellCount(), 3);
    QCOMPARE(window.Puzzle().CellAt(1).GapBefore, true);
    window.Combo1[ui::FileList::SavedWork]->setEditText(QStringLiteral("régi.kod"));
    window.Command1_Click(ui::Command::Load);
    QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.shown.value(0).prompt));
    // Loading replaces the imported board: two cells, not 3 + 2 = 5.
    QCOMPARE(window.Puzzle().CellCount(), 2);
    QCOMPARE(window.Puzzle().CellAt(1).Letter, QChar(u'b'));
#endif
}

QTEST_MAIN(LeftoversAtStartTest)
#include "tst_leftovers_start.moc"
