/*
 * Checks the loader and the lookups of a table that gives a word two signed numbers, one for
 * standing before a punctuation mark and one for standing after it; above zero leans to a full
 * stop, below zero to a comma. The first two tests use a small file built in memory: one reads its
 * values back, the other damages it and expects a refusal with a fitting error text. The last
 * reads the table in the source tree and asks only for the direction and a least size. Qt Test
 * pairs each test with its _data slot by name and runs it once per row.
 */
#include "LanguageDataFiles.h"

#include "solver/LanguageData.h"
#include "solver/MarkWords.h"

#include <QtTest>

#include <functional>
#include <limits>

using testsupport::MarkWordsFile;

namespace {

using Change = std::function<void(QByteArray &)>;

// Two words in palette order: "amely" after a mark asks for a comma, "mondta" before one
// for a full stop.
QByteArray twoWords()
{
    return MarkWordsFile({{QStringLiteral("amely"), 0, -12}, {QStringLiteral("mondta"), 6, 1}});
}

} // namespace

// QTest::addColumn and QFETCH need the type known to Qt's meta-type system. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(Change)

class TestMarkWords : public QObject {
    Q_OBJECT

private slots:
    void readsEachWordsTwoValues_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("beforeMark");
        QTest::addColumn<double>("afterMark");
        // The file holds whole steps and the lookup returns them multiplied: the -12 in twoWords
        // comes back as -3.0, so a step is 0.25 here, and the 6 and 1 of "mondta" become 1.5 and
        // 0.25.
        QTest::newRow("a word asking for a comma after the mark") << QStringLiteral("amely") << 0.0 << -3.0;
        QTest::newRow("a word asking for a full stop after it") << QStringLiteral("mondta") << 1.5 << 0.25;
        QTest::newRow("a word the file does not hold tells nothing") << QStringLiteral("alma") << 0.0 << 0.0;
        // "amely" is in the file and begins this word, so a lookup by prefix would wrongly give
        // -3.0.
        QTest::newRow("a longer word is another word") << QStringLiteral("amelyet") << 0.0 << 0.0;
        QTest::newRow("empty") << QString() << 0.0 << 0.0;
    }
    void readsEachWordsTwoValues()
    {
        QFETCH(QString, word);
        QFETCH(double, beforeMark);
        QFETCH(double, afterMark);
        const solver::MarkWordsLoadResult loaded = solver::LoadMarkWords(twoWords());
        QVERIFY2(loaded.Words.has_value(), qPrintable(loaded.Error));
        QCOMPARE(loaded.Words->Size(), 2);
        QCOMPARE(loaded.Words->BeforeMark(word), beforeMark);
        QCOMPARE(loaded.Words->AfterMark(word), afterMark);
    }

    void refusesDamagedFiles_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("reason");
        // Applies the change and seals the file again, so that the loader gets past its damage
        // check to the check the row is about. A cut byte shows the difference: unsealed it is
        // "sérült", resealed it is "csonka". The inner function is captured by value because the
        // row runs after this _data slot has returned.
        const auto resealed = [](std::function<void(QByteArray &)> inner) {
            return Change([inner](QByteArray &file) { file = testsupport::Resealed(file, inner); });
        };
        // Offsets into the file: the step at 76, the word count at 80, the first length byte at 84
        // and the "a" of "amely" at 85. They must follow any change of the layout, or the rows
        // below damage other fields than they name.
        constexpr int stepAt = 8 + 4 + 64;
        constexpr int countAt = stepAt + 4;
        constexpr int firstWordAt = countAt + 4;   // its length byte, then "amely"

        QTest::newRow("empty") << Change([](QByteArray &f) { f.clear(); }) << "nem a program";
        QTest::newRow("the word list's magic") << Change([](QByteArray &f) { f.replace(0, 8, "TKWORDS\x1a"); })
                                               << "nem a program";
        QTest::newRow("a later version") << resealed([](QByteArray &b) { b[8] = 2; }) << "változata (2)";
        QTest::newRow("last byte missing") << Change([](QByteArray &f) { f.chop(1); }) << "sérült";
        QTest::newRow("a flipped bit") << Change([](QByteArray &f) { f[firstWordAt + 2] ^= 0x01; }) << "sérült";
        QTest::newRow("sealed after a cut") << resealed([](QByteArray &b) { b.chop(1); }) << "csonka";
        QTest::newRow("sealed with a byte more") << resealed([](QByteArray &b) { b.append('\x01'); }) << "hosszabb";
        QTest::newRow("a word count past the end") << resealed([](QByteArray &b) { b[countAt + 3] = '\x7f'; })
                                                   << "csonka";
        QTest::newRow("a step of no bits") << Change([](QByteArray &f) {
            f = MarkWordsFile({{QStringLiteral("amely"), 0, -12}}, 0.0f);
        }) << "hibás bejegyzés";
        // NaN compares false with everything, so a check for a step of zero or less alone would
        // let it through.
        QTest::newRow("a step that is no number") << Change([](QByteArray &f) {
            f = MarkWordsFile({{QStringLiteral("amely"), 0, -12}}, std::numeric_limits<float>::quiet_NaN());
        }) << "hibás bejegyzés";
        QTest::newRow("a letter past the alphabet") << resealed([](QByteArray &b) { b[firstWordAt + 1] = char(40); })
                                                    << "hibás betű";
        QTest::newRow("the gap inside a word") << resealed([](QByteArray &b) { b[firstWordAt + 1] = char(32); })
                                               << "hibás betű";
        QTest::newRow("a mark inside a word") << resealed([](QByteArray &b) { b[firstWordAt + 1] = char(31); })
                                              << "hibás betű";
        QTest::newRow("a word of no letters") << resealed([](QByteArray &b) { b[firstWordAt] = 0; }) << "";
        // The two entries differ in their values, so neither could be kept without dropping the
        // other.
        QTest::newRow("the same word twice") << Change([](QByteArray &f) {
            f = MarkWordsFile({{QStringLiteral("amely"), 0, -12}, {QStringLiteral("amely"), 4, 0}});
        }) << "hibás bejegyzés";
        QTest::newRow("a word said longer than the file") << resealed([](QByteArray &b) { b[firstWordAt] = char(250); })
                                                          << "csonka";
    }
    void refusesDamagedFiles()
    {
        QFETCH(Change, change);
        QFETCH(QString, reason);
        QByteArray bytes = twoWords();
        // The untouched file must load first; otherwise a broken fixture would pass as a refusal.
        QVERIFY(solver::LoadMarkWords(bytes).Words.has_value());
        change(bytes);
        const solver::MarkWordsLoadResult loaded = solver::LoadMarkWords(bytes);
        QVERIFY(!loaded.Words.has_value());
        QVERIFY(!loaded.Error.isEmpty());
        QVERIFY2(loaded.Error.contains(reason), qPrintable(loaded.Error));
    }

    // The shipped table, read with the rest of the language data: words that Hungarian
    // prose sets beside one mark far more than beside the other.
    void shippedTableTellsTheMarks_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("afterTheMark");
        QTest::addColumn<int>("sign");   // +1: a full stop, -1: a comma
        QTest::newRow("a relative pronoun follows a comma") << QStringLiteral("amelyek") << true << -1;
        QTest::newRow("an inflected relative pronoun follows a comma") << QStringLiteral("amelyet") << true << -1;
        QTest::newRow("valamint joins after a comma") << QStringLiteral("valamint") << true << -1;
        QTest::newRow("azonban is set off by a comma") << QStringLiteral("azonban") << false << -1;
        QTest::newRow("például is set off by a comma") << QStringLiteral("például") << false << -1;
        QTest::newRow("kérdezte follows a question, folded to a full stop")
            << QStringLiteral("kérdezte") << true << +1;
        QTest::newRow("köszönöm opens a sentence") << QStringLiteral("köszönöm") << true << +1;
    }
    void shippedTableTellsTheMarks()
    {
        QFETCH(QString, word);
        QFETCH(bool, afterTheMark);
        QFETCH(int, sign);
        const std::shared_ptr<const solver::LanguageData> data =
            solver::LoadLanguageData(QStringLiteral(TITKOS_SOURCE_DIR "/app"));
        QVERIFY2(data->Marks.has_value(), qPrintable(data->MarksError));
        QVERIFY(data->MarksError.isEmpty());
        const double bits = afterTheMark ? data->Marks->AfterMark(word) : data->Marks->BeforeMark(word);
        // Multiplying by the sign lets one comparison serve both marks: -3 bits for an expected
        // comma gives 3 and passes, while -0.5 gives 0.5 and fails, as does any value leaning the
        // other way.
        QVERIFY2(bits * sign >= 1, qPrintable(QStringLiteral("%1: %2 bits").arg(word).arg(bits)));
    }
};

QTEST_GUILESS_MAIN(TestMarkWords)
#include "tst_markwords.moc"
