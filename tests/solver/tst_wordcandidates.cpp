// The word candidates of the selected cell's word: which words, in which order, from the
// user's letters, the suggested letters and the two word lists.
#include "solver/WordCandidates.h"

#include "solver/WordChecker.h"

#include "ProgramDictionary.h"
#include "solver/WordList.h"

#include "board/Puzzle.h"

#include <QtTest>

namespace {

// Goes as the last argument into every WordCandidatesAt call of these tests. The ranking rows
// expect at most four words, so it cuts none of them.
constexpr int Limit = 40;

// A board written as the tests describe it: capitals name the symbols (A is symbol 0),
// a space is a word gap; user and suggested give letters as "A=a B=l".
struct BoardDescription {
    QString Cipher;
    QString User;
    QString Suggested;
};

// Reads the symbol from the item's first character and the letter from its third, so an item has
// to be exactly of the form "F=k", which gives (5, k). Empty parts are skipped, so a blank
// description gives no letters.
std::vector<std::pair<int, QChar>> lettersOf(const QString &spec)
{
    std::vector<std::pair<int, QChar>> out;
    for (const QString &item : spec.split(u' ', Qt::SkipEmptyParts))
        out.emplace_back(item[0].unicode() - u'A', item[2]);
    return out;
}

// Builds the board in the order cells, user's letters, suggested letters. A check that fails here
// ends only this helper: Qt Test records the failure, but the calling test runs on.
void setUp(board::Puzzle &puzzle, const BoardDescription &d)
{
    puzzle.ResetBoard();
    bool gap = false;
    for (QChar c : d.Cipher) {
        if (c == u' ') {
            // The space makes no cell of its own, it only marks the next one. In "ABCD EF" the E
            // is cell 4 and carries the gap, so the selected numbers of the rows count letters
            // without the spaces.
            gap = true;
            continue;
        }
        QVERIFY(puzzle.AppendCell(c.unicode() - u'A', gap));
        gap = false;
    }
    std::vector<board::SolvedCell> given;
    for (int i = 0; i < puzzle.CellCount(); ++i) {
        board::SolvedCell cell;
        cell.Spelled = true;
        // Starts from the letter the cell has, so a symbol the description leaves out keeps it.
        // The loop below goes by symbol, so "B=o" on "ABCDBEFG" fills cells 1 and 4 alike.
        cell.Letter = puzzle.CellAt(i).Letter;
        for (const auto &[symbol, letter] : lettersOf(d.User))
            if (puzzle.CellAt(i).Symbol == symbol)
                cell.Letter = letter;
        given.push_back(cell);
    }
    puzzle.LayOverSolution(given);
    std::array<board::SymbolHint, board::SymbolCount> hints{};
    // The hints are indexed by symbol, not by cell; symbols without a suggestion keep the empty
    // hint.
    for (const auto &[symbol, letter] : lettersOf(d.Suggested))
        hints[size_t(symbol)].Letter = letter;
    // The board has to report as many letters taken as the description names, so a suggestion it
    // does not take fails here rather than as a puzzling order of candidates later.
    if (!d.Suggested.isEmpty())
        QCOMPARE(puzzle.GiveSuggestedLetters(hints), int(lettersOf(d.Suggested).size()));
}

// "word:count" items.
solver::WordList listOf(const QStringList &items)
{
    solver::WordList list;
    for (const QString &item : items) {
        const QStringList parts = item.split(u':');
        // An item without a count, as the store rows have them, is added with 1.
        list.Add(parts[0], parts.size() > 1 ? parts[1].toULongLong() : 1);
    }
    return list;
}

QStringList asStrings(const std::vector<QString> &words) { return QStringList(words.begin(), words.end()); }

// Takes the list from the source tree. When loading fails the result is empty and the error text
// is dropped, so callers check has_value() before they use it.
std::optional<solver::WordList> shippedList()
{
    solver::WordListLoadResult loaded =
        solver::LoadWordListFile(QStringLiteral(TITKOS_SOURCE_DIR "/app/") + solver::WordListFileName());
    return std::move(loaded.List);
}

} // namespace

// The ranking test works on small lists made in its rows; the other tests read the shipped list,
// so a change of that file can fail them without any change of code.
class TestWordCandidates : public QObject {
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void oneLetterWordOffersTheLanguagesOneLetterWords_data();
    void oneLetterWordOffersTheLanguagesOneLetterWords();
    void shippedListOffersInflectedFormsNamesAndNumbers_data();
    void shippedListOffersInflectedFormsNamesAndNumbers();
    void shippedListHoldsOnlyDictionaryWords();
};

