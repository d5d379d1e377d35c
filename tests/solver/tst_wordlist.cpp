/*
 * Tests the word list as a store filled word by word or from text, as a source of candidates for a
 * cipher word, and as a file read back. The candidate rows all run on one small list whose counts
 * and shapes are chosen so that each rule changes the result. File tests build their bytes in
 * memory and damage them in two ways: changed as they are, they must fail the check of the whole
 * file, and resealed after the change, they must get past it to the check of the contents. The
 * shipped list is loaded from disk and tested for its size and order.
 */
#include "solver/WordList.h"

#include "LanguageDataFiles.h"

#include "board/Cell.h"

#include <QtTest>

#include <functional>

using solver::WordList;
using testsupport::WordListFile;

namespace {

constexpr QChar N = board::NoLetter;

// Symbols and letters of a cipher word written as the tests describe it: "XYXZZ" names
// the symbols, "a----" the letters already given.
std::vector<int> patternOf(const QString &symbols)
{
    // The character codes serve as symbol numbers, "XYX" becoming 88, 89, 88. Only which places
    // are equal matters to the rows, not the numbers.
    std::vector<int> out;
    for (QChar c : symbols)
        out.push_back(c.unicode());
    return out;
}

std::vector<QChar> knownOf(const QString &letters)
{
    // The dashes go through unchanged, so Candidates has to read them as open places just as it
    // does N.
    return std::vector<QChar>(letters.begin(), letters.end());
}

// "ám" is added before "am" and "oda" before "ami", each pair with equal counts, so a tie settled
// by the order of adding would show in the rows.
WordList sampleList()
{
    WordList list;
    const std::vector<std::pair<QString, quint64>> words = {
        {QStringLiteral("alatt"), 50}, {QStringLiteral("epess"), 20}, {QStringLiteral("akass"), 10},
        {QStringLiteral("ott"), 40},   {QStringLiteral("oda"), 30},   {QStringLiteral("ami"), 30},
        {QStringLiteral("ám"), 5},     {QStringLiteral("am"), 5},     {QStringLiteral("kör"), 7},
        {QStringLiteral("ezt"), 25},   {QStringLiteral("az"), 60},
    };
    for (const auto &w : words)
        list.Add(w.first, w.second);
    return list;
}

QStringList listOf(const std::vector<QString> &words) { return QStringList(words.begin(), words.end()); }

using Change = std::function<void(QByteArray &)>;

} // namespace

// Lets addColumn and QFETCH carry a Change, which travels through Qt's meta type system. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Change)

class TestWordList : public QObject {
    Q_OBJECT

private slots:
    void candidates_data();
    void candidates();
    void addsTextAndRefusesWhatIsNoFoldedWord();
    void readsBackWhatWasWritten();
    void aListOfManyWordsFindsEachAndKeepsItsOrder();
    void shippedListLoadsMostFrequentFirst();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
};

// A limit of 0 means no limit. The taken letters belong to other symbols of the board and may
// stand in a candidate only where known already gives them.
void TestWordList::candidates_data()
{
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("known");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("expected");

    const QString none = QString(5, N);
    QTest::newRow("pattern alone, most frequent first") << "XYXZZ" << none << 0 << QString()
                                                        << QStringList{"alatt", "epess", "akass"};
    QTest::newRow("a given letter narrows") << "XYXZZ" << QString("a----") << 0 << QString()
                                            << QStringList{"alatt", "akass"};
    // "alatt" needs l for the open symbol Y, but l is taken, so the most frequent word drops out.
    QTest::newRow("a letter of another symbol is not offered") << "XYXZZ" << none << 0 << QString("l")
                                                               << QStringList{"epess", "akass"};
    QTest::newRow("a taken letter may stand where it is given") << "XYXZZ" << QString("-l---") << 0 << QString("l")
                                                                << QStringList{"alatt"};
    QTest::newRow("limit keeps the first") << "XYXZZ" << none << 1 << QString() << QStringList{"alatt"};
    QTest::newRow("same symbol, same letter") << "XYY" << QString(3, N) << 0 << QString() << QStringList{"ott"};
    // "ott" is missing in spite of its 40, since Y and Z would both be t. "ami" and "oda" tie at
    // 30.
    QTest::newRow("different symbols, different letters") << "XYZ" << QString(3, N) << 0 << QString()
                                                          << QStringList{"ami", "oda", "ezt", "kör"};
    QTest::newRow("ties in palette order") << "XY" << QString(2, N) << 0 << QString()
                                           << QStringList{"az", "am", "ám"};
    // Three places are matched against words and the full stop is put back after them, so the four
    // symbols find three-letter words.
    QTest::newRow("a mark given at the end stays") << "XYZW" << QString("---.") << 0 << QString()
                                                   << QStringList{"ami.", "oda.", "ezt.", "kör."};
    // The comma is given at the last place, but its symbol X also stands first, where a word needs
    // a letter.
    QTest::newRow("a mark symbol inside the word fits nothing") << "XYX" << QString("--,") << 0 << QString()
                                                                << QStringList{};
    QTest::newRow("a given letter that no word has") << "XYZ" << QString("q--") << 0 << QString() << QStringList{};
    QTest::newRow("a length no word has") << "XYZWVU" << QString(6, N) << 0 << QString() << QStringList{};
    // Places past the end of known count as open, so "a" narrows just as "a----" does.
    QTest::newRow("known shorter than the word") << "XYXZZ" << QString("a") << 0 << QString()
                                                 << QStringList{"alatt", "akass"};
}

