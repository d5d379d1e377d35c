// A file opened from anywhere is copied into the work folder: the name it gets
// there, whether the user is asked, and the copy itself.
#include "files/IntoWorkFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the file or overwrites one already there. A failed check returns from this helper only:
// the test is marked as failed, but its function runs on. The file closes when the helper ends, so
// the code under test can read all the bytes.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that can't be opened gives "(none)" rather than nothing, so a comparison tells a missing
// file from an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

// Qt Test calls init() before each test function and again before each data row, so no row sees
// the files another row wrote.
class IntoWorkFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void freeName_data();
    void freeName();
    void plan_data();
    void plan();
    void copyMakesTheBytes();
    void failedCopyLeavesTheTarget_data();
    void failedCopyLeavesTheTarget();

private:
    // Owns the folder on disk: replacing or destroying the object removes the folder with all that
    // is in it.
    std::unique_ptr<QTemporaryDir> root;
    QString work;     // the work folder
    QString elsewhere;   // where the user's downloads are
};

// Makes two sibling folders under a new root. They have to be siblings, because plan() goes from
// one to the other through "..".
void IntoWorkFolderTest::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    QVERIFY(QDir(root->path()).mkpath(QStringLiteral("munka")));
    // The accented name takes the paths of these tests beyond plain ASCII.
    QVERIFY(QDir(root->path()).mkpath(QStringLiteral("Letöltések")));
    work = root->filePath(QStringLiteral("munka"));
    elsewhere = root->filePath(QStringLiteral("Letöltések"));
}

// The files in "present" exist before the call; "free" is the name expected back. The number goes
// before the ending, starts at (2) and rises until no file has the name.
void IntoWorkFolderTest::freeName_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("free");
    QTest::newRow("a free name is kept") << QStringList{"fordulo2.htm"} << "fordulo1.htm"
                                         << "fordulo1.htm";
    QTest::newRow("a taken name gets (2) before the ending")
        << QStringList{"fordulo1.htm"} << "fordulo1.htm" << "fordulo1 (2).htm";
    QTest::newRow("(2) taken too: (3)")
        << QStringList{"fordulo1.htm", "fordulo1 (2).htm"} << "fordulo1.htm"
        << "fordulo1 (3).htm";
    // Only the last dot starts the ending, so the number lands after "2024.1.forduló" and not
    // after "2024".
    QTest::newRow("a name with dots keeps its last ending")
        << QStringList{"2024.1.forduló.htm"} << "2024.1.forduló.htm" << "2024.1.forduló (2).htm";
    QTest::newRow("a name without an ending") << QStringList{"proba"} << "proba" << "proba (2)";
}

void IntoWorkFolderTest::freeName()
{
    QFETCH(QStringList, present);
    QFETCH(QString, name);
    QFETCH(QString, free);
    // Only the names matter here, so one byte of content will do.
    for (const QString &p : present)
        write(QDir(work).filePath(p), "x");
    QCOMPARE(files::FreeNameIn(work, name), free);
}

// The rows tell apart four cases by where the source lies and what the work folder holds under its
// name. At most one of the three flags is set in a row, and none for a new name.
void IntoWorkFolderTest::plan_data()
{
    QTest::addColumn<QString>("there");        // the work folder's file of that name, if any
    QTest::addColumn<bool>("fromWorkFolder");  // the file opened lies in the work folder
    QTest::addColumn<bool>("alreadyThere");
    QTest::addColumn<bool>("nameTaken");
    QTest::addColumn<bool>("sameFile");
    QTest::addColumn<QString>("freeName");
    QTest::newRow("a new name: copied under it") << QString() << false << false << false << false
                                                 << "kör.htm";
    QTest::newRow("another page of that name: the user is asked")
        << "<html>más</html>" << false << false << true << false << "kör (2).htm";
    // Equal bytes set sameFile and leave nameTaken off, yet a free name is still worked out: "kör
    // (2).htm".
    QTest::newRow("the same bytes there: used as it is")
        << "<html>kör</html>" << false << false << false << true << "kör (2).htm";
    // The file in "there" is the source itself, so this is alreadyThere and not sameFile, and no
    // free name is offered.
    QTest::newRow("opened from the work folder itself: nothing copied")
        << "<html>kör</html>" << true << true << false << false << QString();
}

