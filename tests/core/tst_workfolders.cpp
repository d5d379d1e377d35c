// The start-up choice of the work folder and the data folder, on real folders:
// a program folder laid out as the build leaves it, one unpacked from the
// package (bin/ beside share/titkosiras/), read-only copies, and folders named
// on the command line. Read-only folders are read-only mounts (PrivateMounts.h).

#include "OddFiles.h"
#include "PrivateMounts.h"
#include "TestFiles.h"
#include "files/WorkFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using files::FolderMode;
using files::FolderRefusal;
using files::PrepareResult;

// The three enums are columns of the data tables below, so QtTest has to be able to store and
// fetch them.
Q_DECLARE_METATYPE(FolderMode)
Q_DECLARE_METATYPE(FolderRefusal)
Q_DECLARE_METATYPE(PrepareResult)

class TestWorkFolders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choosesTheFolders_data();
    void choosesTheFolders();
    void choiceLeavesNoFileBehind();
    void refusalNamesBothFolders_data();
    void refusalNamesBothFolders();
    void preparesTheWorkFolder_data();
    void preparesTheWorkFolder();
    void workFolderThatCannotBeMade();
    void buildTreeCarriesTheWorkLeftThere();
    void unwritableWorkFolderIsToldAndOffersTheDemoPages_data();
    void unwritableWorkFolderIsToldAndOffersTheDemoPages();
    void sameFolderAsTheFileSystemSays_data();
    void sameFolderAsTheFileSystemSays();

private:
    // Path of a name inside the test's own folder. An empty name stays an empty string, which
    // stands for "no folder given"; without that case it would become the root folder itself.
    // cleanPath also drops trailing slashes, so a test about the spelling of a path must build it
    // without this function.
    QString at(const QString &relative) const
    {
        return relative.isEmpty() ? QString() : QDir::cleanPath(root->filePath(relative));
    }
    void makeFile(const QString &relative, const QByteArray &bytes = "x");
    void makeFolder(const QString &relative) { QVERIFY(QDir().mkpath(at(relative))); }

    // Lives as long as the test object, while the folder tree below is new for each test.
    testsupport::PrivateMounts mounts;
    // A pointer so that init() can make a new tree and cleanup() can remove it at a chosen moment,
    // after the mounts are gone.
    std::unique_ptr<QTemporaryDir> root;
};

void TestWorkFolders::initTestCase()
{
    // Done once for the whole run. It may fail, so the tests ask Entered() and skip what they
    // cannot do.
    mounts.Enter();
}

void TestWorkFolders::makeFile(const QString &relative, const QByteArray &bytes)
{
    // Parents are made on the way, so a test can name a deep file without first making its
    // folders.
    QVERIFY(QDir().mkpath(QFileInfo(at(relative)).path()));
    QFile f(at(relative));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The folders of every case: the build's program folder, a read-only copy of
// it, an unpacked package, the user's data folder (not made yet), a contest
// folder, a read-only one and a plain file.
void TestWorkFolders::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    makeFile("portable/Pic/t0.gif");
    makeFile("portable/fordulo1.htm");
    // The build's own program folder names itself; a copy of it (a USB stick) still
    // names the build's; a marker may also name a build folder that is gone.
    makeFile("build/app/Pic/t0.gif");
    makeFile("build/app/" + files::BuildTreeMarkerName(), at("build/app").toUtf8() + "\n");
    makeFile("stick/app/Pic/t0.gif");
    makeFile("stick/app/" + files::BuildTreeMarkerName(), at("build/app").toUtf8() + "\n");
    makeFile("moved/app/Pic/t0.gif");
    makeFile("moved/app/" + files::BuildTreeMarkerName(), at("nowhere/app").toUtf8() + "\n");
    makeFile("readonly/Pic/t0.gif");
    makeFolder("usr/bin");
    makeFile("usr/share/titkosiras/Pic/t0.gif");
    makeFolder("home/.local/share");
    makeFolder("contest");
    makeFolder("locked");
    makeFile("plain.txt");
    // Without a namespace of its own the read-only cases skip; the rest still run.
    if (mounts.Entered()) {
        QVERIFY(mounts.RemountReadOnly(at("readonly")));
        QVERIFY(mounts.RemountReadOnly(at("locked")));
    }
}