// The rows together fix the order. Words that agree with every suggested letter form the first
// group, other words that fit the user's letters the second; inside each group the store's words
// come before the list's, and a word found in both stands once.
void TestWordCandidates::ranking_data()
{
    QTest::addColumn<QString>("cipher");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("store");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("expected");

    const QStringList sixes = {QStringLiteral("számok:90"), QStringLiteral("remény:50"), QStringLiteral("alszik:2")};
    QTest::newRow("no letters: by frequency")
        << "ABCDEF" << "" << "" << 0 << QStringList() << sixes
        << QStringList{"számok", "remény", "alszik"};
    QTest::newRow("the word of the suggested letters comes first, however rare")
        << "ABCDEF" << "" << "A=a B=l C=s D=z E=i F=k" << 2 << QStringList() << sixes
        << QStringList{"alszik", "számok", "remény"};
    // The user's k at the end rules out "remény", while the suggested letters rule out nothing:
    // "számok" only falls into the second group.
    QTest::newRow("the user's letters narrow both groups")
        << "ABCDEF" << "F=k" << "A=a B=l C=s D=z E=i" << 0 << QStringList() << sixes
        << QStringList{"alszik", "számok"};

    const QStringList fours = {QStringLiteral("part:90"), QStringLiteral("hold:80"), QStringLiteral("kert:10"),
                               QStringLiteral("kard:5")};
    // "kard" has the suggested k but not the e, which earns it nothing: with its count of 5 it
    // stays behind "part" (90) and "hold" (80).
    QTest::newRow("agreeing with only some suggested letters is the second group")
        << "ABCD" << "" << "A=k B=e" << 0 << QStringList() << fours
        << QStringList{"kert", "part", "hold", "kard"};
    // Both store words count 1 and "kard" is added first, yet "hold" is expected before it, so the
    // order of adding does not decide. "part" comes last in spite of its 90, being only in the
    // list.
    QTest::newRow("the store's words lead each group")
        << "ABCD" << "" << "A=k B=e" << 0 << QStringList{"kard", "hold"} << fours
        << QStringList{"kert", "hold", "kard", "part"};
    QTest::newRow("a store word of the first group before the list's")
        << "ABCD" << "" << "A=k B=e" << 0 << QStringList{"kert", "part"}
        << QStringList{"kern:99", "part:90", "kard:5"}
        << QStringList{"kert", "kern", "part", "kard"};
    QTest::newRow("no suggestion: the store's words, then the list's")
        << "ABCD" << "" << "" << 0 << QStringList{"kard"} << fours
        << QStringList{"kard", "part", "hold", "kert"};

    // "ha" is out because the user gave h to D, a symbol of the other word. The e is only
    // suggested for C, so "ez" and "te" may still use it.
    QTest::newRow("a user's letter elsewhere is taken, a suggested one is not")
        << "AB CD" << "D=h" << "C=e" << 0 << QStringList()
        << QStringList{"ez:90", "az:80", "te:40", "ha:20"}
        << QStringList{"ez", "az", "te"};
    // "alszik" fills six cells and the suggested full stop the seventh. "kincset" needs all seven
    // cells and is still offered, because a suggested mark does not bind.
    QTest::newRow("a suggested mark at the end stays after the suggested word")
        << "ABCDEFG" << "" << "A=a B=l C=s D=z E=i F=k G=." << 0 << QStringList()
        << QStringList{"kincset:90", "alszik:2"}
        << QStringList{"alszik.", "kincset"};
    QTest::newRow("a finished word offers nothing")
        << "ABCD" << "A=k B=e C=r D=t" << "" << 1 << QStringList{"kert"} << fours << QStringList();
    QTest::newRow("a finished word with one suggested letter is still open")
        << "ABCD" << "A=k B=e C=r" << "D=t" << 1 << QStringList() << fours
        << QStringList{"kert"};
    // Cell 5 is the F, so the word is "EF" and "kert" is no candidate. The suggested letters spell
    // "az", which therefore passes the more frequent "ez".
    QTest::newRow("the selection decides the word")
        << "ABCD EF" << "" << "E=a F=z" << 5 << QStringList() << QStringList{"ez:90", "az:80", "kert:10"}
        << QStringList{"az", "ez"};
}

void TestWordCandidates::ranking()
{
    QFETCH(QString, cipher);
    QFETCH(QString, user);
    QFETCH(QString, suggested);
    QFETCH(int, selected);
    QFETCH(QStringList, store);
    QFETCH(QStringList, list);
    QFETCH(QStringList, expected);

    board::Puzzle puzzle;
    setUp(puzzle, {cipher, user, suggested});
    const solver::WordList storeWords = listOf(store);
    const solver::WordList listWords = listOf(list);
    QCOMPARE(asStrings(solver::WordCandidatesAt(puzzle, selected, &storeWords, &listWords, Limit)), expected);
}

void TestWordCandidates::oneLetterWordOffersTheLanguagesOneLetterWords_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("absent");

    QTest::newRow("no letter") << "" << "" << "a" << "";
    QTest::newRow("the suggested letter first") << "" << "B=s" << "s" << "";
    QTest::newRow("a letter the user gave elsewhere is not offered") << "A=a" << "" << "" << "a";
}

