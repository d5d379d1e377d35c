/*
 * Checks that full stops and commas end up where Hungarian puts them, first in the rules about
 * single words, then in the bias given to a whole text, and last in complete key searches. The
 * bias tests mostly set a text against its twin with the two marks exchanged and look at which
 * scores higher. The search tests encipher a known text, run the search and compare the marks it
 * gives with the true ones in text order. Language data loaded once before the tests is shared by
 * them, and two of the searches run on a letter model averaged so that it cannot tell the marks
 * apart.
 */
#include "ProgramDictionary.h"
#include "SolverFixture.h"

#include "solver/search/CipherText.h"
#include "solver/search/KeySearch.h"
#include "solver/search/MarkContext.h"
#include "solver/MarkWords.h"
#include "solver/Suggester.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"

#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// A folded text as the scorer lays it out: leading gaps, the words, a closing gap.
std::vector<std::uint8_t> sequenceOf(const QString &folded)
{
    // Pad + 1 gaps stand before the first letter, so "de" becomes Pad + 1 gaps, two letter codes
    // and one gap, Pad + 4 entries in all. The text has to be folded already: everything but a
    // blank goes through CodeOfLetter, and the result is narrowed to a byte unchecked.
    std::vector<std::uint8_t> plain(size_t(solver::CipherText::Pad) + 1, std::uint8_t(solver::GapCode));
    for (QChar c : folded)
        plain.push_back(std::uint8_t(c == u' ' ? solver::GapCode : solver::CodeOfLetter(c)));
    // Without this gap the last word would have no end, and a mark that closes the text would not
    // be seen as followed by a gap.
    plain.push_back(std::uint8_t(solver::GapCode));
    return plain;
}

// The three keys the searches below are run under, as (step, shift) rows.
void addKeyRows()
{
    // Columns and rows go to the data table of the test being prepared, so this may be called only
    // from a _data function. The column names must match the QFETCH names in the search tests.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("shift");
    QTest::newRow("key shifted by 3") << 1 << 3;
    QTest::newRow("key of step 5") << 5 << 17;
    QTest::newRow("key of step 31") << 31 << 8;
}

// The text's full stops and commas in its order, and the letters the suggestion gives their
// symbols, in the same order.
struct MarksRead {
    QString Truth;
    QString Given;
};
// Walks the plain text and the cipher symbols side by side, so both need the same length and
// order. Call it only after suggestion.Ok has been checked, as the suggested symbols are indexed
// by cipher symbol. Only places where the truth has a mark are read: a mark's symbol read as a
// letter shows up in Given, while a letter read as a mark elsewhere does not.
MarksRead marksOf(const TestCipher &cipher, const solver::Suggestion &suggestion)
{
    MarksRead read;
    for (size_t i = 0; i < cipher.Plain.size(); ++i)
        if (cipher.Plain[i] == u'.' || cipher.Plain[i] == u',') {
            read.Truth += cipher.Plain[i];
            read.Given += suggestion.Symbols[size_t(cipher.Problem.Symbols[i])].Letter;
        }
    return read;
}

// The search of the tests under letter statistics blind to the marks: a fixed seed, and a
// time limit no slow sanitizer run reaches.
solver::Options blindSearchOptions()
{
    solver::Options options;
    options.Seed = 5;
    // The restarts are meant to end the search, not the clock: with the seed fixed as well, the
    // outcome does not hang on how fast the machine is.
    options.MaxRestarts = 16;
    options.TimeLimitMs = 60000;
    return options;
}

QString marksExchanged(QString text)
{
    // Both directions are decided in one expression per character. Two replacements in a row would
    // merge the marks, turning "a, b." into "a, b," instead of "a. b,". Exchanging twice gives the
    // text back.
    for (QChar &c : text)
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    return text;
}

// The counterpart of marksExchanged for symbol codes. Letters and the gap map to themselves, and
// applying it twice gives the symbol back, which is what makes the averaged scores equal for a
// gram and its mirror.
int symmetric(int symbol)
{
    static const int stop = solver::CodeOfLetter(u'.');
    static const int comma = solver::CodeOfLetter(u',');
    return symbol == stop ? comma : symbol == comma ? stop : symbol;
}

} // namespace

