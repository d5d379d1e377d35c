#include "ProgramDictionary.h"
#include "SolverFixture.h"

#include "board/Palette.h"
#include "solver/Suggester.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"

#include <QtTest>

#include <memory>

#include <set>

using namespace testsupport;

namespace {

// Plaintexts of our own, folded to the contest alphabet by hand: none of them is in the
// language data or the benchmark's texts.
const QString longText = QStringLiteral(
    "reggel korán keltünk, mert a vonat hétkor indult a keleti pályaudvarrol. a peronon már "
    "sokan várakoztak, csomagokkal és gyerekekkel. amikor végre megérkezett a szerelvény, "
    "mindenki egyszerre akart felszállni, igy a kalauznak kellett rendet tenni. az uton a "
    "nagymama szendvicseket osztott, a gyerekek pedig az ablakbol nézték a mezöket, a "
    "folyokat és a kis falvakat. délre értünk a tohoz, ahol a nagybácsi már várt ránk.");
// The tests on this text check rules that an answer has to keep, such as fixed letters and
// repeatability; none of them asks for the text itself to be found.
const QString shortText = QStringLiteral(
    "a levelet holnap reggel viszem el a postára, mert ma már zárva van.");

// Every letter the suggestion gives comes from the palette and no two symbols share one.
void verifyKeyIsConsistent(const solver::Problem &problem, const solver::Suggestion &suggestion)
{
    // Only symbols that occur are checked, since the others carry no letter. A failed check
    // returns from this helper alone: the test is marked as failed, but its caller goes on with
    // the next line.
    std::set<int> occurring(problem.Symbols.begin(), problem.Symbols.end());
    std::set<QChar> given;
    for (int s : occurring) {
        const QChar letter = suggestion.Symbols[size_t(s)].Letter;
        QVERIFY2(board::PalettePlaceOfLetter(letter) >= 0, qPrintable(QString(letter)));
        // insert() reports false in second when the letter is already in the set, which means that
        // an earlier symbol got it too.
        QVERIFY2(given.insert(letter).second, qPrintable(QStringLiteral("%1 twice").arg(letter)));
        QVERIFY(suggestion.Symbols[size_t(s)].Confidence >= 0);
        QVERIFY(suggestion.Symbols[size_t(s)].Confidence <= 1);
    }
}

// Bounds the search by restarts and not by time, so its result does not hang on the speed of the
// machine. With restarts 0 the solver takes the amount of work from the cipher itself.
solver::Options deterministic(int restarts, int threads = 0)
{
    solver::Options options;
    options.Seed = 7;
    options.MaxRestarts = restarts;
    options.Threads = threads;
    options.TimeLimitMs = 60000;   // a slow sanitizer run must not reach the safety net
    return options;
}

} // namespace

class TestSuggester : public QObject {
    Q_OBJECT

    std::optional<solver::LanguageModel> model_;
    // The word polish's helpers, for the rows that use them.
    std::unique_ptr<solver::WordChecker> checker_;
    // Options carry a plain pointer to this list, so it has to stay in place and unchanged while a
    // search uses it.
    std::optional<solver::WordList> vocabulary_;

    // A null checker makes Suggest work from the language model alone. The pointer is only lent;
    // checker_ keeps the ownership.
    const solver::WordChecker *checkerFor(bool withWords) const { return withWords ? checker_.get() : nullptr; }
    // Works on its own copy of the options, so calls can be nested around deterministic(). The
    // vocabulary goes in only together with the checker, which is why both take the same flag.
    solver::Options withVocabulary(solver::Options options, bool withWords) const
    {
        if (withWords)
            options.Vocabulary = &*vocabulary_;
        return options;
    }

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so they may dereference
    // model_ and vocabulary_ without a check of their own.
    void initTestCase()
    {
        QString error;
        model_ = LoadCommittedModel(&error);
        QVERIFY2(model_.has_value(), qPrintable(error));
        checker_ = ProgramWordChecker();
        QVERIFY2(checker_->IsReady(), qPrintable(checker_->Error()));
        solver::WordListLoadResult list = solver::LoadWordListFile(
            QStringLiteral(TITKOS_SOURCE_DIR "/app/") + solver::WordListFileName());
        // The list is checked before it is moved from, so a failed load ends here with the
        // loader's own message.
        QVERIFY2(list.List.has_value(), qPrintable(list.Error));
        vocabulary_ = std::move(list.List);
    }