void TestWorkFolders::cleanup()
{
    // Before the tree is deleted: what lies on a read-only mount cannot be removed, and a mount
    // point cannot be either.
    mounts.UnmountAll();
    root.reset();
}

void TestWorkFolders::choosesTheFolders_data()
{
    QTest::addColumn<QString>("program");     // the executable's folder
    QTest::addColumn<QString>("requested");   // the command-line folder, empty for none
    QTest::addColumn<bool>("needsMounts");
    QTest::addColumn<FolderMode>("mode");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("fromCommandLine");
    QTest::addColumn<FolderRefusal>("refusal");

    const QString user = "home/.local/share/titkosiras";
    const QString share = "usr/share/titkosiras";
    QTest::newRow("writable program folder with Pic/ is portable")
        << "portable" << "" << false << FolderMode::Portable << "portable" << "portable" << false
        << FolderRefusal::None;
    QTest::newRow("the build's program folder keeps its pictures, works in the user's folder")
        << "build/app" << "" << false << FolderMode::Installed << user << "build/app" << false
        << FolderRefusal::None;
    QTest::newRow("the build's program folder through another spelling")
        << "build/./app/" << "" << false << FolderMode::Installed << user << "build/app" << false
        << FolderRefusal::None;
    QTest::newRow("a copy of the build's program folder is portable")
        << "stick/app" << "" << false << FolderMode::Portable << "stick/app" << "stick/app"
        << false << FolderRefusal::None;
    QTest::newRow("a marker naming a folder that is gone: portable")
        << "moved/app" << "" << false << FolderMode::Portable << "moved/app" << "moved/app"
        << false << FolderRefusal::None;
    QTest::newRow("folder argument, the build's program")
        << "build/app" << "contest" << false << FolderMode::Installed << "contest" << "build/app"
        << true << FolderRefusal::None;
    QTest::newRow("read-only program folder keeps its pictures, works in the user's folder")
        << "readonly" << "" << true << FolderMode::Installed << user << "readonly" << false
        << FolderRefusal::None;
    QTest::newRow("no Pic/ beside the executable: the installed share folder")
        << "usr/bin" << "" << false << FolderMode::Installed << user << share << false
        << FolderRefusal::None;
    QTest::newRow("program folder given with a trailing separator")
        << "usr/bin/" << "" << false << FolderMode::Installed << user << share << false
        << FolderRefusal::None;
    QTest::newRow("existing folder argument, portable program")
        << "portable" << "contest" << false << FolderMode::Portable << "contest" << "portable" << true
        << FolderRefusal::None;
    QTest::newRow("existing folder argument, installed program")
        << "usr/bin" << "contest" << false << FolderMode::Installed << "contest" << share << true
        << FolderRefusal::None;
    QTest::newRow("folder argument that does not exist")
        << "usr/bin" << "nowhere" << false << FolderMode::Installed << user << share << false
        << FolderRefusal::Missing;
    QTest::newRow("folder argument that is a file")
        << "portable" << "plain.txt" << false << FolderMode::Portable << "portable" << "portable"
        << false << FolderRefusal::Missing;
    QTest::newRow("folder argument that cannot be written")
        << "usr/bin" << "locked" << true << FolderMode::Installed << user << share << false
        << FolderRefusal::NotWritable;
}