// The members are filled by initTestCase and only read by the tests after it, except for the
// averaged table, which is rebuilt on each call of symmetricSearch.
class TestMarkContext : public QObject {
    Q_OBJECT

    std::optional<solver::LanguageModel> model_;
    // Lent to Suggest as a raw pointer, so it has to outlive the search.
    std::unique_ptr<solver::WordChecker> checker_;
    std::optional<solver::WordList> vocabulary_;
    // Handed out by address, to MarkBias and through the search options, so it must not be
    // reassigned while a search runs.
    std::optional<solver::MarkWords> markWords_;

    // The letter model made blind to the marks: every 4-gram and 5-gram scores as the mean
    // of itself and itself with the full stop and the comma exchanged.
    std::vector<float> symmetricFour_;
    // The returned model owns no table: Four points into symmetricFour_ and Five reads model_. It
    // is valid only while this object lives, and needs initTestCase to have loaded the model.
    solver::SearchModel symmetricSearch()
    {
        constexpr int entries = solver::AlphabetSize * solver::AlphabetSize * solver::AlphabetSize * solver::AlphabetSize;
        std::vector<float> &four = symmetricFour_;
        // Every entry is overwritten below, so nothing of an earlier call remains.
        four.assign(static_cast<size_t>(entries), 0.0f);
        for (int a = 0; a < solver::AlphabetSize; ++a)
            for (int b = 0; b < solver::AlphabetSize; ++b)
                for (int c = 0; c < solver::AlphabetSize; ++c)
                    for (int d = 0; d < solver::AlphabetSize; ++d)
                        four[size_t(((a * 33 + b) * 33 + c) * 33 + d)] =
                            (model_->Log4(a, b, c, d)
                             + model_->Log4(symmetric(a), symmetric(b), symmetric(c), symmetric(d))) / 2;
        solver::SearchModel search;
        search.Four = four.data();
        const solver::LanguageModel *model = &*model_;
        // The same mean as in the table, worked out on each call instead of stored, so that the
        // 5-grams do not bring back the difference between the marks that the 4-grams have lost.
        search.Five = [model](int a, int b, int c, int d, int e) {
            return (model->Log5(a, b, c, d, e)
                    + model->Log5(symmetric(a), symmetric(b), symmetric(c), symmetric(d), symmetric(e))) / 2;
        };
        return search;
    }

    // The letter model's score of a text and the marks' bias, with the marks' words or without.
    double scoreOf(const QString &text, const solver::MarkWords *words) const
    {
        const std::vector<std::uint8_t> plain = sequenceOf(text);
        // Both parts are added as they are, so they have to be in the same unit, bits. A null
        // words leaves the bias to the rules alone. The padding counts the same for a text and its
        // exchanged twin and drops out when their scores are subtracted.
        return model_->ScoreLog5(std::vector<int>(plain.begin(), plain.end()))
               + solver::MarkBias(plain, solver::MarkWeights{}, words);
    }

private slots:
    // Qt Test runs this before the first test and runs none of the others if it fails, which is
    // why they dereference the optionals without asking again.
    void initTestCase()
    {
        QString error;
        model_ = LoadCommittedModel(&error);
        QVERIFY2(model_.has_value(), qPrintable(error));
        checker_ = ProgramWordChecker();
        QVERIFY2(checker_->IsReady(), qPrintable(checker_->Error()));
        solver::WordListLoadResult list = solver::LoadWordListFile(
            QStringLiteral(TITKOS_SOURCE_DIR "/app/") + solver::WordListFileName());
        QVERIFY2(list.List.has_value(), qPrintable(list.Error));
        vocabulary_ = std::move(list.List);
        solver::MarkWordsLoadResult marks = solver::LoadMarkWordsFile(
            QStringLiteral(TITKOS_SOURCE_DIR "/app/") + solver::MarkWordsFileName());
        QVERIFY2(marks.Words.has_value(), qPrintable(marks.Error));
        markWords_ = std::move(marks.Words);
    }