    void longTextSolvesCompletely_data()
    {
        // The step has to be odd: only then do the 32 codes land on 32 different symbols. With
        // step 7 and shift 3, code 0 gives 3, code 1 gives 10 and code 5 gives 38 % 32 = 6. An
        // even step would put two letters on one symbol.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("shift");
        QTest::newRow("key shifted by 5") << 1 << 5;
        QTest::newRow("key of step 7") << 7 << 3;
        QTest::newRow("key of step 13") << 13 << 30;
    }
    void longTextSolvesCompletely()
    {
        QFETCH(int, step);
        QFETCH(int, shift);
        const TestCipher cipher = Encipher(longText, step, shift);
        // Guards the premise of the test: only a text of this length is expected to be solved to
        // the last letter. The count is in cells, not in characters of the source text.
        QVERIFY(cipher.Plain.size() >= 300);
        // No checker is passed, so the language model alone has to find the key.
        const solver::Suggestion suggestion =
            solver::Suggest(cipher.Problem, *model_, nullptr, deterministic(32));
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        verifyKeyIsConsistent(cipher.Problem, suggestion);
        QString wrongLetters, wrongMarks;
        // Stays true only while each "." cell reads "," and each "," cell reads "."; a single mark
        // that came out right, or as a letter, clears it.
        bool marksExchanged = true;
        for (size_t i = 0; i < cipher.Plain.size(); ++i) {
            const QChar plain = cipher.Plain[i];
            const QChar given = suggestion.Symbols[size_t(cipher.Problem.Symbols[i])].Letter;
            const bool mark = plain == u'.' || plain == u',';
            if (mark)
                marksExchanged = marksExchanged && given == (plain == u'.' ? u',' : u'.');
            // Wrong cells are gathered before anything is checked, so a failure lists them all.
            // Letters and marks go to separate strings because they are judged by different rules.
            if (given == plain)
                continue;
            (mark ? wrongMarks : wrongLetters) += QStringLiteral(" %1->%2").arg(plain, given);
        }
        QVERIFY2(wrongLetters.isEmpty(), qPrintable(wrongLetters));
        // "." and "," after a word score within a bit or two of each other under the language
        // data, so which of the two symbols is which flips from one version of the data to the
        // next. Anything but the two marks exchanged whole is still a fault.
        if (!wrongMarks.isEmpty() && marksExchanged)
            qWarning("The marks came out exchanged:%s", qPrintable(wrongMarks));
        else
            QVERIFY2(wrongMarks.isEmpty(), qPrintable(wrongMarks));
    }

    void fixedLettersAreKeptAndNeverReused_data()
    {
        QTest::addColumn<QString>("fixedLetters");   // plain letters whose symbols get a letter
        QTest::addColumn<QString>("givenLetters");   // the letter each of those symbols gets
        QTest::addColumn<bool>("withWords");         // the word polish takes part
        // Each case is added twice, with and without the word polish, because the polish changes
        // letters too and must respect the fixed ones as the search does.
        for (bool withWords : {false, true}) {
            const char *polish = withWords ? ", word polish" : "";
            QTest::addRow("one right letter%s", polish) << QStringLiteral("e") << QStringLiteral("e") << withWords;
            // The text has a "t" of its own, so the symbol that really stands for "t" has to make
            // do with another letter.
            QTest::addRow("a wrong letter taken from another symbol%s", polish)
                << QStringLiteral("a") << QStringLiteral("t") << withWords;
            // The symbol of "e" gets "l" and the symbol of "l" gets "e", so each letter is fixed
            // on the wrong one of the two.
            QTest::addRow("two letters swapped by the user%s", polish)
                << QStringLiteral("el") << QStringLiteral("le") << withWords;
            // The short text has no "k", so the fixed symbol does not occur in the cipher. What is
            // left to prove is that "q" is kept from the symbols that do occur.
            QTest::addRow("a letter the text does not use%s", polish)
                << QStringLiteral("k") << QStringLiteral("q") << withWords;
            // Here "a", "s" and "t" keep their right letters, while "e" gets "o", "i" gets "e" and
            // "o" gets "i".
            QTest::addRow("several right and wrong%s", polish)
                << QStringLiteral("aeiost") << QStringLiteral("aoeist") << withWords;
        }
    }
    void fixedLettersAreKeptAndNeverReused()
    {
        QFETCH(QString, fixedLetters);
        QFETCH(QString, givenLetters);
        QFETCH(bool, withWords);
        TestCipher cipher = Encipher(shortText, 5, 11);
        std::set<int> fixedSymbols;
        for (int k = 0; k < fixedLetters.size(); ++k) {
            // Repeats the key of the Encipher call above, so the two must be changed together. A
            // letter with code 6 stands on symbol (6 * 5 + 11) % 32 = 9.
            const int symbol = (solver::CodeOfLetter(fixedLetters[k]) * 5 + 11) % 32;
            cipher.Problem.Fixed[size_t(symbol)] = givenLetters[k];
            fixedSymbols.insert(symbol);
        }
        const solver::Suggestion suggestion = solver::Suggest(
            cipher.Problem, *model_, checkerFor(withWords), withVocabulary(deterministic(8), withWords));
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        verifyKeyIsConsistent(cipher.Problem, suggestion);
        std::set<int> occurring(cipher.Problem.Symbols.begin(), cipher.Problem.Symbols.end());
        for (int s : occurring) {
            const solver::SymbolSuggestion &symbol = suggestion.Symbols[size_t(s)];
            // A fixed letter must come back unchanged and marked as fixed, even where it is wrong.
            if (fixedSymbols.count(s)) {
                QCOMPARE(symbol.Letter, cipher.Problem.Fixed[size_t(s)]);
                QVERIFY(symbol.Fixed);
                continue;
            }
            QVERIFY(!symbol.Fixed);
            // The letters given are taken for good, so no free symbol may get one, not even the
            // symbol whose right letter it would be.
            QVERIFY2(!givenLetters.contains(symbol.Letter),
                     qPrintable(QStringLiteral("%1 reused").arg(symbol.Letter)));
            // Alternatives are held to the same rule: taking one that is already fixed elsewhere
            // would give two symbols the same letter.
            for (QChar alternative : symbol.Alternatives)
                QVERIFY2(!givenLetters.contains(alternative),
                         qPrintable(QStringLiteral("%1 offered").arg(alternative)));
        }
    }

