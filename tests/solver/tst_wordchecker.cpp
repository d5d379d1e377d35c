/*
 * Checks the spelling checker against the Hungarian dictionary the program uses, against
 * dictionary paths that cannot be loaded, and against several layouts of the data folder. One
 * checker is built before the first test; the word rows and the thread test share it, and the
 * latter takes its answers as the standard for a second checker. The failure rows and the folder
 * rows set up their own inputs. Words go in folded: í, ó, ő, ú and ű are written short, while á
 * and é stay.
 */
#include "solver/WordChecker.h"

#include "ProgramDictionary.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using solver::WordChecker;

namespace {

// Creates an empty file and the folders above it. QVERIFY returns only from this helper, so the
// caller has to ask QTest::currentTestFailed() before going on.
void writeFile(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// Qt Test runs initTestCase once before the rest, and a function with a _data partner once per
// row. When initTestCase fails the other tests are not run, so they use checker_ without a null
// check.
class TestWordChecker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void isWord_data();
    void isWord();
    void missingDictionaryIsReportedNotFatal_data();
    void missingDictionaryIsReportedNotFatal();
    void buildsOnAnotherThreadAndAnswersManyAtOnce();
    void dictionaryBesideTheProgramComesFirst_data();
    void dictionaryBesideTheProgramComesFirst();

private:
    std::unique_ptr<WordChecker> checker_;
};

void TestWordChecker::initTestCase()
{
    checker_ = ProgramWordChecker();
    QVERIFY2(checker_->IsReady(), qPrintable(checker_->Error()));
    QVERIFY(checker_->Error().isEmpty());
}

void TestWordChecker::isWord_data()
{
    QTest::addColumn<QString>("folded");
    QTest::addColumn<bool>("expected");
    QTest::newRow("a plain word") << QStringLiteral("alma") << true;
    QTest::newRow("a word with its suffix") << QStringLiteral("házakban") << true;
    QTest::newRow("í folded to i") << QStringLiteral("viz") << true;                 // víz
    QTest::newRow("ó folded to o") << QStringLiteral("lo") << true;                  // ló
    QTest::newRow("ő folded to ö") << QStringLiteral("erö") << true;                 // erő
    QTest::newRow("ú folded to u") << QStringLiteral("kut") << true;                 // kút
    QTest::newRow("ű folded to ü") << QStringLiteral("tüz") << true;                 // tűz
    QTest::newRow("several folded vowels") << QStringLiteral("bucsuzo") << true;   // búcsúzó
    QTest::newRow("two folded vowels of two kinds") << QStringLiteral("fütötest") << true;   // fűtőtest
    QTest::newRow("a name, spelled with a capital") << QStringLiteral("budapest") << true;
    QTest::newRow("a mark after the word") << QStringLiteral("alma.") << true;
    QTest::newRow("marks after the word") << QStringLiteral("alma,.") << true;
    QTest::newRow("letters that spell nothing") << QStringLiteral("xqzvb") << false;
    QTest::newRow("a word one letter off") << QStringLiteral("almq") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("a mark alone") << QStringLiteral(".") << false;
}

void TestWordChecker::isWord()
{
    QFETCH(QString, folded);
    QFETCH(bool, expected);
    QCOMPARE(checker_->IsWord(folded), expected);
    QCOMPARE(checker_->IsWord(folded), expected);   // answered again from memory, the same
}

// Each row spoils one of the two paths and leaves the other at its default, so the error has to
// come from the spoiled one; named is the path the message must mention.
void TestWordChecker::missingDictionaryIsReportedNotFatal_data()
{
    QTest::addColumn<QString>("affix");
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("named");
    const QString missing = QStringLiteral(TITKOS_SOURCE_DIR "/nincs-ilyen/hu_HU");
    const QString data = QStringLiteral(TITKOS_APP_DIR);
    QTest::newRow("affix file missing") << missing + ".aff" << WordChecker::DefaultDictionaryPath(data) << missing + ".aff";
    QTest::newRow("dictionary missing") << WordChecker::DefaultAffixPath(data) << missing + ".dic" << missing + ".dic";
    // A folder does exist at this path, so a test for mere existence would accept it; it must
    // still be refused.
    QTest::newRow("a folder for a file") << QStringLiteral(TITKOS_SOURCE_DIR) << WordChecker::DefaultDictionaryPath(data)
                                         << QStringLiteral(TITKOS_SOURCE_DIR);
}

void TestWordChecker::missingDictionaryIsReportedNotFatal()
{
    QFETCH(QString, affix);
    QFETCH(QString, dictionary);
    QFETCH(QString, named);
    const WordChecker checker(affix, dictionary);
    QVERIFY(!checker.IsReady());
    QVERIFY2(checker.Error().contains(named), qPrintable(checker.Error()));
    // The loaded checker accepts this very word, so false here comes from the failed load.
    QVERIFY(!checker.IsWord(QStringLiteral("alma")));
}

// The answers collected from checker_ on one thread are the standard; eight threads then put the
// same words to one shared checker, 8 x 20 x 16 = 2560 lookups, and no answer may differ.
void TestWordChecker::buildsOnAnotherThreadAndAnswersManyAtOnce()
{
    const QStringList words = {"alma", "kert", "viz", "xqzvb", "erö", "almq", "tüz", "hazak", "budapest",
                               "szép", "qqq", "kutya", "macska", "öröm", "ütö", "bbbb"};
    std::vector<bool> expected;
    for (const QString &w : words)
        expected.push_back(checker_->IsWord(w));

    std::unique_ptr<WordChecker> built;
    // The join makes the loader's assignment to built visible to this thread before it is read
    // below.
    std::thread loader([&] { built = ProgramWordChecker(); });
    loader.join();
    QVERIFY2(built->IsReady(), qPrintable(built->Error()));

    // The askers count mismatches instead of using QCOMPARE, which would only return from the
    // lambda; the counter is atomic because several may add to it at once.
    std::atomic<int> wrong{0};
    std::vector<std::thread> askers;
    for (int t = 0; t < 8; ++t)
        askers.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round)
                for (int k = 0; k < words.size(); ++k) {
                    // Shifts the start by thread and round: thread 3 in round 2 begins at word 5.
                    // Each round still covers all 16 words.
                    const int at = (k + t + round) % int(words.size());
                    if (built->IsWord(words[at]) != expected[size_t(at)])
                        ++wrong;
                }
        });
    for (std::thread &t : askers)
        t.join();
    QCOMPARE(wrong.load(), 0);
}

