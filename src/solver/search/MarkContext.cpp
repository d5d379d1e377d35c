#include "solver/search/MarkContext.h"

#include <QStringView>

namespace solver {

namespace {

const int fullStop = CodeOfLetter(u'.');
const int comma = CodeOfLetter(u',');

bool startsWithAny(QStringView word, std::initializer_list<const char16_t *> prefixes)
{
    for (const char16_t *prefix : prefixes)
        if (word.startsWith(QStringView(prefix)))
            return true;
    return false;
}

bool isAnyOf(QStringView word, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *w : words)
        if (word == QStringView(w))
            return true;
    return false;
}

} // namespace

int CommaPull(const QString &word)
{
    // The relative words (ami, amit, amelyben, aki, akinek, ahol, ahogy, amikor, amíg ...)
    // inflect, so they go by their stems; "ame" alone would take "amerikai".
    // A sentence often opens with "amikor", so it pulls no harder than a conjunction.
    if (word == u"amikor")
        return 1;
    if (startsWithAny(word, {u"ami", u"amely", u"aki", u"aho", u"amíg", u"amig", u"amennyi",
                             u"amekkor", u"amerr", u"amint", u"ahány", u"ahányszor"}))
        return 2;
    // Folded forms: ő→ö, ú→u, í→i.
    if (isAnyOf(word, {u"hogy", u"mert", u"hanem", u"mint", u"mintha", u"mig", u"mielött",
                       u"miután", u"mivel", u"hiszen", u"noha", u"holott", u"nehogy", u"pedig"}))
        return isAnyOf(word, {u"pedig"}) ? 1 : 2;
    // Conjunctions that seldom open a sentence; "ha", "ezért", "így", "tehát" and the like
    // open as many sentences as they follow commas, so they tell nothing.
    if (isAnyOf(word, {u"de", u"és", u"majd", u"vagy", u"söt", u"illetve", u"vagyis", u"azaz"}))
        return 1;
    return 0;
}

bool OpensSubordinateClause(const QString &word)
{
    // A relative word opening a sentence ("Aki korán kel, aranyat lel") needs its main
    // clause after a comma just as "amikor" or "ha" does.
    return isAnyOf(word, {u"amikor", u"ha", u"mivel", u"bár", u"noha", u"miután", u"mielött",
                          u"mig", u"amig", u"ahogy", u"amint", u"mihelyt", u"mikor"})
           || (CommaPull(word) == 2 && startsWithAny(word, {u"ami", u"amely", u"aki", u"aho"}));
}

bool AnswersRelative(const QString &word)
{
    // The demonstratives that take up a relative clause standing first: "aki ..., az",
    // "ami ..., azt", "ahol ..., ott", "amikor ..., akkor", "ahogy ..., ugy".
    // "azonban" and "aztán" only begin like "az".
    if (isAnyOf(word, {u"azonban", u"aztán"}))
        return false;
    return startsWithAny(word, {u"az", u"ann", u"arr", u"abb", u"ahh", u"att", u"akk"})
           || isAnyOf(word, {u"ott", u"oda", u"onnan", u"ugy", u"olyan", u"addig"});
}

bool EndsNoSentence(const QString &word)
{
    // Most conjunctions can: "vagy" is also "you are" ("hol vagy?"), "de" answers a negative
    // question ("nem voltál ott? de."), and dialogue has "és?", "hogy?" and "csak mert.".
    return isAnyOf(word, {u"a", u"két", u"hanem"});
}

double MarkBias(const std::vector<std::uint8_t> &plain, const MarkWeights &weights, const MarkWords *words)
{
    double bias = 0;
    const int size = int(plain.size());
    // The last letter: the sequence ends with one gap after it. A cipher ends with its last
    // sentence, so a mark there is all but surely a full stop ("!" and "?" fold to it).
    int last = size - 1;
    while (last >= 0 && plain[size_t(last)] == GapCode)
        --last;
    if (last >= 0 && plain[size_t(last)] == fullStop)
        bias += weights.FinalStop;
    else if (last >= 0 && plain[size_t(last)] == comma)
        bias -= weights.FinalStop;
    const auto isMark = [&](int q) { return plain[size_t(q)] == comma || plain[size_t(q)] == fullStop; };
    const auto wordAt = [&](int q, QString *word) {
        word->clear();
        for (; q < size && plain[size_t(q)] != GapCode; ++q)
            if (!isMark(q))
                *word += LetterOfCode(plain[size_t(q)]);
    };
    // The word a mark at q ends, without its marks.
    const auto wordBefore = [&](int q) {
        int start = q;
        while (start > 0 && plain[size_t(start - 1)] != GapCode)
            --start;
        QString word;
        wordAt(start, &word);
        return word;
    };
    // A mark that ends a word: a letter before it, the gap after it.
    const auto endsWordAt = [&](int q) {
        return q > 0 && q + 1 < size && isMark(q) && plain[size_t(q + 1)] == GapCode
               && plain[size_t(q - 1)] != GapCode;
    };
    // Whether the first mark ending a word after q is a comma taken up by a demonstrative.
    const auto answeredAfter = [&](int q) {
        for (; q + 1 < size; ++q)
            if (endsWordAt(q)) {
                if (plain[size_t(q)] != comma)
                    return false;
                QString word;
                wordAt(q + 2, &word);
                return AnswersRelative(word);
            }
        return false;
    };
    QString next;
    int wordsInSentence = 0;
    bool opensWithClause = false, commaInSentence = false, opensAnswered = false;
    const auto openSentence = [&](int q) {
        wordAt(q, &next);
        opensWithClause = OpensSubordinateClause(next);
        opensAnswered = opensWithClause && answeredAfter(q);
    };
    for (int p = 0; p + 1 < size; ++p) {
        if (plain[size_t(p)] == GapCode) {
            if (p > 0 && plain[size_t(p - 1)] != GapCode)
                ++wordsInSentence;
            else if (wordsInSentence == 0 && plain[size_t(p + 1)] != GapCode)
                openSentence(p + 1);
            continue;
        }
        if (!endsWordAt(p))
            continue;
        // The words on both sides of a mark inside the text; the text's last mark is
        // FinalStop's, and the words were counted only where a word follows the mark.
        if (words && p + 2 < size && plain[size_t(p + 2)] != GapCode) {
            wordAt(p + 2, &next);
            const double bits = words->BeforeMark(wordBefore(p)) + words->AfterMark(next);
            bias += (plain[size_t(p)] == fullStop ? 0.5 : -0.5) * weights.WordShare * bits;
        }
        if (plain[size_t(p)] == fullStop) {
            // This word is the sentence's last.
            if (EndsNoSentence(wordBefore(p)))
                bias -= weights.NoSentenceEnd;
            if (wordsInSentence + 1 < weights.ShortSentenceWords)
                bias -= weights.ShortSentence;
            if (opensWithClause && !commaInSentence)
                bias -= weights.ClauseWithoutComma;
            wordsInSentence = -1;   // the gap after the stop counts this word again
            commaInSentence = false;
            openSentence(p + 2);
            continue;
        }
        commaInSentence = true;
        wordAt(p + 2, &next);
        if (opensAnswered) {
            // The comma after the opening clause, before the word that takes it up.
            opensAnswered = false;
            if (AnswersRelative(next)) {
                bias += weights.ClauseWord;
                continue;
            }
        }
        const int pull = CommaPull(next);
        bias += pull == 2 ? weights.ClauseWord : pull == 1 ? weights.Conjunction : 0;
    }
    return bias;
}

} // namespace solver