    void allFixedBoardReturnsItself_data()
    {
        QTest::addColumn<bool>("rightKey");
        QTest::newRow("the right letters") << true;
        QTest::newRow("letters that make no sense") << false;
    }
    void allFixedBoardReturnsItself()
    {
        QFETCH(bool, rightKey);
        TestCipher cipher = Encipher(shortText, 3, 2);
        for (size_t i = 0; i < cipher.Plain.size(); ++i) {
            const int symbol = cipher.Problem.Symbols[i];
            // The senseless key takes the palette from its far end: symbol 0 gets place 31 and
            // symbol 31 gets place 0. Different symbols still get different places, so the board
            // is consistent and must not be refused.
            cipher.Problem.Fixed[size_t(symbol)] =
                rightKey ? cipher.Plain[i] : board::Palette()[size_t(31 - symbol)].Letter;
        }
        const solver::Suggestion suggestion =
            solver::Suggest(cipher.Problem, *model_, nullptr, deterministic(4));
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        for (int s : cipher.Problem.Symbols) {
            QCOMPARE(suggestion.Symbols[size_t(s)].Letter, cipher.Problem.Fixed[size_t(s)]);
            QVERIFY(suggestion.Symbols[size_t(s)].Fixed);
        }
        // With every symbol fixed there is nothing left to search, yet the key must still be
        // scored. A score is below zero even for the right letters, and a higher one is better.
        QVERIFY(suggestion.Score < 0);
    }

    void unusualBoardsDoNotFail_data()
    {
        QTest::addColumn<QList<int>>("symbols");
        // These are cell indexes, not symbols: in the last row the 1 puts the gap before the
        // second cell, which holds symbol 2.
        QTest::addColumn<QList<int>>("gapsBefore");
        // Runs from 31 down to 0. As symbols it is a reversed alphabet; as gaps it holds every
        // index from 0 to 31, so each of the 32 cells gets one.
        QList<int> all;
        for (int s = 31; s >= 0; --s)
            all << s;
        QTest::newRow("one cell") << QList<int>{17} << QList<int>{};
        QTest::newRow("one cell after a gap") << QList<int>{0} << QList<int>{0};
        QTest::newRow("32 distinct symbols") << all << QList<int>{};
        QTest::newRow("32 distinct symbols, a gap before each") << all << all;
        // The gaps at 3, 6 and 9 cut the row into four words of three equal letters, which no real
        // text would have.
        QTest::newRow("one symbol twelve times")
            << QList<int>{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4} << QList<int>{3, 6, 9};
        QTest::newRow("two symbols, a gap between") << QList<int>{1, 2} << QList<int>{1};
    }
    void unusualBoardsDoNotFail()
    {
        QFETCH(QList<int>, symbols);
        QFETCH(QList<int>, gapsBefore);
        solver::Problem problem;
        for (int i = 0; i < symbols.size(); ++i) {
            problem.Symbols.push_back(symbols[i]);
            problem.GapBefore.push_back(gapsBefore.contains(i));
        }
        const solver::Suggestion suggestion =
            solver::Suggest(problem, *model_, nullptr, deterministic(4));
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        verifyKeyIsConsistent(problem, suggestion);
        // A symbol that does not stand on the board has nothing to be judged by, so it must come
        // back without a letter.
        for (int s = 0; s < 32; ++s)
            if (!symbols.contains(s))
                QCOMPARE(suggestion.Symbols[size_t(s)].Letter, board::NoLetter);
    }