void IntoWorkFolderTest::plan()
{
    QFETCH(QString, there);
    QFETCH(bool, fromWorkFolder);
    QFETCH(bool, alreadyThere);
    QFETCH(bool, nameTaken);
    QFETCH(bool, sameFile);
    QFETCH(QString, freeName);
    const QString name = QStringLiteral("kör.htm");
    // A null string means no file in the work folder; an empty one would still write an empty
    // file.
    if (!there.isNull())
        write(QDir(work).filePath(name), there.toUtf8());
    // Opened from the work folder by a roundabout path.
    const QString source = fromWorkFolder
        ? elsewhere + QStringLiteral("/../munka/") + name
        : QDir(elsewhere).filePath(name);
    // The roundabout path already leads to the file written above; only a source in the other
    // folder has to be made.
    if (!fromWorkFolder)
        write(source, "<html>kör</html>");
    const files::CopyPlan plan = files::PlanCopyInto(source, work);
    QCOMPARE(plan.AlreadyThere, alreadyThere);
    QCOMPARE(plan.NameTaken, nameTaken);
    QCOMPARE(plan.SameFileThere, sameFile);
    // The target keeps the plain name in all four rows, even when it is taken; the numbered name
    // is given apart, in FreeName. For the roundabout path the target is still the direct one.
    QCOMPARE(plan.Target, QDir(work).filePath(name));
    QCOMPARE(plan.FreeName, freeName);
}

void IntoWorkFolderTest::copyMakesTheBytes()
{
    const QString source = QDir(elsewhere).filePath(QStringLiteral("a.kod"));
    // These bytes are not valid UTF-8 and end in \r\n, so a copy that went through text decoding
    // or line-end translation would not match.
    const QByteArray bytes("\xe1rv\xedzt\xfbr\xf5 t\xfck\xf6rf\xfar\xf3g\xe9p\r\n");
    write(source, bytes);
    const QString target = QDir(work).filePath(QStringLiteral("a.kod"));
    // The target exists beforehand: the copy has to replace it, not refuse or append.
    write(target, "old");
    QCOMPARE(files::CopyFileTo(source, target, 1024), files::FileStatus::Ok);
    QCOMPARE(contents(target), bytes);
    // The source must still be there unchanged, which a move would fail.
    QCOMPARE(contents(source), bytes);
}

// Each row names a source that can't be copied and the status expected for it, held as an int and
// compared as one.
void IntoWorkFolderTest::failedCopyLeavesTheTarget_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("status");
    QTest::newRow("larger than the limit") << "large" << int(files::FileStatus::TooLarge);
    QTest::newRow("a folder") << "folder" << int(files::FileStatus::Directory);
    QTest::newRow("gone") << "gone" << int(files::FileStatus::Missing);
}

void IntoWorkFolderTest::failedCopyLeavesTheTarget()
{
    QFETCH(QString, what);
    QFETCH(int, status);
    const QString source = QDir(elsewhere).filePath(QStringLiteral("b.htm"));
    // 2048 bytes against the limit of 1024 passed below. For "gone" neither branch runs, so the
    // source path leads to nothing.
    if (what == QLatin1String("large"))
        write(source, QByteArray(2048, 'x'));
    else if (what == QLatin1String("folder"))
        QVERIFY(QDir(elsewhere).mkdir(QStringLiteral("b.htm")));
    const QString target = QDir(work).filePath(QStringLiteral("b.htm"));
    write(target, "the user's page");
    QCOMPARE(int(files::CopyFileTo(source, target, 1024)), status);
    // The status alone isn't enough: a copy that emptied the target before finding the source
    // unusable would report the same error and lose the page.
    QCOMPARE(contents(target), QByteArray("the user's page"));
}

QTEST_GUILESS_MAIN(IntoWorkFolderTest)
#include "tst_intoworkfolder.moc"
