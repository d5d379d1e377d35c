// What saves cut off before their rename leave beside the .kod files and the
// store, told apart from everything else in the work folder, and cleared.
#include "files/Leftovers.h"
#include "files/StoreAdd.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes temporary folders with files of chosen content and age, then checks which ones
// files::IsSaveLeftoverName recognises and files::CleanLeftovers removes. A name counts when six
// letters or digits follow the full name of a .kod file or of the store, and a real QSaveFile
// confirms that pattern. Removal further depends on a cutoff time, on the content and, for the
// store's leftover, on the lock that an add holds. Names that pass but hold foreign content are
// reported as unsure and stay on disk.
bool writeAged(const QString &path, const QByteArray &bytes, qint64 ageSeconds)
{
    QFile f(path);
    // Flushed before the time is set, as bytes still buffered would be written on closing and
    // bring the modification time forward to now.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        return false;
    return f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

} // namespace

class TestLeftovers : public QObject {
    Q_OBJECT

private slots:
    void knowsTheSavesTemporaryNames_data();
    void knowsTheSavesTemporaryNames();
    void aSaveFilesOwnTemporaryNameIsKnown();
    void clearsOnlyOldLeftoversThatArePlainlyOurs();
    void leavesTheStoresLeftoverWhileAnAddHoldsTheLock();
};

void TestLeftovers::knowsTheSavesTemporaryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved");   // empty: not a leftover
    QTest::newRow("a .kod's") << "k.kod.zRdyKo" << "k.kod";
    QTest::newRow("a .KOD's, digits") << "Munka 2.KOD.a1B2c3" << "Munka 2.KOD";
    QTest::newRow("the store's") << "megfejtések.txt.XyZ019" << "megfejtések.txt";
    // The é is two code points here, e and a combining accent. The name must match all the same,
    // and the saved name comes back in the decomposed form it was given in.
    QTest::newRow("the store's, decomposed é") << u"megfejte\u0301sek.txt.abcdef"_qs << u"megfejte\u0301sek.txt"_qs;
    QTest::newRow("five letters") << "k.kod.abcde" << "";
    QTest::newRow("seven letters") << "k.kod.abcdefg" << "";
    QTest::newRow("a sign among them") << "k.kod.abc-ef" << "";
    QTest::newRow("a round page's") << "fordulo1.htm.abcdef" << "";
    QTest::newRow("another text's") << "jegyzet.txt.abcdef" << "";
    QTest::newRow("a .kod itself") << "abcdef.kod" << "";
    // Six fitting letters are not enough: a name has to stand before .kod too.
    QTest::newRow("only the ending") << ".kod.abcdef" << "";
}

void TestLeftovers::knowsTheSavesTemporaryNames()
{
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QString got;
    // An empty expected name doubles as the answer "no", so the output argument is compared only
    // for names that are recognised.
    QCOMPARE(files::IsSaveLeftoverName(name, got), !saved.isEmpty());
    if (!saved.isEmpty())
        QCOMPARE(got, saved);
}

void TestLeftovers::aSaveFilesOwnTemporaryNameIsKnown()
{
    // Where the system cannot make a file without a name, QSaveFile names its file
    // so; the name it would use there is its file name and this pattern.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSaveFile save(dir.filePath(QStringLiteral("k.kod")));
    // Without the fallback, open fails where no temporary file can be made, rather than writing
    // k.kod itself and putting that name in the listing.
    save.setDirectWriteFallback(false);
    QVERIFY(save.open(QIODevice::WriteOnly));
    save.write("<a1>");
    // Listed while the save is open, because its temporary file is discarded once the cancelled
    // save ends.
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    save.cancelWriting();
    if (names.isEmpty()) {
        // This file system makes the save's file without a name: the name is drawn
        // the same way a temporary file's of that pattern is.
        QTemporaryFile named(dir.filePath(QStringLiteral("k.kod.XXXXXX")));
        QVERIFY(named.open());
        names << QFileInfo(named.fileName()).fileName();
    }
    QCOMPARE(names.size(), 1);
    QString saved;
    QVERIFY2(files::IsSaveLeftoverName(names[0], saved), qPrintable(names[0]));
    QCOMPARE(saved, QStringLiteral("k.kod"));
}

void TestLeftovers::clearsOnlyOldLeftoversThatArePlainlyOurs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto at = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    // Cut off inside its third cell: what is there still reads as the start of saved work, so it
    // may go.
    QVERIFY(writeAged(at("k.kod.zRdyKo"), "<a1>< b2><-", 120));
    // An empty leftover counts as ours as well and is removed.
    QVERIFY(writeAged(at("ures.kod.AAAAAA"), "", 120));
    QVERIFY(writeAged(at("megfejtések.txt.Q1w2E3"), QByteArray(5000, 'a'), 3600));
    QVERIFY(writeAged(at("friss.kod.bbbbbb"), "<a1>", 5));               // a save in progress
    QVERIFY(writeAged(at("jegyzet.kod.cccccc"), "bevásárlólista", 120));  // not saved work
    QVERIFY(writeAged(at("k.kod"), "<a1>\r\n", 120));
    QVERIFY(writeAged(at("k.kod.bak"), "<a1>\r\n", 120));
    QVERIFY(writeAged(at("megfejtések.txt"), "a\r\n", 120));

    // The cutoff lies 60 seconds back: files aged 120 and 3600 seconds are old enough, while the
    // one aged 5 seconds is newer than the cutoff and stays out of all three lists.
    const files::Leftovers found = files::CleanLeftovers(dir.path(), QDateTime::currentDateTime().addSecs(-60));
    QCOMPARE(found.Removed, (QStringList{"k.kod.zRdyKo", "megfejtések.txt.Q1w2E3", "ures.kod.AAAAAA"}));
    QCOMPARE(found.Unsure, QStringList{"jegyzet.kod.cccccc"});
    QCOMPARE(found.NotRemoved, QStringList());
    // The folder itself is read again, so the result does not rest on the report alone. k.kod.bak
    // stays since its last part has three letters, not six.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(left, (QStringList{"friss.kod.bbbbbb", "jegyzet.kod.cccccc", "k.kod", "k.kod.bak", "megfejtések.txt"}));
}

void TestLeftovers::leavesTheStoresLeftoverWhileAnAddHoldsTheLock()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("megfejtések.txt"));
    QVERIFY(writeAged(store + ".Q1w2E3", "a\r\n", 3600));
    QLockFile add(files::StoreLockPath(store));
    // Taken without waiting. The leftover is an hour old, so nothing but this lock can keep it
    // from being removed below.
    QVERIFY(add.tryLock(0));
    files::Leftovers found = files::CleanLeftovers(dir.path(), QDateTime::currentDateTime().addSecs(-60));
    QVERIFY(found.Removed.isEmpty());
    QVERIFY(QFile::exists(store + ".Q1w2E3"));
    add.unlock();
    found = files::CleanLeftovers(dir.path(), QDateTime::currentDateTime().addSecs(-60));
    QCOMPARE(found.Removed, QStringList{"megfejtések.txt.Q1w2E3"});
    // The cleaning must not leave a lock file of its own behind in the work folder.
    QVERIFY(!QFile::exists(files::StoreLockPath(store)));
}

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
