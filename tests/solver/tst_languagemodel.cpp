#include "solver/LanguageModel.h"

#include "LanguageDataFiles.h"

#include <QtTest>

#include <cmath>
#include <functional>

using solver::GapCode;
using solver::LanguageModel;
using solver::AlphabetSize;
using testsupport::Index4;
using testsupport::NgramFile;

namespace {

QString shippedModelPath()
{
    return QStringLiteral(TITKOS_SOURCE_DIR "/app/") + solver::LanguageModelFileName();
}

// Symbols of a folded text, with the gap before, between and after its words.
std::vector<int> symbolsOf(const QString &folded)
{
    std::vector<int> out{GapCode};
    for (QChar c : folded)
        out.push_back(c == u' ' ? GapCode : solver::CodeOfLetter(c));
    out.push_back(GapCode);
    return out;
}

// The same text under a substitution that swaps letter pairs (the gap stays).
std::vector<int> enciphered(std::vector<int> symbols, const std::vector<std::pair<int, int>> &swaps)
{
    for (int &s : symbols)
        for (const auto &swap : swaps) {
            if (s == swap.first)
                s = swap.second;
            else if (s == swap.second)
                s = swap.first;
        }
    return symbols;
}

int sym(char16_t c) { return c == u' ' ? GapCode : solver::CodeOfLetter(QChar(c)); }

using Change = std::function<void(QByteArray &)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestLanguageModel : public QObject {
    Q_OBJECT

private slots:
    void shippedModelLoadsFromItsPlace();
    void distributionsSumToOne_data();
    void distributionsSumToOne();
    void hungarianOutscoresEveryWrongKey_data();
    void hungarianOutscoresEveryWrongKey();
    void readsTheTablesInSymbolOrder_data();
    void readsTheTablesInSymbolOrder();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void refusesEveryFlippedBitOfTheShippedFile();
    void refusesAMissingFile();
};

void TestLanguageModel::shippedModelLoadsFromItsPlace()
{
    // The program folder holds the data beside Pic/; the build copies it there.
    for (const QString &folder : {QStringLiteral(TITKOS_SOURCE_DIR "/app/"), QStringLiteral(TITKOS_APP_DIR "/")}) {
        const solver::LoadResult loaded = solver::LoadLanguageModelFile(folder + solver::LanguageModelFileName());
        QVERIFY2(loaded.Model.has_value(), qPrintable(folder + ": " + loaded.Error));
        QVERIFY(loaded.Error.isEmpty());
        QVERIFY(loaded.Model->FiveGramCount() > 0);
    }
}

void TestLanguageModel::distributionsSumToOne_data()
{
    QTest::addColumn<QString>("context");   // four symbols; a blank is the gap
    QTest::newRow("start of a text") << QStringLiteral("    ");
    QTest::newRow("after a common word") << QStringLiteral(" az ");
    QTest::newRow("inside a word") << QStringLiteral("egys");
    QTest::newRow("after a mark") << QStringLiteral("ma. ");
    QTest::newRow("a context never seen") << QStringLiteral("qxqw");
    QTest::newRow("rare letters") << QStringLiteral("ywxq");
}

void TestLanguageModel::distributionsSumToOne()
{
    QFETCH(QString, context);
    const solver::LoadResult loaded = solver::LoadLanguageModelFile(shippedModelPath());
    QVERIFY2(loaded.Model.has_value(), qPrintable(loaded.Error));
    const LanguageModel &m = *loaded.Model;
    const int a = sym(context[0].unicode()), b = sym(context[1].unicode()), c = sym(context[2].unicode()),
              d = sym(context[3].unicode());
    double sum4 = 0, sum5 = 0, sum1 = 0;
    for (int e = 0; e < AlphabetSize; ++e) {
        QVERIFY(m.Log4(b, c, d, e) <= 0);
        QVERIFY(m.Log5(a, b, c, d, e) <= 0);
        sum4 += std::exp2(m.Log4(b, c, d, e));
        sum5 += std::exp2(m.Log5(a, b, c, d, e));
        sum1 += std::exp2(m.Log1(e));
    }
    // 8-bit values are off by at most a sixteenth of a bit each: a few per cent in all.
    QVERIFY2(std::fabs(sum4 - 1) < 0.06, qPrintable(QString::number(sum4)));
    QVERIFY2(std::fabs(sum5 - 1) < 0.06, qPrintable(QString::number(sum5)));
    QVERIFY2(std::fabs(sum1 - 1) < 0.01, qPrintable(QString::number(sum1)));
}

void TestLanguageModel::hungarianOutscoresEveryWrongKey_data()
{
    // Paragraphs written for this test, not taken from the training text, long as a
    // contest cipher: on a sentence or two a wrong key may read better, on this much text
    // the model has to tell.
    QTest::addColumn<QString>("text");
    QTest::newRow("weather") << QStringLiteral(
        "reggel óta esik az eső, ezért a gyerekek a szobában játszanak. anya teát főz, apa az újságot "
        "olvassa a kályha mellett. délután talán kisüt a nap, és akkor mindenki kimehet a kertbe. "
        "a kutya már az ajtó előtt várja, hogy végre sétálni vigyék a patak partjára.");
    QTest::newRow("kitchen") << QStringLiteral(
        "nagymama almás pitét süt, a konyhából édes illat száll ki az udvarra. az unokák körülállják "
        "az asztalt, és alig várják, hogy kihűljön a sütemény. közben a nagyapa a kertben dolgozik, "
        "a paradicsomot köti fel, és a szomszéddal beszélget a kerítésnél a holnapi vásárról.");
    QTest::newRow("letter") << QStringLiteral(
        "kedves barátom, köszönöm a leveledet, nagyon örültem neki. jövő héten meglátogatlak, ha nem "
        "jön közbe semmi. a vonat kilenc órakor indul, és délre ott leszek nálatok. hozok magammal egy "
        "könyvet is, amelyről már annyit meséltem, remélem, tetszeni fog neked is.");
}

void TestLanguageModel::hungarianOutscoresEveryWrongKey()
{
    QFETCH(QString, text);
    const solver::LoadResult loaded = solver::LoadLanguageModelFile(shippedModelPath());
    QVERIFY2(loaded.Model.has_value(), qPrintable(loaded.Error));
    const std::vector<int> plain = symbolsOf(solver::FoldToContest(text));
    const double right4 = loaded.Model->ScoreLog4(plain);
    const double right5 = loaded.Model->ScoreLog5(plain);
    std::array<int, AlphabetSize> seen{};
    for (int s : plain)
        ++seen[size_t(s)];
    // Every swap of two letters that the text holds more than once makes it less Hungarian
    // to either model. A letter that occurs once may lose to one that never occurs: a
    // word seen too rarely in the training text is where the word check takes over.
    for (int x = 0; x < solver::LetterCount; ++x)
        for (int y = x + 1; y < solver::LetterCount; ++y) {
            if (seen[size_t(x)] < 2 || seen[size_t(y)] < 2)
                continue;
            const std::vector<int> wrong = enciphered(plain, {{x, y}});
            const QString pair = QStringLiteral("%1 <-> %2").arg(solver::LetterOfCode(x)).arg(solver::LetterOfCode(y));
            QVERIFY2(loaded.Model->ScoreLog4(wrong) < right4, qPrintable("4-gram, " + pair));
            QVERIFY2(loaded.Model->ScoreLog5(wrong) < right5, qPrintable("5-gram, " + pair));
        }
}

void TestLanguageModel::readsTheTablesInSymbolOrder_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("e");
    QTest::newRow("letters") << 1 << 2 << 3 << 4 << 5;
    QTest::newRow("gaps at both ends") << GapCode << 0 << 7 << 30 << GapCode;
    QTest::newRow("the last index") << GapCode << GapCode << GapCode << GapCode << GapCode;
    QTest::newRow("the first index") << 0 << 0 << 0 << 0 << 0;
}