void TestWordList::candidates()
{
    QFETCH(QString, symbols);
    QFETCH(QString, known);
    QFETCH(int, limit);
    QFETCH(QString, taken);
    QFETCH(QStringList, expected);
    const WordList list = sampleList();
    QCOMPARE(listOf(list.Candidates(patternOf(symbols), knownOf(known), limit, taken)), expected);
}

void TestWordList::addsTextAndRefusesWhatIsNoFoldedWord()
{
    WordList list;
    list.AddText(QStringLiteral("alma, körte. alma a fa alatt."));
    QCOMPARE(list.Count(QStringLiteral("alma")), quint64(2));
    QCOMPARE(list.Count(QStringLiteral("körte")), quint64(1));
    QCOMPARE(list.Count(QStringLiteral("alatt")), quint64(1));
    QVERIFY(!list.Contains(QStringLiteral("alma,")));
    // Taken after the text, so that a refused word stored in another form is noticed too: "víz"
    // kept as "viz" would pass the Contains check but raise the size.
    const int size = list.Size();
    for (const QString &bad : {QStringLiteral("Alma"), QStringLiteral("alma1"), QStringLiteral("víz"),
                               QStringLiteral("al-ma"), QStringLiteral("a.b"), QString()}) {
        list.Add(bad, 3);
        QVERIFY2(!list.Contains(bad), qPrintable(bad));
    }
    QCOMPARE(list.Size(), size);
}

void TestWordList::readsBackWhatWasWritten()
{
    // The counts do not fall from word to word, so reading back must not depend on a file sorted
    // by frequency.
    const std::vector<std::pair<QString, quint32>> words = {
        {QStringLiteral("és"), 900}, {QStringLiteral("ötször"), 3}, {QStringLiteral("xilofon"), 2},
        {QStringLiteral("ügyvéd"), 1}, {QStringLiteral("qwyz"), 7}};
    const solver::WordListLoadResult loaded = solver::LoadWordList(WordListFile(words));
    QVERIFY2(loaded.List.has_value(), qPrintable(loaded.Error));
    QCOMPARE(loaded.List->Size(), int(words.size()));
    for (const auto &w : words)
        QCOMPARE(loaded.List->Count(w.first), quint64(w.second));
}

void TestWordList::aListOfManyWordsFindsEachAndKeepsItsOrder()
{
    // Far more words than the index first has room for, added one by one (as the store's)
    // and read from a file (as the shipped list): every word is found with its count, in
    // the order it came, and a word one letter off is not.
    const QString letters = QStringLiteral("abcdefghijklmnoprstuvzáéöü");
    std::vector<std::pair<QString, quint32>> words;
    for (int k = 0; k < 20000; ++k) {
        QString word;
        // Writes k in base 26, lowest digit first, and pads with a to four letters: 0 gives
        // "aaaa", 1 "baaa", 27 "bbaa". 20000 is below 26 to the fourth, so all words have four
        // letters and no two are the same.
        for (int n = k; word.size() < 4 || n > 0; n /= int(letters.size()))
            word += letters[n % letters.size()];
        words.push_back({word, quint32(20000 - k)});
    }
    WordList added;
    for (const auto &w : words)
        added.Add(w.first, w.second);
    // A word added again must raise its count and not make a second entry; the size compared below
    // would show one.
    added.Add(words[7].first, 5);
    const solver::WordListLoadResult read = solver::LoadWordList(WordListFile(words));
    QVERIFY2(read.List.has_value(), qPrintable(read.Error));
    const WordList *const lists[] = {&added, &*read.List};
    for (const WordList *list : lists) {
        QCOMPARE(list->Size(), int(words.size()));
        // Steps of 97 never land on word 7, whose count differs between the two lists; it is
        // checked by itself after the loop.
        for (int k = 0; k < int(words.size()); k += 97) {
            QCOMPARE(list->WordAt(k), words[size_t(k)].first);
            QCOMPARE(list->Count(words[size_t(k)].first), quint64(words[size_t(k)].second));
            QVERIFY(!list->Contains(words[size_t(k)].first + u'q'));
        }
    }
    QCOMPARE(added.Count(words[7].first), quint64(words[7].second) + 5);
}