    // The expected pull has three grades, 2, 1 and 0. Pairs such as "hogy" at 2 and "hogyan" at 0,
    // or "amelyet" at 2 and "amerikai" at 0, rule out matching by the beginning of a word. Words
    // are given as folded, "mielött" with its short vowel.
    void commaPullOfWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("pull");
        QTest::newRow("hogy") << QStringLiteral("hogy") << 2;
        QTest::newRow("mert") << QStringLiteral("mert") << 2;
        QTest::newRow("inflected relative: amelyet") << QStringLiteral("amelyet") << 2;
        QTest::newRow("inflected relative: akinek") << QStringLiteral("akinek") << 2;
        QTest::newRow("relative of place: ahol") << QStringLiteral("ahol") << 2;
        QTest::newRow("folded: mielött") << QStringLiteral("mielött") << 2;
        QTest::newRow("amikor opens sentences too") << QStringLiteral("amikor") << 1;
        QTest::newRow("conjunction: de") << QStringLiteral("de") << 1;
        QTest::newRow("conjunction: és") << QStringLiteral("és") << 1;
        QTest::newRow("ha opens sentences as often as it follows a comma") << QStringLiteral("ha") << 0;
        QTest::newRow("ezért opens sentences as often as it follows a comma") << QStringLiteral("ezért") << 0;
        QTest::newRow("word that only begins like a relative: amerikai") << QStringLiteral("amerikai") << 0;
        QTest::newRow("word that only begins like a relative: ahhoz") << QStringLiteral("ahhoz") << 0;
        QTest::newRow("word that holds a conjunction: hogyan") << QStringLiteral("hogyan") << 0;
        QTest::newRow("plain word") << QStringLiteral("alma") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void commaPullOfWords()
    {
        QFETCH(QString, word);
        QFETCH(int, pull);
        QCOMPARE(solver::CommaPull(word), pull);
    }