void TestLanguageModel::readsTheTablesInSymbolOrder()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, d);
    QFETCH(int, e);
    // One distinct value at (b c d e) in the 4-gram table, one stored 5-gram (a b c d e)
    // and a back-off weight for its context (a b c d).
    NgramFile file;
    file.Table4[Index4(b, c, d, e)] = char(3);
    file.Log1[size_t(e)] = -2.5f;
    const quint32 context = quint32(Index4(a, b, c, d));
    file.Grams5 = {{context * AlphabetSize + quint32(e), quint8(7)}};
    file.Backoffs = {{context, -1.5f}};
    const solver::LoadResult loaded = solver::LoadLanguageModel(file.Bytes());
    QVERIFY2(loaded.Model.has_value(), qPrintable(loaded.Error));
    const LanguageModel &m = *loaded.Model;

    QCOMPARE(m.Log4(b, c, d, e), -0.375f);
    QCOMPARE(m.Log4At(Index4(b, c, d, e)), -0.375f);
    QCOMPARE(m.Log4(e, d, c, b) == -0.375f, e == b && d == c);
    QCOMPARE(m.Log1(e), -2.5f);
    QCOMPARE(m.Log5(a, b, c, d, e), -0.875f);
    // Another last symbol in the same context: its weight on top of the 4-gram value.
    const int other = (e + 1) % AlphabetSize;
    QCOMPARE(m.Log5(a, b, c, d, other), -1.5f + m.Log4(b, c, d, other));
    // Another context without a weight: the 4-gram value as it is.
    const int first = (a + 1) % AlphabetSize;
    QCOMPARE(m.Log5(first, b, c, d, e), m.Log4(b, c, d, e));
}