// The data folder's dict/ is taken when it holds the affix file; otherwise the
// system's dictionary, the same one the program finds without a data folder (on
// Windows there is none, and dict/ is named as the place it was looked for first).
void TestWordChecker::dictionaryBesideTheProgramComesFirst_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("own");
    QTest::newRow("both files in dict/") << QStringList{"dict/hu_HU.aff", "dict/hu_HU.dic"} << true;
    QTest::newRow("no dict/ at all") << QStringList{"Pic/a.gif"} << false;
    QTest::newRow("dict/ without the affix file") << QStringList{"dict/hu_HU.dic"} << false;
    QTest::newRow("the files beside dict/, not in it") << QStringList{"hu_HU.aff", "hu_HU.dic"} << false;
}

void TestWordChecker::dictionaryBesideTheProgramComesFirst()
{
    QFETCH(QStringList, files);
    QFETCH(bool, own);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    for (const QString &file : files) {
        writeFile(data.filePath(file));
        if (QTest::currentTestFailed())
            return;
    }
    const QString folder = WordChecker::DictionaryFolder(data.path());
    const QString system = WordChecker::DictionaryFolder(QString());
    // What the machine has installed decides which outcome below applies to the rows without a
    // usable dict/, so the test works with or without a system dictionary.
    const bool systemHasOne = QFileInfo(QDir(system).filePath(QStringLiteral("hu_HU.aff"))).isFile();
    if (own) {
        QCOMPARE(folder, data.filePath(QStringLiteral("dict")));
        QCOMPARE(WordChecker::DefaultAffixPath(data.path()), data.filePath(QStringLiteral("dict/hu_HU.aff")));
        QCOMPARE(WordChecker::DefaultDictionaryPath(data.path()), data.filePath(QStringLiteral("dict/hu_HU.dic")));
    } else if (systemHasOne) {
        QCOMPARE(folder, system);
    } else {
        // Found nowhere: the message names the first place looked in.
        QCOMPARE(folder, data.filePath(QStringLiteral("dict")));
    }
}

QTEST_GUILESS_MAIN(TestWordChecker)
#include "tst_wordchecker.moc"