    void boardWithoutConsistentKeyIsRefused_data()
    {
        QTest::addColumn<QList<int>>("symbols");
        QTest::addColumn<QString>("fixed");   // letter per symbol 0.., "-" for none
        QTest::newRow("empty board") << QList<int>{} << QString();
        // The string is read by position: symbols 0 and 1 both get "a", and symbol 2 stays free.
        QTest::newRow("one letter fixed for two symbols") << QList<int>{0, 1, 2} << QStringLiteral("aa");
        QTest::newRow("a fixed letter outside the palette") << QList<int>{0, 1} << QStringLiteral("í");
        // Symbol 0 is free and symbol 1 gets "A". The solver has to refuse the capital and not
        // fold it to "a".
        QTest::newRow("a capital fixed letter") << QList<int>{0, 1} << QStringLiteral("-A");
        // This row and the next stand just outside the range 0 to 31, one at each end.
        QTest::newRow("a symbol past 31") << QList<int>{0, 32} << QString();
        QTest::newRow("a negative symbol") << QList<int>{-1, 3} << QString();
    }
    void boardWithoutConsistentKeyIsRefused()
    {
        QFETCH(QList<int>, symbols);
        QFETCH(QString, fixed);
        solver::Problem problem;
        for (int s : symbols) {
            problem.Symbols.push_back(s);
            problem.GapBefore.push_back(false);
        }
        for (int s = 0; s < fixed.size(); ++s)
            if (fixed[s] != u'-')
                problem.Fixed[size_t(s)] = fixed[s];
        const solver::Suggestion suggestion =
            solver::Suggest(problem, *model_, nullptr, deterministic(2));
        // A board that cannot be solved is reported through Ok and a message, which the caller can
        // show, and not by an empty suggestion alone.
        QVERIFY(!suggestion.Ok);
        QVERIFY(!suggestion.Error.isEmpty());
    }

