// What a save would replace: the store, round pages and other files are told
// apart from saved work, and saved work of the same cipher from another's.
#include "files/SaveTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using files::SaveTarget;

// Lets SaveTarget travel through the test table as a column type. Qt wants this macro outside any
// namespace, so it stands before the unnamed one.
Q_DECLARE_METATYPE(SaveTarget)

namespace {

// Sets the symbols alone; letters, gaps and marks keep the defaults of board::Cell.
std::vector<board::Cell> cellsOf(const std::vector<int> &symbols)
{
    std::vector<board::Cell> cells;
    for (int s : symbols) {
        board::Cell cell;
        cell.Symbol = s;
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

class TestSaveTarget : public QObject {
    Q_OBJECT

private slots:
    void tellsWhatWouldBeReplaced_data();
    void tellsWhatWouldBeReplaced();
    void storeReachedThroughALink();
};

void TestSaveTarget::tellsWhatWouldBeReplaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("there");   // the file's bytes; "(none)" for no file
    QTest::addColumn<SaveTarget>("target");

    // The board is the cipher 4 7 4 9 with letters and a gap of its own.
    const QByteArray none("(none)");
    QTest::newRow("a new .kod") << "uj.kod" << none << SaveTarget::NewFile;
    QTest::newRow("a new name of another ending") << "uj.txt" << none << SaveTarget::NewFile;
    // Each bracket ends in a symbol number, so this reads 4 7 4 9. The letters a and b and the
    // blank before the 7 differ from the board and must not count.
    QTest::newRow("the same cipher, other letters and gaps") << "k.kod" << QByteArray("<a4>< -7><-4><b9>\r\n")
                                                            << SaveTarget::SameWork;
    QTest::newRow("the same cipher in upper-case .KOD") << "k.KOD" << QByteArray("<-4><-7><-4><-9>\r\n")
                                                        << SaveTarget::SameWork;
    QTest::newRow("another cipher") << "k.kod" << QByteArray("<a4><b8><a4><c9>\r\n") << SaveTarget::OtherCipher;
    // The first four symbols agree, so the lengths must be compared as well.
    QTest::newRow("a longer cipher beginning alike") << "k.kod" << QByteArray("<-4><-7><-4><-9><-1>\r\n")
                                                     << SaveTarget::OtherCipher;
    QTest::newRow("a .kod cut short") << "k.kod" << QByteArray("<-4><-7><-4") << SaveTarget::OtherCipher;
    // A .kod that cannot be read as a cipher is reported as another's work and not as free to
    // replace; the cut file above gets the same answer.
    QTest::newRow("a .kod that does not read") << "k.kod" << QByteArray("<a4><b99>") << SaveTarget::OtherCipher;
    // An empty file holds nothing to lose, so it counts as new although it exists.
    QTest::newRow("an empty .kod") << "k.kod" << QByteArray() << SaveTarget::NewFile;
    QTest::newRow("the store") << "megfejtések.txt" << QByteArray("a fa\r\n") << SaveTarget::Store;
    // The path alone makes it the store. In this row and the two after it no file is there to look
    // into.
    QTest::newRow("the store before it exists") << "megfejtések.txt" << none << SaveTarget::Store;
    QTest::newRow("the store in other case") << "MEGFEJTÉSEK.TXT" << none << SaveTarget::Store;
    // Here the é is an e followed by the combining accent U+0301. A plain comparison of characters
    // would take it for another name.
    QTest::newRow("the store with a decomposed é") << u"megfejte\u0301sek.txt"_qs << none << SaveTarget::Store;
    QTest::newRow("a round page") << "fordulo1.htm" << QByteArray("<IMG SRC=\"pic/t1.gif\">") << SaveTarget::RoundPage;
    // The content is a bare x, so the ending decides, in upper case too.
    QTest::newRow("a round page .HTML") << "fordulo1.HTML" << QByteArray("x") << SaveTarget::RoundPage;
    QTest::newRow("a text file") << "jegyzet.txt" << QByteArray("x") << SaveTarget::OtherFile;
    QTest::newRow("a file without ending") << "jegyzet" << QByteArray("x") << SaveTarget::OtherFile;
}

void TestSaveTarget::tellsWhatWouldBeReplaced()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, there);
    QFETCH(SaveTarget, target);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    // An empty array still creates a file of no bytes; the marker text alone means no file.
    // Leaving the block closes f, so the bytes are on disk before the check reads them.
    if (there != "(none)") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(there);
    }
    const QString store = dir.filePath(QStringLiteral("megfejtések.txt"));
    QCOMPARE(files::CheckSaveTarget(path, store, cellsOf({4, 7, 4, 9})), target);
}

void TestSaveTarget::storeReachedThroughALink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("megfejtések.txt"));
    QFile f(store);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("a fa\r\n");
    // f lives to the end of the function, so it is closed by hand before the store is examined.
    f.close();
    const QString link = dir.filePath(QStringLiteral("tar.kod"));
    // Windows makes a shortcut file instead, which is no way to the store.
    if (!QFile::link(store, link) || !QFileInfo(link).isSymbolicLink())
        QSKIP("this system cannot make a symbolic link");
    // The link's own name ends in .kod, so going by name would treat it as saved work. The answer
    // must come from the file the link leads to.
    QCOMPARE(files::CheckSaveTarget(link, store, cellsOf({4})), SaveTarget::Store);
}

QTEST_GUILESS_MAIN(TestSaveTarget)
#include "tst_savetarget.moc"