    // "azonban" and "aztán" begin with "az" and must still be refused, so the inflected forms
    // cannot be accepted by that beginning alone.
    void wordsThatTakeUpAnOpeningClause_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("answers");
        QTest::newRow("az") << QStringLiteral("az") << true;
        QTest::newRow("inflected demonstrative: annak") << QStringLiteral("annak") << true;
        QTest::newRow("inflected demonstrative: abban") << QStringLiteral("abban") << true;
        QTest::newRow("of place: ott") << QStringLiteral("ott") << true;
        QTest::newRow("of time: akkor") << QStringLiteral("akkor") << true;
        QTest::newRow("folded: ugy") << QStringLiteral("ugy") << true;
        QTest::newRow("conjunction that only begins like az: azonban") << QStringLiteral("azonban") << false;
        QTest::newRow("adverb that only begins like az: aztán") << QStringLiteral("aztán") << false;
        QTest::newRow("the article a") << QStringLiteral("a") << false;
        QTest::newRow("plain word") << QStringLiteral("alma") << false;
    }
    void wordsThatTakeUpAnOpeningClause()
    {
        QFETCH(QString, word);
        QFETCH(bool, answers);
        QCOMPARE(solver::AnswersRelative(word), answers);
    }

    // The text as written against the same text with every full stop and comma exchanged.
    void biasPrefersTheWrittenMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("comma before hogy") << QStringLiteral("azt mondta, hogy holnap jön");
        QTest::newRow("comma before an inflected relative")
            << QStringLiteral("megvettük a házat, amelyet tavaly láttunk");
        QTest::newRow("full stop at the end") << QStringLiteral("a kertben sok alma termett.");
        QTest::newRow("short sentence not closed")
            << QStringLiteral("kedves anna, köszönöm a leveledet, nagyon örültem neki");
        QTest::newRow("opening clause closed by its comma")
            << QStringLiteral("amikor végre hazaért a munkábol, leült a kályha mellé");
        QTest::newRow("question folded to a full stop at the end")
            << QStringLiteral("és ki fogja sétáltatni, amikor esik az esö.");
        QTest::newRow("letter closing in short sentences before the last full stop")
            << QStringLiteral("vasárnap felhivlak. ölel, gábor.");
        QTest::newRow("relative clause opening the sentence, taken up by az")
            << QStringLiteral("aki korán kel, az aranyat lel");
        QTest::newRow("relative of place opening the sentence, taken up by ott")
            << QStringLiteral("ahol a munka sok, ott a bér is jobb");
        // Exchanged, this reads "szép, aki szereti a muzeumokat. annak", with a comma right before
        // the relative. The clause taken up by "annak" has to outweigh that, and to be recognised
        // after a full stop as well as at the start of the text.
        QTest::newRow("relative clause of a sentence of its own, taken up by annak")
            << QStringLiteral("a város szép. aki szereti a muzeumokat, annak a régi vár tetszik majd.");
        QTest::newRow("reported letter: ahol and de after commas, the name closing it")
            << QStringLiteral("most egy könyvkiadonál vagyok, ahol a munka sok, a bér nem tul magas, "
                              "de szeretem. vasárnap felhivlak. ölel, gábor.");
        QTest::newRow("két stands before its noun, never at a sentence's end")
            << QStringLiteral("tegnap a piacon vettem két, három kilo almát");
    }
    void biasPrefersTheWrittenMarks()
    {
        QFETCH(QString, text);
        // No word table is passed here, so these rows hold for the rules alone.
        const double written = solver::MarkBias(sequenceOf(text));
        const double exchanged = solver::MarkBias(sequenceOf(marksExchanged(text)));
        // A tie fails too: the rules have to decide for the written marks, not merely allow them.
        QVERIFY2(written > exchanged, qPrintable(QStringLiteral("%1 against %2").arg(written).arg(exchanged)));
    }

    // Cut in mid-sentence, where both readings are Hungarian: the letters around the marks
    // read "volt, eleinte" and "haladt. a" as well as the truth, the words do not ("eleinte"
    // opens sentences, and the shipped table holds it).
    void wordsTellTheMarksTheLettersCannot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("eleinte opens the second sentence")
            << QStringLiteral("a hajo lassan haladt, a tenger nyugodt volt. eleinte csak a vizet néztük, aztán");
        QTest::newRow("eleinte after a sentence ending in sem")
            << QStringLiteral("a kislány nem szerette a spenotot, a répát sem. eleinte csak a levest ette, aztán");
    }
    void wordsTellTheMarksTheLettersCannot()
    {
        QFETCH(QString, text);
        const QString exchanged = marksExchanged(text);
        const double without = scoreOf(text, nullptr) - scoreOf(exchanged, nullptr);
        const double with = scoreOf(text, &*markWords_) - scoreOf(exchanged, &*markWords_);
        // Guards the row itself: if letters and rules already chose the written marks, the next
        // check would prove nothing about the words. With a written text at -200 and its twin at
        // -198 the difference is -2, and the words then have to add more than 2 bits in its
        // favour.
        QVERIFY2(without <= 0, qPrintable(QStringLiteral("letters alone already right by %1 bits").arg(without)));
        QVERIFY2(with > 0, qPrintable(QStringLiteral("with the words still wrong by %1 bits").arg(-with)));
    }

    // Each pair differs in one detail that must not change the bias: a word, a comma before a
    // plain word, or the kind of a mark standing between blanks. That last row has "hogy" after
    // the mark, so a comma there would count if it were attached to the word before it.
    void biasIgnoresWhatDoesNotTellTheMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("other");
        QTest::newRow("no mark at all") << QStringLiteral("a kertben sok alma termett")
                                        << QStringLiteral("a kertben sok körte termett");
        QTest::newRow("comma before a plain word")
            << QStringLiteral("a kertben sok alma termett, a fán")
            << QStringLiteral("a kertben sok alma termett a fán");
        QTest::newRow("a mark standing alone is no word's end")
            << QStringLiteral("sok alma , hogy van")
            << QStringLiteral("sok alma . hogy van");
        QTest::newRow("az is a pronoun and may end a sentence")
            << QStringLiteral("mondd, mi az. nem tudom")
            << QStringLiteral("mondd, mi ez. nem tudom");
        QTest::newRow("vagy is also a verb and may end a sentence")
            << QStringLiteral("anna, hol vagy. itt vagyok")
            << QStringLiteral("anna, hol van. itt vagyok");
    }
    void biasIgnoresWhatDoesNotTellTheMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, other);
        // QCOMPARE allows doubles only a tiny relative difference, so even a small bonus or
        // penalty on one side fails the row.
        QCOMPARE(solver::MarkBias(sequenceOf(text)), solver::MarkBias(sequenceOf(other)));
    }

    // Under letter statistics that cannot tell the two marks apart, the search still puts
    // each where the words around it ask for it, whichever symbols the key gives them.
    void searchPlacesMarksTheLetterModelCannotTell_data()
    {
        addKeyRows();
    }
    void searchPlacesMarksTheLetterModelCannotTell()
    {
        QFETCH(int, step);
        QFETCH(int, shift);
        // Has to stay in scope with this object until SearchKey returns, as it only points to the
        // averaged table.
        const solver::SearchModel search = symmetricSearch();
        const TestCipher cipher = Encipher(
            QStringLiteral("reggel azt mondta, hogy a vonat hétkor indul a keleti pályaudvarrol. "
                           "a peronon már sokan várakoztak, amikor megérkeztünk, mert a vonat "
                           "késett. a nagymama szendvicseket osztott, amelyeket otthon készitett."),
            step, shift);
        const solver::Suggestion suggestion = solver::SearchKey(cipher.Problem, search, {}, {}, blindSearchOptions());
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        const MarksRead marks = marksOf(cipher, suggestion);
        // The strings keep text order, so a failure shows which mark went wrong. The truth here is
        // ",.,,.,." and a search that exchanged the two symbols would give ".,..,.,".
        QCOMPARE(marks.Given, marks.Truth);
    }

    // The same letter statistics, a text cut in mid-sentence where no rule of the marks
    // fires: only the marks' words tell them, handed to the search with the options.
    void searchTakesTheMarksFromTheWords_data()
    {
        addKeyRows();
    }
    void searchTakesTheMarksFromTheWords()
    {
        QFETCH(int, step);
        QFETCH(int, shift);
        const solver::SearchModel search = symmetricSearch();
        const TestCipher cipher = Encipher(
            QStringLiteral("a hajo lassan haladt a nyugodt tengeren, a matrozok a fedélzeten pihentek. "
                           "eleinte csak a vizet néztük, aztán a távolban feltünt egy kis sziget a"),
            step, shift);
        solver::Options options = blindSearchOptions();
        // The only setting that differs from the test before, so a right result here is owed to
        // the words. The options keep a pointer to the table held by this object.
        options.Marks = &*markWords_;
        const solver::Suggestion suggestion = solver::SearchKey(cipher.Problem, search, {}, {}, options);
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        const MarksRead marks = marksOf(cipher, suggestion);
        QCOMPARE(marks.Given, marks.Truth);
    }

    // A letter that came back with every mark exchanged under every key: the letter model
    // reads a comma after "kérem"-like endings at the text's end and full stops before "a",
    // so only the words around the marks and the cipher's end put them right.
    void searchKeepsTheMarksOfALetter_data()
    {
        addKeyRows();
    }
    void searchKeepsTheMarksOfALetter()
    {
        QFETCH(int, step);
        QFETCH(int, shift);
        const TestCipher cipher = Encipher(
            QStringLiteral("kedves kati. megkaptam a csomagot, köszönöm. most egy könyvkiadonál vagyok, "
                           "ahol a munka sok, a bér nem tul magas, de szeretem. vasárnap felhivlak. "
                           "ölel, gábor."),
            step, shift);
        solver::Options options;
        options.Seed = 4;
        options.TimeLimitMs = 60000;   // a slow sanitizer run must not reach the safety net
        options.Vocabulary = &*vocabulary_;
        // Goes through Suggest with the letter model as it was loaded, the spelling checker and
        // the vocabulary, where the two tests before call SearchKey on the averaged model.
        // options.Marks is left unset, so the table loaded into markWords_ is not handed over
        // here.
        const solver::Suggestion suggestion = solver::Suggest(cipher.Problem, *model_, checker_.get(), options);
        QVERIFY2(suggestion.Ok, qPrintable(suggestion.Error));
        const MarksRead marks = marksOf(cipher, suggestion);
        QCOMPARE(marks.Given, marks.Truth);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file has to be
// included after the class, since Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMarkContext)
#include "tst_markcontext.moc"