    void sameSeedSameAnswerOnAnyThreadCount_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("two threads") << 2;
        QTest::newRow("five threads") << 5;
        // More threads than the twelve restarts of the test, so there is not a whole restart for
        // each of them.
        QTest::newRow("sixteen threads") << 16;
    }
    void sameSeedSameAnswerOnAnyThreadCount()
    {
        QFETCH(int, threads);
        const TestCipher cipher = Encipher(shortText, 9, 4);
        // The run on one thread is the measure. The other differs from it in the thread count
        // alone, so any difference in the answer comes from how the work was shared out.
        const solver::Suggestion alone =
            solver::Suggest(cipher.Problem, *model_, nullptr, deterministic(12, 1));
        const solver::Suggestion shared =
            solver::Suggest(cipher.Problem, *model_, nullptr, deterministic(12, threads));
        QVERIFY(alone.Ok && shared.Ok);
        QCOMPARE(shared.Score, alone.Score);
        for (int s = 0; s < 32; ++s) {
            QCOMPARE(shared.Symbols[size_t(s)].Letter, alone.Symbols[size_t(s)].Letter);
            QCOMPARE(shared.Symbols[size_t(s)].Alternatives, alone.Symbols[size_t(s)].Alternatives);
        }
    }

    // The work is fixed by the cipher, so every thread count gives the same suggestion.
    void sameAnswerWithOneThreadAndMany_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<bool>("gaps");
        QTest::addColumn<QString>("fixedLetters");   // plain letters given their right letter
        QTest::addColumn<int>("restarts");           // 0: the work the cipher calls for
        QTest::addColumn<bool>("withWords");
        QTest::newRow("short text") << shortText << true << QString() << 10 << false;
        QTest::newRow("short text, word polish") << shortText << true << QString() << 10 << true;
        // With restarts at 0 the solver sets the amount of work, so this row also shows that the
        // amount does not depend on the thread count.
        QTest::newRow("long text, its own work") << longText << true << QString() << 0 << true;
        QTest::newRow("long text without gaps") << longText << false << QString() << 4 << true;
        QTest::newRow("short text, two letters given") << shortText << true << QStringLiteral("ae") << 8 << true;
    }
    void sameAnswerWithOneThreadAndMany()
    {
        QFETCH(QString, plain);
        QFETCH(bool, gaps);
        QFETCH(QString, fixedLetters);
        QFETCH(int, restarts);
        QFETCH(bool, withWords);
        TestCipher cipher = Encipher(plain, 11, 9);
        // Clears the flags but keeps their number, since there has to be one for each cell.
        if (!gaps)
            cipher.Problem.GapBefore.assign(cipher.Problem.GapBefore.size(), false);
        // Finds the symbol with the step 11 and shift 9 used above and fixes its right letter.
        // With no letters listed the loop does nothing.
        for (QChar letter : fixedLetters)
            cipher.Problem.Fixed[size_t((solver::CodeOfLetter(letter) * 11 + 9) % 32)] = letter;
        // Both runs get their options from here, so nothing but the thread count can differ
        // between them.
        const auto suggest = [&](int threads) {
            solver::Options options = withVocabulary(deterministic(restarts, threads), withWords);
            return solver::Suggest(cipher.Problem, *model_, checkerFor(withWords), options);
        };
        const solver::Suggestion alone = suggest(1);
        const solver::Suggestion shared = suggest(6);
        QVERIFY2(alone.Ok && shared.Ok, qPrintable(alone.Error + shared.Error));
        // A search stopped by the clock does as much as the machine had time for, so its result
        // could not be compared. This has to hold before the comparisons below mean anything.
        QVERIFY(!alone.Work.TimeLimitReached && !shared.Work.TimeLimitReached);
        // The work is compared before the answer, so a failure here tells that the threads did a
        // different amount of searching, not merely that they chose another key.
        QCOMPARE(shared.Work.Restarts, alone.Work.Restarts);
        QCOMPARE(shared.Work.AnnealSteps, alone.Work.AnnealSteps);
        QCOMPARE(shared.Score, alone.Score);
        for (int s = 0; s < 32; ++s) {
            QCOMPARE(shared.Symbols[size_t(s)].Letter, alone.Symbols[size_t(s)].Letter);
            QCOMPARE(shared.Symbols[size_t(s)].Confidence, alone.Symbols[size_t(s)].Confidence);
            QCOMPARE(shared.Symbols[size_t(s)].Alternatives, alone.Symbols[size_t(s)].Alternatives);
            QCOMPARE(shared.Symbols[size_t(s)].AlternativeConfidence, alone.Symbols[size_t(s)].AlternativeConfidence);
        }
    }

    // A cipher written without gaps, at about the length where its search used to miss the
    // key, is solved at the work it calls for (the word polish taking part, as in the program)
    // and comes out the same on one thread and many.
    void cipherWithoutGapsIsSolvedAtItsOwnWork_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("shift");
        QTest::newRow("250 cells, key of step 7") << 250 << 7 << 3;
        QTest::newRow("250 cells, key of step 13") << 250 << 13 << 30;
        QTest::newRow("200 cells, key shifted by 5") << 200 << 1 << 5;
    }
    void cipherWithoutGapsIsSolvedAtItsOwnWork()
    {
        QFETCH(int, cells);
        QFETCH(int, step);
        QFETCH(int, shift);
        const TestCipher whole = Encipher(longText, step, shift);
        // The two assign calls below take the first cells of the long text, so it must have at
        // least that many; an iterator past the end would be undefined behaviour.
        QVERIFY(int(whole.Plain.size()) >= cells);
        solver::Problem problem;
        problem.Symbols.assign(whole.Problem.Symbols.begin(), whole.Problem.Symbols.begin() + cells);
        // Each cell still needs its flag, set to false, because the lengths of Symbols and
        // GapBefore belong together.
        problem.GapBefore.assign(size_t(cells), false);
        const auto suggest = [&](int threads) {
            // Restarts 0 is the point of this test: the solver itself has to judge how much work a
            // cipher without gaps needs.
            return solver::Suggest(problem, *model_, checker_.get(), withVocabulary(deterministic(0, threads), true));
        };
        const solver::Suggestion alone = suggest(1);
        const solver::Suggestion shared = suggest(6);
        QVERIFY2(alone.Ok && shared.Ok, qPrintable(alone.Error + shared.Error));
        QVERIFY(!alone.Work.TimeLimitReached && !shared.Work.TimeLimitReached);
        // Checking one of the two is enough, as the letters of the other are compared with it
        // below.
        verifyKeyIsConsistent(problem, alone);
        QCOMPARE(shared.Work.Restarts, alone.Work.Restarts);
        QCOMPARE(shared.Score, alone.Score);
        for (int s = 0; s < 32; ++s)
            QCOMPARE(shared.Symbols[size_t(s)].Letter, alone.Symbols[size_t(s)].Letter);
        // Counts cells, not symbols, so a wrong common letter costs more than a wrong rare one. At
        // 95 percent, 250 cells need 238 right ones and so allow 12 wrong; 200 cells need 190.
        int right = 0;
        QString wrong;
        for (int i = 0; i < cells; ++i) {
            const QChar given = alone.Symbols[size_t(problem.Symbols[size_t(i)])].Letter;
            if (given == whole.Plain[size_t(i)])
                ++right;
            else
                wrong += QStringLiteral(" %1->%2").arg(whole.Plain[size_t(i)], given);
        }
        // Mostly: a letter or a mark of few cells may still be exchanged.
        QVERIFY2(right * 100 >= cells * 95, qPrintable(QStringLiteral("%1 of %2 right:%3").arg(right).arg(cells).arg(wrong)));
    }

    // The letters shown as certain are right, and a wrong letter is shown as uncertain: on a
    // few texts of about a hundred cells, written for this test, each under a key of its own.
    void certainLettersAreRight()
    {
        const QStringList texts{
            QStringLiteral("holnap délután háromkor találkozunk a könyvtár elött, hozd magaddal a "
                           "füzetet és a tollat is, mert sok a dolgunk."),
            QStringLiteral("kérdezte a tanár, hogy ki tudja a választ. senki sem jelentkezett, ezért "
                           "ö maga felelt a kérdésre, és felírta a táblára."),
            QStringLiteral("vegyél a boltban kenyeret, tejet, két kiló almát és egy doboz teát. ha "
                           "nincs friss kenyér, hozz inkább kiflit."),
            QStringLiteral("kedves péter, köszönöm a meghívást, szívesen elmegyek a szülinapodra. "
                           "szombaton délben ott leszek a kertben."),
            QStringLiteral("a vonat késett, ezért a fiúk a peronon vártak. amikor végre befutott, "
                           "mindenki egyszerre akart felszállni rá."),
            QStringLiteral("mit csinálsz ma este, kérdezte anna. semmit, felelte a bátyja, talán "
                           "olvasok egy kicsit, aztán korán lefekszem."),
        };
        // These count symbols, each once in a text, and run on over all the texts, because one
        // text has too few letters to judge by.
        int certainRight = 0, certainWrong = 0, uncertainRight = 0, wrongSymbols = 0;
        QString shownWrong;
        for (int t = 0; t < texts.size(); ++t) {
            // Gives the steps 3, 5, 7, 9, 11 and 13 with the shifts 1, 6, 11, 16, 21 and 26. The
            // steps must stay odd, or two letters would fall on one symbol.
            const int step = 2 * t + 3, shift = 5 * t + 1;
            const TestCipher cipher = Encipher(texts[t], step, shift);
            QVERIFY(cipher.Plain.size() >= 90);
            // Fewer restarts than the cipher's own work, to keep the test short: the doubt
            // must also show where that leaves a wrong key.
            solver::Options options = withVocabulary(deterministic(24), true);
            // Replaces the common seed, so the texts are searched from the seeds 1 to 6 and the
            // result does not rest on a single one.
            options.Seed = quint64(t) + 1;
            const solver::Suggestion suggestion = solver::Suggest(cipher.Problem, *model_, checker_.get(), options);
            QVERIFY(suggestion.Ok);
            std::set<int> seen;
            for (size_t i = 0; i < cipher.Plain.size(); ++i) {
                const int s = cipher.Problem.Symbols[i];
                // A symbol is judged at its first cell only; its later cells carry the same letter
                // and would count it again.
                if (!seen.insert(s).second)
                    continue;
                const solver::SymbolSuggestion &symbol = suggestion.Symbols[size_t(s)];
                const bool right = symbol.Letter == cipher.Plain[i];
                // Uses the solver's own bound, so the test moves with it when the bound is
                // changed.
                const bool certain = symbol.Confidence >= solver::UncertainConfidence;
                if (certain && right)
                    ++certainRight;
                if (!certain && right)
                    ++uncertainRight;
                if (certain && !right) {
                    ++certainWrong;
                    // Each arg() fills the lowest places still open, so the text's number goes to
                    // %4 although it comes first in the message.
                    shownWrong += QStringLiteral(" text %4: %1->%2 (%3, else %5)").arg(cipher.Plain[i], symbol.Letter)
                                      .arg(symbol.Confidence).arg(t).arg(symbol.Alternatives[0]);
                }
                // Takes in the wrong symbols shown as uncertain as well, so the message can set
                // the certain mistakes against all of them.
                wrongSymbols += right ? 0 : 1;
            }
        }
        // Without this a solver that got every letter wrong and doubted them all would pass: both
        // bounds below would compare 0 with 0 or 1.
        QVERIFY(certainRight > 0);
        shownWrong += QStringLiteral(" (%1 certain, %2 wrong)").arg(certainRight + certainWrong).arg(wrongSymbols);
        // On a set this small one letter is a percent of the certain ones and a fifth of the
        // wrong ones, so the bound is on letters: at most one wrong letter shown as certain.
        // Doubting everything would pass that, so at most a quarter of the right letters may
        // be shown as uncertain.
        QVERIFY2(certainWrong <= 1, qPrintable(shownWrong));
        // Of 100 right letters 25 may be uncertain, as 25 * 4 = 100; with 26 the test fails.
        QVERIFY2(uncertainRight * 4 <= certainRight + uncertainRight,
                 qPrintable(QStringLiteral("%1 of %2 right letters uncertain")
                                .arg(uncertainRight).arg(certainRight + uncertainRight)));
    }

    // A letter that stands only in names and foreign words is shown as uncertain, whatever
    // letter it was given: no valid word vouches for it, and the letter model reads a rare
    // letter of a name as a common one at little cost.
    void letterOfNoWordIsShownUncertain()
    {
        // "q" stands only in a name and in a game's name; before the rule it was shown as
        // certain (0.97), though only the letter model spoke for it.
        const QString text = QStringLiteral(
            "minden kedden este a sportcsarnokban squasheznek a barátaim. quentin, a belga "
            "szakács mindig nyer, mert gyorsabb a többieknél, és sosem fárad el.");
        const QChar letter = u'q';
        const TestCipher cipher = Encipher(text, 7, 3);
        QVERIFY(cipher.Plain.size() >= 100);
        // Runs with the checker, the vocabulary and the cipher's own amount of work, since the
        // doubt rests on what the words say and not on a search cut short.
        const solver::Suggestion suggestion =
            solver::Suggest(cipher.Problem, *model_, checker_.get(), withVocabulary(deterministic(0), true));
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        // Any cell of the letter would do, because all of them share one symbol and so one
        // suggestion.
        const auto at = std::find(cipher.Plain.begin(), cipher.Plain.end(), letter);
        // Must come before the index is worked out: if the letter were gone from the text, at
        // would point past the last cell.
        QVERIFY(at != cipher.Plain.end());
        const solver::SymbolSuggestion &symbol =
            suggestion.Symbols[size_t(cipher.Problem.Symbols[size_t(at - cipher.Plain.begin())])];
        // The letter itself is not compared with "q": a wrong guess is accepted here as long as it
        // is shown with doubt.
        QVERIFY2(symbol.Confidence < solver::UncertainConfidence,
                 qPrintable(QStringLiteral("%1 shown as %2 at %3").arg(letter, symbol.Letter).arg(symbol.Confidence)));
    }

    // The first letter of a name the dictionary and the word list lack, which the letter
    // model reads as that of a likelier word ("fokkai" for "jokkai"), is shown as uncertain,
    // whether it was read right or not: no valid word, or only as many valid words as unknown
    // ones, vouch for it ("j" stands in "jokkai" and "jó": with only the rule for letters of
    // no valid word it was shown at 0.94). Names the word list holds ("jókai", "wesselényi")
    // are valid words.
    void letterOfANameIsShownUncertain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("at");   // the letter of the name that is looked at
        QTest::newRow("wolgrandi")
            << QStringLiteral("a nagy pesti árvíz idején wolgrandi miklós báró csónakjával sok embert mentett ki a "
                              "hullámokból, és a reformkor egyik legbátrabb politikusa volt.")
            << QStringLiteral("wolgrandi") << 0;
        QTest::newRow("jokkai")
            << QStringLiteral("jokkai mór regényeit ma is sokan olvassák, mert a történeteiben a szereplők bátran "
                              "harcolnak a hazáért, és a végén mindig győz a jó.")
            << QStringLiteral("jokkai") << 0;
    }
    void letterOfANameIsShownUncertain()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(int, at);
        const QString folded = solver::FoldToContest(text);
        const TestCipher cipher = Encipher(folded, 7, 3);
        const solver::Suggestion suggestion =
            solver::Suggest(cipher.Problem, *model_, checker_.get(), withVocabulary(deterministic(0), true));
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        const QString foldedName = solver::FoldToContest(name);
        const qsizetype start = QString(folded).remove(u' ').indexOf(foldedName);
        QVERIFY(start >= 0);
        const solver::SymbolSuggestion &symbol = suggestion.Symbols[size_t(cipher.Problem.Symbols[size_t(start + at)])];
        QVERIFY2(symbol.Confidence < solver::UncertainConfidence,
                 qPrintable(QStringLiteral("%1 of %2 shown as %3 at %4")
                                .arg(foldedName[at], foldedName, symbol.Letter).arg(symbol.Confidence)));
    }

    // The command line loads the dictionary beside the search and hands it over when the
    // word polish begins: asked once, it gives the answer the checker at hand gives, and no
    // checker gives the answer without one.
    void wordsHandedOverLaterGiveTheSameAnswer_data()
    {
        QTest::addColumn<bool>("withWords");
        QTest::newRow("checker and word list") << true;
        QTest::newRow("no checker") << false;
    }
    void wordsHandedOverLaterGiveTheSameAnswer()
    {
        QFETCH(bool, withWords);
        // Takes 120 characters of the text, blanks included, which keeps the four searches of the
        // two rows short.
        const TestCipher cipher = Encipher(longText.left(120), 7, 3);
        const solver::Options options = withVocabulary(deterministic(16), withWords);
        const solver::Suggestion atHand = solver::Suggest(cipher.Problem, *model_, checkerFor(withWords), options);
        int asked = 0;
        // Passes a function in place of the checker. It may return null, which has to mean the
        // same as a null checker passed directly.
        const solver::Suggestion later = solver::Suggest(
            cipher.Problem, *model_,
            [&]() -> const solver::WordChecker * {
                ++asked;
                return checkerFor(withWords);
            },
            options);
        QVERIFY(atHand.Ok && later.Ok);
        // Exactly one call is asked for in both rows, so a null answer must not make the solver
        // ask again, and the function must be called even if it has nothing to give.
        QCOMPARE(asked, 1);
        QCOMPARE(later.Score, atHand.Score);
        QCOMPARE(later.Work.WordChecks, atHand.Work.WordChecks);
        // Shows that the rows test what they claim: words were really checked in the first and
        // none in the second. Two equal counts of 0 would pass the line above.
        QCOMPARE(later.Work.WordChecks > 0, withWords);
        for (int s = 0; s < 32; ++s) {
            QCOMPARE(later.Symbols[size_t(s)].Letter, atHand.Symbols[size_t(s)].Letter);
            QCOMPARE(later.Symbols[size_t(s)].Confidence, atHand.Symbols[size_t(s)].Confidence);
        }
    }

    void resolveNeverScoresWorse_data()
    {
        QTest::addColumn<bool>("confirmOne");
        // Neither seed is the 7 of the first search, so the second cannot reach the same key just
        // by repeating its steps.
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("withWords");
        QTest::newRow("asked again as it is") << false << quint64(99) << false;
        QTest::newRow("one suggested letter confirmed") << true << quint64(3) << false;
        QTest::newRow("asked again as it is, word polish") << false << quint64(99) << true;
        QTest::newRow("one suggested letter confirmed, word polish") << true << quint64(3) << true;
    }
    void resolveNeverScoresWorse()
    {
        QFETCH(bool, confirmOne);
        QFETCH(quint64, seed);
        QFETCH(bool, withWords);
        TestCipher cipher = Encipher(shortText, 11, 6);
        const solver::Options options = withVocabulary(deterministic(16), withWords);
        const solver::Suggestion first =
            solver::Suggest(cipher.Problem, *model_, checkerFor(withWords), options);
        QVERIFY(first.Ok);
        // Fixes the first cell's symbol to the letter the solver gave it. The earlier key still
        // obeys the new board, so it remains an answer the second search may return.
        if (confirmOne) {
            const int symbol = cipher.Problem.Symbols[0];
            cipher.Problem.Fixed[size_t(symbol)] = first.Symbols[size_t(symbol)].Letter;
        }
        // A single, differently seeded restart would rarely find the first answer again.
        solver::Options again = withVocabulary(deterministic(1), withWords);
        again.Seed = seed;
        // Only a pointer is stored, so first has to outlive the call that follows.
        again.Previous = &first;
        const solver::Suggestion second =
            solver::Suggest(cipher.Problem, *model_, checkerFor(withWords), again);
        QVERIFY(second.Ok);
        // The second search has one restart against sixteen, so it can keep up only by starting
        // from the earlier answer. A drop of up to a thousandth is let through.
        QVERIFY2(second.Score >= first.Score - 1e-3,
                 qPrintable(QStringLiteral("%1 after %2").arg(second.Score).arg(first.Score)));
    }

    void confidencesRankTheAlternatives()
    {
        const TestCipher cipher = Encipher(shortText, 15, 1);
        const solver::Suggestion suggestion =
            solver::Suggest(cipher.Problem, *model_, nullptr, deterministic(8));
        QVERIFY(suggestion.Ok);
        // The set takes each symbol of the board once; symbols that do not occur have no letter to
        // rank.
        for (int s : std::set<int>(cipher.Problem.Symbols.begin(), cipher.Problem.Symbols.end())) {
            const solver::SymbolSuggestion &symbol = suggestion.Symbols[size_t(s)];
            // The letter and its two alternatives must be three different letters, or a choice
            // offered to the user would change nothing.
            QVERIFY(symbol.Alternatives[0] != symbol.Letter);
            QVERIFY(symbol.Alternatives[1] != symbol.Letter);
            QVERIFY(symbol.Alternatives[0] != symbol.Alternatives[1]);
            // The order matters to callers that show only the first alternative, as it has to be
            // the better one.
            QVERIFY(symbol.AlternativeConfidence[0] >= symbol.AlternativeConfidence[1]);
            // The three are shares of one whole, so 0.7, 0.2 and 0.1 would just fit. They may add
            // up to less, as other letters can hold the rest; 1e-9 allows for rounding.
            QVERIFY(symbol.Confidence + symbol.AlternativeConfidence[0] + symbol.AlternativeConfidence[1]
                    <= 1 + 1e-9);
        }
    }

    void cancelledSearchGivesNoSuggestion()
    {
        const TestCipher cipher = Encipher(longText, 1, 0);
        // The flag is set before the search begins, so the outcome does not depend on timing.
        // Options hold its address, so it has to live until Suggest returns.
        std::atomic<bool> cancel{true};
        solver::Options options = deterministic(64);
        options.Cancel = &cancel;
        const solver::Suggestion suggestion = solver::Suggest(cipher.Problem, *model_, nullptr, options);
        // A cancelled search must not pass off a half-finished key as an answer: it fails and says
        // why, like a refused board.
        QVERIFY(!suggestion.Ok);
        QVERIFY(!suggestion.Error.isEmpty());
    }
};

// The guiless main sets up a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestSuggester)
#include "tst_suggester.moc"