void TestWordList::shippedListLoadsMostFrequentFirst()
{
    for (const QString &folder : {QStringLiteral(TITKOS_SOURCE_DIR "/app/"), QStringLiteral(TITKOS_APP_DIR "/")}) {
        const solver::WordListLoadResult loaded = solver::LoadWordListFile(folder + solver::WordListFileName());
        QVERIFY2(loaded.List.has_value(), qPrintable(folder + ": " + loaded.Error));
        QVERIFY(loaded.List->Size() > 1000);
        // The commonest words of Hungarian lead the candidates of their shape.
        const std::vector<QString> two = loaded.List->Candidates({1, 2}, {N, N}, 3);
        QVERIFY(!two.empty());
        // Any of the three may lead, so the test holds when their counts change places.
        QVERIFY2(two.front() == u"az" || two.front() == u"és" || two.front() == u"is",
                 qPrintable(listOf(two).join(u',')));
        const std::vector<QString> all = loaded.List->Candidates({1, 2}, {N, N}, 0);
        // Asks again without a limit and compares neighbours; equal counts are allowed.
        for (size_t k = 1; k < all.size(); ++k)
            QVERIFY(loaded.List->Count(all[k - 1]) >= loaded.List->Count(all[k]));
    }
}

void TestWordList::refusesDamagedFiles_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("reason");
    // Wraps a change so that the file is sealed again after it. The inner function is captured by
    // value because the row is run after this function has returned.
    const auto resealed = [](std::function<void(QByteArray &)> inner) {
        return Change([inner](QByteArray &file) { file = testsupport::Resealed(file, inner); });
    };
    // Comes to 76, which puts the first word's length byte at 80 and its letters from 81. These
    // offsets have to follow any change of the file's layout.
    constexpr int countAt = 8 + 4 + 64;
    constexpr int firstWordAt = countAt + 4;   // its length byte, then "alma"

    QTest::newRow("empty") << Change([](QByteArray &f) { f.clear(); }) << "nem a program";
    // Eight bytes replace eight, so only the magic differs and not the length.
    QTest::newRow("the model's magic") << Change([](QByteArray &f) { f.replace(0, 8, "TKNGRAM\x1a"); })
                                       << "nem a program";
    QTest::newRow("last byte missing") << Change([](QByteArray &f) { f.chop(1); }) << "sérült";
    // Hits the second letter of "alma" at 82; without a new seal the damage is reported before any
    // letter is judged.
    QTest::newRow("a flipped bit") << Change([](QByteArray &f) { f[firstWordAt + 2] ^= 0x01; }) << "sérült";
    QTest::newRow("sealed after a cut") << resealed([](QByteArray &b) { b.chop(2); }) << "csonka";
    QTest::newRow("sealed with a byte more") << resealed([](QByteArray &b) { b.append('\x01'); }) << "hosszabb";
    QTest::newRow("a word count past the end") << resealed([](QByteArray &b) { b[countAt + 3] = '\x7f'; }) << "csonka";
    // Letters are stored as small numbers, not characters. 40 lies past the alphabet; the 30 of
    // the next row is a mark, which is refused with the same message.
    QTest::newRow("a letter past the alphabet") << resealed([](QByteArray &b) { b[firstWordAt + 1] = char(40); })
                                                << "hibás betű";
    QTest::newRow("a mark inside a word") << resealed([](QByteArray &b) { b[firstWordAt + 1] = char(30); })
                                          << "hibás betű";
    QTest::newRow("a word of no letters") << resealed([](QByteArray &b) { b[firstWordAt] = 0; }) << "";
    QTest::newRow("the same word twice") << Change([](QByteArray &f) {
        f = WordListFile({{QStringLiteral("alma"), 4}, {QStringLiteral("alma"), 2}});
    }) << "hibás bejegyzés";
    // Replaces the last four bytes, the count of "fa", with zero and so keeps the length.
    QTest::newRow("a word seen no times") << resealed([](QByteArray &b) { b.chop(4); b.append(QByteArray(4, '\0')); })
                                          << "hibás bejegyzés";
    QTest::newRow("a word said longer than the file") << resealed([](QByteArray &b) { b[firstWordAt] = char(250); })
                                                      << "csonka";
}

void TestWordList::refusesDamagedFiles()
{
    QFETCH(Change, change);
    QFETCH(QString, reason);
    QByteArray bytes = WordListFile({{QStringLiteral("alma"), 4}, {QStringLiteral("fa"), 2}});
    // The untouched file has to load first; otherwise a refusal below would say nothing about the
    // change.
    QVERIFY(solver::LoadWordList(bytes).List.has_value());
    change(bytes);
    const solver::WordListLoadResult loaded = solver::LoadWordList(bytes);
    QVERIFY(!loaded.List.has_value());
    QVERIFY(!loaded.Error.isEmpty());
    // Compares the reason as well, so that a file refused by another check than the row means does
    // not pass.
    QVERIFY2(loaded.Error.contains(reason), qPrintable(loaded.Error));
}

QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
