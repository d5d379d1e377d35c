#include "solver/Alphabet.h"

#include "board/Cell.h"
#include "board/LetterFold.h"
#include "board/Palette.h"

#include <QStringList>

namespace solver {

namespace {

// Signs that wrap a word without being part of it: quotes, brackets, dashes.
bool isWrapper(QChar c)
{
    static const QString wrappers = QStringLiteral("\"'()[]{}<>*_-\u2013\u2014\u201e\u201d\u201c"
                                                   "\u2018\u2019\u201a\u00ab\u00bb\u2039\u203a");
    return wrappers.contains(c);
}

bool isMark(QChar c) { return c == u'.' || c == u','; }

} // namespace

LetterCode CodeOfLetter(QChar folded)
{
    return board::PalettePlaceOfLetter(folded);
}

QChar LetterOfCode(LetterCode code)
{
    if (code == GapCode)
        return QChar(u' ');
    if (code < 0 || code >= LetterCount)
        return board::NoLetter;
    return board::Palette()[size_t(code)].Letter;
}

QString AlphabetOrder()
{
    QString order;
    for (const board::PaletteLetter &letter : board::Palette())
        order += letter.Letter;
    return order;
}

QChar FoldLetter(QChar c)
{
    switch (c.unicode()) {
    case u'!': case u'?': case u'.': case u'\u2026':
        return QChar(u'.');
    case u';': case u':': case u',':
        return QChar(u',');
    default:
        break;
    }
    const QChar lower = board::FoldToContestLetter(c);
    const int place = board::PalettePlaceOfLetter(lower);
    return place >= 0 && !isMark(lower) ? lower : QChar();
}

namespace {

// The blanks between words: tab, line feed, vertical tab, form feed, carriage return
// and space, the characters \s stands for in a regular expression. No regular
// expression is used: this runs on the language data's reading thread, and with
// MinGW-w64 the matcher's per-thread stack is freed after that thread's storage is
// gone, which crashes the program when the thread ends.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

QStringList wordsOf(const QString &text)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype k = 0; k <= text.size(); ++k) {
        const bool blank = k == text.size() || isBlank(text[k]);
        if (!blank && start < 0)
            start = k;
        else if (blank && start >= 0) {
            words.append(text.mid(start, k - start));
            start = -1;
        }
    }
    return words;
}

} // namespace

QString FoldToContest(const QString &text)
{
    QStringList kept;
    const QStringList words = wordsOf(text);
    for (const QString &word : words) {
        int begin = 0;
        int end = int(word.size());
        while (begin < end && (isWrapper(word[begin]) || isMark(FoldLetter(word[begin]))))
            ++begin;
        // The trailing run of marks and closing signs: its first mark ends the word.
        QChar mark;
        while (end > begin && (isWrapper(word[end - 1]) || isMark(FoldLetter(word[end - 1])))) {
            const QChar folded = FoldLetter(word[end - 1]);
            if (isMark(folded))
                mark = folded;
            --end;
        }
        if (begin == end)
            continue;
        QString core;
        core.reserve(end - begin + 1);
        bool fits = true;
        for (int k = begin; k < end && fits; ++k) {
            const QChar folded = FoldLetter(word[k]);
            fits = !folded.isNull() && !isMark(folded);
            core += folded;
        }
        if (!fits)
            continue;
        if (!mark.isNull())
            core += mark;
        kept.append(core);
    }
    return kept.join(QChar(u' '));
}

} // namespace solver