void TestWorkFolders::choosesTheFolders()
{
    QFETCH(QString, program);
    QFETCH(QString, requested);
    QFETCH(bool, needsMounts);
    QFETCH(FolderMode, mode);
    QFETCH(QString, work);
    QFETCH(QString, data);
    QFETCH(bool, fromCommandLine);
    QFETCH(FolderRefusal, refusal);
    // Only the rows on read-only folders are skipped; the others need no mounts.
    if (needsMounts && !mounts.Entered())
        QSKIP(qPrintable(mounts.WhyNot()));

    // Joined by hand and not through at(), which would clean away the trailing separator one of
    // the rows is about.
    const QString programPath = root->path() + "/" + program;
    const files::WorkFolders chosen = files::ChooseWorkFolders(
        programPath, at("home/.local/share/titkosiras"), at(requested));
    QCOMPARE(chosen.Mode, mode);
    QCOMPARE(chosen.WorkFolder, at(work));
    QCOMPARE(chosen.DataFolder, at(data));
    QCOMPARE(chosen.FromCommandLine, fromCommandLine);
    QCOMPARE(chosen.Refusal, refusal);
    // The refused folder is filled only with a refusal; with an accepted argument it must stay
    // empty.
    QCOMPARE(chosen.RefusedFolder, refusal == FolderRefusal::None ? QString() : at(requested));
}

