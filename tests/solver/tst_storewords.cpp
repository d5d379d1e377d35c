// The store's words for the word candidates: read from the file as the fold of
// its whole text would give them, counted, and bounded in number.
#include "solver/Alphabet.h"
#include "solver/StoreWords.h"

#include "OddFiles.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

using files::FileStatus;

// Qt Test calls each _data slot first and then runs the slot of the same name once for every row
// it added.
class TestStoreWords : public QObject {
    Q_OBJECT

private slots:
    void takesTheWordsOfTheStore_data();
    void takesTheWordsOfTheStore();
    void storeThatIsNoFileGivesNothing_data();
    void storeThatIsNoFileGivesNothing();
};

void TestStoreWords::takesTheWordsOfTheStore_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<int>("maxWords");
    QTest::addColumn<QStringList>("words");   // "word count", in the list's order
    QTest::newRow("words counted across lines")
        << QStringLiteral("a fa alatt\r\nfa alatt\r\n") << -1
        << QStringList{"a 1", "fa 2", "alatt 2"};
    // The underscore takes the whole of "k_r" out: neither "k" nor "r" may turn up as a word, so
    // three words of the four are left.
    QTest::newRow("marks and capitals folded, a password cell drops its word")
        << QStringLiteral("Öreg fa, k_r \"alatt.\"\r\n") << -1
        << QStringList{"öreg 1", "fa 1", "alatt 1"};
    QTest::newRow("a lone LF stays inside the line, as a blank")
        << QStringLiteral("fa\nalatt\r") << -1 << QStringList{"fa 1", "alatt 1"};
    QTest::newRow("the last word of a line does not join the next line's first")
        << QStringLiteral("fa\ralatt") << -1 << QStringList{"fa 1", "alatt 1"};
    // The first two words fill the list, so "kert" is turned away in both lines, while the second
    // "fa" and "alatt" still raise their counts to 2.
    QTest::newRow("past the bound new words are left out, known ones still counted")
        << QStringLiteral("fa alatt kert\r\nfa kert alatt\r\n") << 2
        << QStringList{"fa 2", "alatt 2"};
}

void TestStoreWords::takesTheWordsOfTheStore()
{
    QFETCH(QString, store);
    QFETCH(int, maxWords);
    QFETCH(QStringList, words);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath("megfejtések.txt");
    {
        // The block closes the file, and so flushes it, before AddStoreWords opens the same path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(testsupport::Win1250(store));
    }
    solver::WordList list;
    QCOMPARE(solver::AddStoreWords(path, list, maxWords), FileStatus::Ok);
    // The words of a row all differ, so with the size equal, finding each of them below also
    // proves that no other word got in.
    QCOMPARE(list.Size(), words.size());
    for (const QString &entry : words) {
        const QString word = entry.section(u' ', 0, 0);
        QVERIFY2(list.Contains(word), qPrintable(word));
        QCOMPARE(list.Count(word), entry.section(u' ', 1, 1).toULongLong());
    }
    // The same as the whole text folded at once, when nothing bounds the list.
    if (maxWords < 0) {
        // A bounded list lacks words on purpose: the last row keeps 2 of the 3 words its whole
        // text has. Only the sizes are compared here, since the row has already settled the
        // counts.
        solver::WordList whole;
        whole.AddText(solver::FoldToContest(store));
        QCOMPARE(whole.Size(), list.Size());
    }
}

void TestStoreWords::storeThatIsNoFileGivesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileStatus>("status");
    // Opening a pipe for reading normally waits for a writer, so the status has to come back
    // without such a wait or the test would hang.
    QTest::newRow("a pipe without a writer") << "pipe" << FileStatus::NotRegular;
    QTest::newRow("a folder") << "folder" << FileStatus::Directory;
    QTest::newRow("nothing there") << "missing" << FileStatus::Missing;
}

void TestStoreWords::storeThatIsNoFileGivesNothing()
{
    QFETCH(QString, kind);
    QFETCH(FileStatus, status);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath("megfejtések.txt");
    if (kind == "pipe")
        ODD_FILE_OR_SKIP(testsupport::MakeNamedPipe(path));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    solver::WordList list;
    QCOMPARE(solver::AddStoreWords(path, list), status);
    // A refused path must add nothing to the caller's list.
    QCOMPARE(list.Size(), 0);
}

QTEST_GUILESS_MAIN(TestStoreWords)
#include "tst_storewords.moc"