void TestLanguageModel::refusesDamagedFiles_data()
{
    QTest::addColumn<Change>("change");       // applied to the sealed file
    QTest::addColumn<QString>("reason");      // a word the message holds

    const auto resealed = [](std::function<void(QByteArray &)> inner) {
        return Change([inner](QByteArray &file) { file = testsupport::Resealed(file, inner); });
    };
    const auto putU32 = [](QByteArray &body, int at, quint32 v) { qToLittleEndian(v, body.data() + at); };
    const auto putF32 = [](QByteArray &body, int at, float v) { qToLittleEndian(v, body.data() + at); };

    QTest::newRow("empty") << Change([](QByteArray &f) { f.clear(); }) << "nem a program";
    QTest::newRow("the magic alone") << Change([](QByteArray &f) { f = f.left(8); }) << "csonka";
    QTest::newRow("a foreign file") << Change([](QByteArray &f) { f[0] = 'P'; }) << "nem a program";
    QTest::newRow("cut in half") << Change([](QByteArray &f) { f.chop(f.size() / 2); }) << "csonka";
    QTest::newRow("last byte missing") << Change([](QByteArray &f) { f.chop(1); }) << "sérült";
    QTest::newRow("one byte appended") << Change([](QByteArray &f) { f.append('\0'); }) << "sérült";
    QTest::newRow("a flipped bit in the table") << Change([](QByteArray &f) { f[NgramFile::Table4At + 99] ^= 0x10; })
                                                << "sérült";
    QTest::newRow("a later version") << resealed([](QByteArray &b) { b[8] = 2; }) << "változat";
    QTest::newRow("another alphabet") << resealed([](QByteArray &b) { b[12] = 'b'; }) << "ábécé";
    QTest::newRow("another symbol count") << resealed([](QByteArray &b) { b[10] = 32; }) << "jelkészlet";
    QTest::newRow("sealed after a cut") << resealed([](QByteArray &b) { b.chop(3); }) << "csonka";
    QTest::newRow("sealed with a byte more") << resealed([](QByteArray &b) { b.append('\0'); }) << "hosszabb";
    QTest::newRow("a 5-gram count past the end") << resealed([=](QByteArray &b) { putU32(b, NgramFile::Count5At, 0xFFFFFFF0u); })
                                                 << "csonka";
    QTest::newRow("a positive probability") << resealed([=](QByteArray &b) { putF32(b, NgramFile::Decode4At + 8, 0.5f); })
                                            << "hibás";
    QTest::newRow("not a number") << resealed([=](QByteArray &b) { putF32(b, NgramFile::Log1At, std::nanf("")); })
                                  << "hibás";
    QTest::newRow("5-gram keys out of order") << resealed([=](QByteArray &b) {
        putU32(b, NgramFile::Count5At + 4, 900);   // the first of the keys 700, 800
    }) << "hibás";
    QTest::newRow("a 5-gram key past the last index") << resealed([=](QByteArray &b) {
        putU32(b, NgramFile::Count5At + 8, 0xFFFFFFFFu);
    }) << "hibás";
    QTest::newRow("a wild back-off weight") << resealed([=](QByteArray &b) { putF32(b, b.size() - 4, 1e9f); })
                                            << "hibás";
}

void TestLanguageModel::refusesDamagedFiles()
{
    QFETCH(Change, change);
    QFETCH(QString, reason);
    NgramFile file;
    file.Grams5 = {{700, 1}, {800, 2}};
    file.Backoffs = {{5, -0.25f}};
    QByteArray bytes = file.Bytes();
    QVERIFY(solver::LoadLanguageModel(bytes).Model.has_value());   // the fixture itself is sound
    change(bytes);
    const solver::LoadResult loaded = solver::LoadLanguageModel(bytes);
    QVERIFY(!loaded.Model.has_value());
    QVERIFY2(loaded.Error.contains(reason), qPrintable(loaded.Error));
}

void TestLanguageModel::refusesEveryFlippedBitOfTheShippedFile()
{
    QFile file(shippedModelPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A spread of places through the head, the dense table, the sparse part and the
    // checksum itself, each with another bit of its byte.
    QByteArray flipped = bytes;
    int bit = 0;
    for (qsizetype at : {qsizetype(0), qsizetype(9), bytes.size() - 1}) {
        flipped[at] = char(flipped[at] ^ 0x01);
        QVERIFY2(!solver::LoadLanguageModel(flipped).Model.has_value(), qPrintable(QString::number(at)));
        flipped[at] = bytes[at];
    }
    for (qsizetype at = 1; at < bytes.size(); at += 8191, bit = (bit + 1) % 8) {
        flipped[at] = char(flipped[at] ^ (1 << bit));
        QVERIFY2(!solver::LoadLanguageModel(flipped).Model.has_value(),
                 qPrintable(QStringLiteral("byte %1 bit %2").arg(at).arg(bit)));
        flipped[at] = bytes[at];
    }
}

void TestLanguageModel::refusesAMissingFile()
{
    const QString path = QStringLiteral(TITKOS_SOURCE_DIR "/nincs-ilyen/hu.ngram");
    const solver::LoadResult loaded = solver::LoadLanguageModelFile(path);
    QVERIFY(!loaded.Model.has_value());
    QVERIFY2(loaded.Error.contains(path), qPrintable(loaded.Error));
}

QTEST_GUILESS_MAIN(TestLanguageModel)
#include "tst_languagemodel.moc"