// The write test must not leave anything in the folders it looked at: the
// round list shows what the work folder holds.
void TestWorkFolders::choiceLeavesNoFileBehind()
{
    // Hidden files are listed too, or a leftover whose name begins with a dot would go unnoticed.
    const QStringList before = QDir(at("portable")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const files::WorkFolders chosen =
        files::ChooseWorkFolders(at("portable"), at("home/x"), at("contest"));
    QVERIFY(chosen.FromCommandLine);
    QCOMPARE(QDir(at("portable")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
    // The contest folder is made empty by init(), so anything found here was left by the choice.
    QVERIFY(QDir(at("contest")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void TestWorkFolders::refusalNamesBothFolders_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("needsMounts");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "nowhere" << false << "nem létezik";
    QTest::newRow("read-only folder") << "locked" << true << "nem lehet írni";
}

void TestWorkFolders::refusalNamesBothFolders()
{
    QFETCH(QString, requested);
    QFETCH(bool, needsMounts);
    QFETCH(QString, reason);
    if (needsMounts && !mounts.Entered())
        QSKIP(qPrintable(mounts.WhyNot()));

    const files::WorkFolders chosen =
        files::ChooseWorkFolders(at("usr/bin"), at("home/.local/share/titkosiras"), at(requested));
    const QString message = files::RefusalMessage(chosen);
    // The message must hold three things: the reason, the folder asked for and the folder used
    // instead. On failure it is printed whole.
    QVERIFY2(message.contains(reason), qPrintable(message));
    // The user sees paths in the system's own form, so the expected text is converted the same
    // way.
    QVERIFY2(message.contains(QDir::toNativeSeparators(at(requested))), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(at("home/.local/share/titkosiras"))),
             qPrintable(message));

    // An accepted folder gives an empty message, which tells the caller there is nothing to show.
    const files::WorkFolders accepted =
        files::ChooseWorkFolders(at("usr/bin"), at("home/.local/share/titkosiras"), at("contest"));
    QVERIFY(files::RefusalMessage(accepted).isEmpty());
}

void TestWorkFolders::preparesTheWorkFolder_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("workFolderExists");
    QTest::addColumn<PrepareResult>("result");
    QTest::addColumn<QStringList>("pages");   // what the work folder holds afterwards

    const QStringList demo{"fordulo1.htm", "második.HTM"};
    QTest::newRow("first start: made, with copies of the demo pages")
        << "usr/bin" << "" << false << PrepareResult::Created << demo;
    // Only a folder that did not exist gets the pages. Copying whenever it is empty would bring
    // back pages the user had deleted.
    QTest::newRow("later start: a folder the user emptied stays empty")
        << "usr/bin" << "" << true << PrepareResult::Ready << QStringList{};
    QTest::newRow("folder from the command line gets no copies")
        << "usr/bin" << "contest" << false << PrepareResult::Ready << QStringList{};
    // The names are compared sorted by character code, so the capital of "Pic" comes before
    // "fordulo1.htm".
    QTest::newRow("portable program folder is left as it is")
        << "portable" << "" << false << PrepareResult::Ready << QStringList{"Pic", "fordulo1.htm"};
}

void TestWorkFolders::preparesTheWorkFolder()
{
    QFETCH(QString, program);
    QFETCH(QString, requested);
    QFETCH(bool, workFolderExists);
    QFETCH(PrepareResult, result);
    QFETCH(QStringList, pages);

    // The installed data folder: demo pages beside what is not a round page.
    const QString share = "usr/share/titkosiras/";
    makeFile(share + "fordulo1.htm", "<HTML>egy</HTML>");
    // The ending in capitals must count as a round page too.
    makeFile(share + "második.HTM", "<HTML>kettő</HTML>");
    makeFile(share + "olvass.txt");
    // Three things that must not be copied: a text file, a folder whose name ends like a page, and
    // a page one level further down.
    makeFolder(share + "nyelv.htm");
    makeFile(share + "nyelv/szavak.htm");
    // The original is made read-only so that a copy which takes over its permissions is caught by
    // the check on the copies below.
    QVERIFY(QFile::setPermissions(at(share + "fordulo1.htm"), QFileDevice::ReadOwner | QFileDevice::ReadOther));
    const QString user = at("home/.local/share/titkosiras");
    if (workFolderExists)
        makeFolder("home/.local/share/titkosiras");

    // The two calls go in this order: the choice only decides on the folders, and the preparation
    // is what makes the work folder and copies the pages.
    const files::WorkFolders chosen = files::ChooseWorkFolders(at(program), user, at(requested));
    const files::PreparedWorkFolder prepared = files::PrepareWorkFolder(chosen);
    QCOMPARE(prepared.Result, result);
    // Neither Created nor Ready may come with a message; that is for the user when something
    // failed.
    QVERIFY2(prepared.Message.isEmpty(), qPrintable(prepared.Message));

    QStringList held = QDir(chosen.WorkFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    held.sort();
    QCOMPARE(held, pages);
    // The user's folder was chosen, so the reported copies must match what it holds. For the
    // emptied folder both lists are empty.
    if (chosen.WorkFolder == user) {
        QStringList copied = prepared.CopiedPages;
        copied.sort();
        QCOMPARE(copied, pages);
        for (const QString &name : pages) {
            // Compared byte for byte with the installed page of the same name, letter case
            // included.
            QFile original(at(share + name)), copy(QDir(user).filePath(name));
            QVERIFY(original.open(QIODevice::ReadOnly));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), original.readAll());
            // The user may overwrite the copy, even when the installed page is read-only.
            QVERIFY(copy.permissions() & QFileDevice::WriteOwner);
        }
    } else {
        // When another folder is the work folder, the user's own must not be created as a side
        // effect.
        QVERIFY(!QFileInfo::exists(user));
    }
}

// A home whose data folder cannot be made: the window starts anyway, the user
// is told which folder is missing.
// A program of before worked in the build's own folder: on the first start from
// there the user's folder gets the saved puzzles and the store left in it, beside
// the round pages, and the build's folder keeps its own.
void TestWorkFolders::buildTreeCarriesTheWorkLeftThere()
{
    const QByteArray page = "<HTML>a korábbi forduló</HTML>";
    const QByteArray work = "<e0><b1>\r\n";
    const QByteArray store = "eb _ x\r\n";
    makeFile("build/app/fordulo1.htm", page);
    makeFile("build/app/munkam.kod", work);
    makeFile("build/app/megfejtések.txt", store);
    makeFile("build/app/olvass.txt");
    const QString user = at("home/.local/share/titkosiras");

    const files::WorkFolders chosen = files::ChooseWorkFolders(at("build/app"), user);
    QVERIFY(chosen.BuildTree);
    const files::PreparedWorkFolder prepared = files::PrepareWorkFolder(chosen);
    QCOMPARE(prepared.Result, PrepareResult::Created);
    QVERIFY2(prepared.Message.isEmpty(), qPrintable(prepared.Message));
    QStringList held = QDir(user).entryList(QDir::Files | QDir::Hidden);
    held.sort();
    QCOMPARE(held, (QStringList{"fordulo1.htm", "megfejtések.txt", "munkam.kod"}));
    for (const auto &[name, bytes] : {std::pair{"fordulo1.htm", page}, {"munkam.kod", work},
                                      {"megfejtések.txt", store}}) {
        QFile copy(QDir(user).filePath(QString::fromUtf8(name)));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        QVERIFY(QFileInfo::exists(at("build/app/" + QString::fromUtf8(name))));
    }

    // A copy of the folder elsewhere is portable: nothing is made or copied.
    makeFile("stick/app/munkam.kod", work);
    const files::WorkFolders portable = files::ChooseWorkFolders(at("stick/app"), at("home/other"));
    QVERIFY(!portable.BuildTree);
    QCOMPARE(files::PrepareWorkFolder(portable).Result, PrepareResult::Ready);
    QVERIFY(!QFileInfo::exists(at("home/other")));
}

// A home whose data folder cannot be made: the window starts anyway, the user
// is told which folder is missing.
void TestWorkFolders::workFolderThatCannotBeMade()
{
    if (!mounts.Entered())
        QSKIP(qPrintable(mounts.WhyNot()));
    makeFile("usr/share/titkosiras/fordulo1.htm");
    // The missing folder lies below "home", so making it fails here, while the share folder
    // outside it can still be read.
    QVERIFY(mounts.RemountReadOnly(at("home")));
    const QString user = at("home/.local/share/titkosiras");
    const files::WorkFolders chosen = files::ChooseWorkFolders(at("usr/bin"), user);
    const files::PreparedWorkFolder prepared = files::PrepareWorkFolder(chosen);
    // Failed is a result to be handled and not the end of the start: the message names the folder
    // and no page is reported as copied.
    QCOMPARE(prepared.Result, PrepareResult::Failed);
    QVERIFY2(prepared.Message.contains(QDir::toNativeSeparators(user)), qPrintable(prepared.Message));
    QVERIFY(prepared.CopiedPages.isEmpty());
}

// The installed program with a work folder it cannot write: one box names the
// folder and the way out, and the round list still has the demo pages to solve.
void TestWorkFolders::unwritableWorkFolderIsToldAndOffersTheDemoPages_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("told");   // empty: nothing to tell
    QTest::addColumn<QStringList>("pages");
    // The slash in it matters: the test below takes an entry with a slash as a path under the root
    // and one without as a bare name.
    const QString demo = QStringLiteral("usr/share/titkosiras/fordulo1.htm");
    QTest::newRow("a folder that can be written offers its own pages")
        << "contest" << QString() << QStringList{"sajat.htm"};
    // The folder's own page comes first and the demo page after it; the comparison depends on that
    // order.
    QTest::newRow("a read-only folder offers its own pages and the demo pages")
        << "locked" << "A munkamappába nem lehet írni" << QStringList{"zarolt.htm", demo};
    QTest::newRow("a folder that could not be made offers the demo pages")
        << "home/.local/share/titkosiras" << "Nem sikerült létrehozni a munkamappát"
        << QStringList{demo};
}

void TestWorkFolders::unwritableWorkFolderIsToldAndOffersTheDemoPages()
{
    QFETCH(QString, work);
    QFETCH(QString, told);
    QFETCH(QStringList, pages);
    if (!mounts.Entered())
        QSKIP(qPrintable(mounts.WhyNot()));
    makeFile("usr/share/titkosiras/fordulo1.htm");
    makeFile("contest/sajat.htm");
    // init() has already made "locked" read-only, so its page can be added only with the mounts
    // taken off; they are put back right after.
    mounts.UnmountAll();
    makeFile("locked/zarolt.htm");
    QVERIFY(mounts.RemountReadOnly(at("locked")));
    // Needed for the row whose work folder is to be made below "home"; there the folder must stay
    // missing.
    QVERIFY(mounts.RemountReadOnly(at("home")));
    // The folder is passed as the user's own and not as a command-line argument, which would be
    // refused if it could not be written and replaced by another one.
    const files::WorkFolders chosen = files::ChooseWorkFolders(at("usr/bin"), at(work));
    QCOMPARE(chosen.WorkFolder, at(work));
    // The result is not looked at: what counts is the message and the page list, which must be
    // right whether this call worked or failed.
    files::PrepareWorkFolder(chosen);
    const QString message = files::UnwritableWorkFolderMessage(chosen);
    if (told.isEmpty()) {
        QVERIFY(message.isEmpty());
    } else {
        // Only the beginning is fixed by the row, and it separates a folder that is read-only from
        // one that could not be made. The folder's path and the command-line form are looked for
        // anywhere in the text.
        QVERIFY2(message.startsWith(told), qPrintable(message));
        QVERIFY(message.contains(QDir::toNativeSeparators(at(work))));
        QVERIFY(message.contains(QStringLiteral("titkosiras MAPPA")));
    }
    QStringList expected;
    // The work folder's own pages are offered by name, those of the data folder by full path, so
    // the two cannot be confused.
    for (const QString &page : pages)
        expected << (page.contains(u'/') ? at(page) : page);
    QCOMPARE(files::RoundPagesToOffer(chosen.WorkFolder, chosen.DataFolder), expected);
}

// A work folder that cannot be written offers the data folder's demo pages as well,
// unless it is the data folder: written in another letter case on a file system that
// ignores case, or reached through a link, it still is, and its pages come once.
void TestWorkFolders::sameFolderAsTheFileSystemSays_data()
{
    QTest::addColumn<QString>("a");   // under the test's folder, as written
    QTest::addColumn<QString>("b");
    // Two answers for each row; the test asks the file system which one holds.
    QTest::addColumn<bool>("same");
    // Where the file system ignores case (Windows).
    QTest::addColumn<bool>("sameIgnoringCase");
    QTest::newRow("one spelling") << "program" << "program" << true << true;
    QTest::newRow("a dot, a doubled and a trailing slash")
        << "program" << "./program//" << true << true;
    QTest::newRow("another letter case") << "program" << "PROGRAM" << false << true;
    // Ignoring case must work beyond ASCII: "ó" and "Ó" differ in the same way as the plain
    // letters.
    QTest::newRow("accented letters in another case") << "forduló" << "FORDULÓ" << false << true;
    QTest::newRow("two folders") << "program" << "forduló" << false << false;
    // A name that leads nowhere is the same as no other folder in these rows, not even as another
    // missing one.
    QTest::newRow("a folder and a name that leads nowhere") << "program" << "nincs" << false
                                                            << false;
    QTest::newRow("two names that lead nowhere") << "nincs" << "sehol" << false << false;
    // The names differ but lead to one folder, so comparing the paths as text would not be enough.
    QTest::newRow("a folder and a link to it") << "program" << "link" << true << true;
}

void TestWorkFolders::sameFolderAsTheFileSystemSays()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QFETCH(bool, sameIgnoringCase);
    makeFolder("program");
    makeFolder("forduló");
    // The link is made just for the row that needs it.
    if (b == "link")
        ODD_FILE_OR_SKIP(testsupport::MakeSymbolicLink(at("program"), at("link")));
    // The paths are joined as text, because at() would tidy "./program//" to "program" and leave
    // nothing to test.
    const QString base = root->path() + u'/';
    // Asked of the file system that holds the test's folder rather than assumed from the platform.
    const bool expected = testsupport::IgnoresCase(root->path()) ? sameIgnoringCase : same;
    QCOMPARE(files::SameFolder(base + a, base + b), expected);
    // The answer must not depend on the order of the two folders.
    QCOMPARE(files::SameFolder(base + b, base + a), expected);
}

QTEST_GUILESS_MAIN(TestWorkFolders)
#include "tst_workfolders.moc"