void TestWordCandidates::oneLetterWordOffersTheLanguagesOneLetterWords()
{
    QFETCH(QString, user);
    QFETCH(QString, suggested);
    QFETCH(QString, first);
    QFETCH(QString, absent);

    const std::optional<solver::WordList> list = shippedList();
    QVERIFY(list.has_value());
    board::Puzzle puzzle;
    // The cells are A, C, B, C, D, so cell 2 is the B standing alone between two gaps.
    setUp(puzzle, {QStringLiteral("AC B CD"), user, suggested});
    const QStringList words = asStrings(solver::WordCandidatesAt(puzzle, 2, nullptr, &*list, Limit));
    QVERIFY(!words.isEmpty());
    // The article, "s" (és), "e", "ő" and "ó" folded, the interjection "á": never a bare letter.
    const QString hungarian = QStringLiteral("aseöoá");
    // The size is checked too, because contains() looks for a substring and would accept "as" as
    // well.
    for (const QString &word : words)
        QVERIFY2(word.size() == 1 && hungarian.contains(word), qPrintable(words.join(u' ')));
    if (!first.isEmpty())
        QCOMPARE(words.front(), first);
    if (!absent.isEmpty())
        QVERIFY2(!words.contains(absent), qPrintable(words.join(u' ')));
}

void TestWordCandidates::shippedListOffersInflectedFormsNamesAndNumbers_data()
{
    QTest::addColumn<QString>("cipher");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");

    // Each word with its first letter open, the rest the user's: the list must hold the
    // word itself, an inflected form, a place's case or a number in words.
    QTest::newRow("?incset: the accusative of kincs") << "ABCDEFG" << "B=i C=n D=c E=s F=e G=t" << "kincset";
    QTest::newRow("?udapesten: a place in a case") << "ABCDEFGHFI" << "B=u C=d D=a E=p F=e G=s H=t I=n"
                                                   << "budapesten";
    QTest::newRow("?opronba: a town in the illative") << "ABCDBEFG" << "B=o C=p D=r E=n F=b G=a" << "sopronba";
    // The open symbol A stands at both ends here, so one letter has to fit the first and the last
    // cell.
    QTest::newRow("?izenké?: a number in words") << "ABCDEFGA" << "B=i C=z D=e E=n F=k G=é" << "tizenkét";
    QTest::newRow("?tvenkét: another") << "ABCDEFGB" << "B=t C=v D=e E=n F=k G=é" << "ötvenkét";
    QTest::newRow("?etőfi: a name folded") << "ABCDEF" << "B=e C=t D=ö E=f F=i" << "petöfi";
}

void TestWordCandidates::shippedListOffersInflectedFormsNamesAndNumbers()
{
    QFETCH(QString, cipher);
    QFETCH(QString, user);
    QFETCH(QString, expected);

    const std::optional<solver::WordList> list = shippedList();
    QVERIFY(list.has_value());
    board::Puzzle puzzle;
    setUp(puzzle, {cipher, user, QString()});
    const QStringList words = asStrings(solver::WordCandidatesAt(puzzle, 0, nullptr, &*list, Limit));
    // Only the presence of the word is asked, not its place, so new words in the list that differ
    // in the open letter do no harm while the expected one stays within Limit.
    QVERIFY2(words.contains(expected), qPrintable(words.join(u' ')));
}

void TestWordCandidates::shippedListHoldsOnlyDictionaryWords()
{
    // The list is generated through the same rule as the word check of the suggestion,
    // so every word of it passes that check (the one-letter words are the language's own).
    const std::unique_ptr<solver::WordChecker> checker = ProgramWordChecker();
    // Without a working checker there is nothing to compare with, so the test is skipped with the
    // checker's own message instead of failing.
    if (!checker->IsReady())
        QSKIP(qPrintable(checker->Error()));
    const std::optional<solver::WordList> list = shippedList();
    QVERIFY(list.has_value());
    // Under the sanitizers each check costs some ten times as much; there a sixteenth of
    // the words, spread over the whole list, is enough to watch the memory of the check.
    const int step = qEnvironmentVariableIsSet("TITKOS_SANITIZED") ? 16 : 1;
    QStringList refused;
    for (int k = 0; k < list->Size(); k += step) {
        const QString &word = list->WordAt(k);
        if (word.size() > 1 && !checker->IsWord(word))
            refused += word;
    }
    // Names at most twenty of the refused words, which keeps the message readable when many fail.
    QVERIFY2(refused.isEmpty(), qPrintable(refused.mid(0, 20).join(u' ')));
}

QTEST_GUILESS_MAIN(TestWordCandidates)
#include "tst_wordcandidates.moc"
