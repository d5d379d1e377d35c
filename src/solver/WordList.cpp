/*
 * Keeps distinct folded words with their counts and finds those that fit a cipher word. The words
 * stand in words_, and index_ maps each word to its place there, so both must grow together. Words
 * arrive from running text through AddText or from a data file through WordListReader, and both
 * end in Add. Candidates then scans the whole list, filters by length, known letters and symbol
 * pattern, and sorts by count.
 */
#include "solver/WordList.h"

#include "solver/Alphabet.h"
#include "solver/DataFile.h"

#include "board/Cell.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace solver {

namespace {

constexpr qsizetype MaxFileSize = 64 * 1024 * 1024;
// The data file gives a word's length in one byte, which can hold no more than this.
constexpr int MaxWordLength = 255;

const QString &what()
{
    static const QString text = QStringLiteral("A szólista fájlja");
    return text;
}

bool isMark(QChar c) { return c == u'.' || c == u','; }

// A letter of the alphabet that is not a mark.
bool isWordLetter(QChar c) { return CodeOfLetter(c) >= 0 && !isMark(c); }

bool isFoldedWord(const QString &word)
{
    if (word.isEmpty() || word.size() > MaxWordLength)
        return false;
    return std::all_of(word.begin(), word.end(), isWordLetter);
}

// Same symbol, same letter; different symbols, different letters.
bool fitsPattern(const QString &word, const std::vector<int> &pattern)
{
    // The pattern must be at least as long as the word. Symbols 3, 7, 3 accept "ara" but refuse
    // "kar", where one symbol would need two letters, and "aaa", where two symbols would share
    // one.
    const int n = int(word.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if ((pattern[size_t(i)] == pattern[size_t(j)]) != (word[i] == word[j]))
                return false;
    return true;
}

// Alphabet (palette) order, for ties.
bool paletteLess(const QString &a, const QString &b)
{
    // Letters are compared by their code, and a word that begins another comes first, as "al"
    // before "alma". Different words never tie, so the order of candidates does not depend on the
    // sort.
    const int n = int(std::min(a.size(), b.size()));
    for (int k = 0; k < n; ++k) {
        const int x = CodeOfLetter(a[k]);
        const int y = CodeOfLetter(b[k]);
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

} // namespace

// A word already held gains the count; a zero count or a word with a mark or foreign letter is
// silently ignored.
void WordList::Add(const QString &folded, quint64 count)
{
    if (count == 0 || !isFoldedWord(folded))
        return;
    const auto found = index_.constFind(folded);
    if (found != index_.constEnd()) {
        words_[size_t(*found)].Count += count;
        return;
    }
    // The size before push_back is the place the new word will take, so index_ is filled first.
    index_.insert(folded, int(words_.size()));
    words_.push_back({folded, count});
}

void WordList::AddText(const QString &foldedText, int maxWords)
{
    const QStringList words = foldedText.split(QChar(u' '), Qt::SkipEmptyParts);
    for (QString word : words) {
        while (!word.isEmpty() && isMark(word.back()))
            word.chop(1);
        // At the cap new words are skipped, but words already held still go on to Add and keep
        // counting. A negative maxWords means no cap.
        if (maxWords >= 0 && Size() >= maxWords && !Contains(word))
            continue;
        Add(word);
    }
}

quint64 WordList::Count(const QString &folded) const
{
    const auto found = index_.constFind(folded);
    return found == index_.constEnd() ? 0 : words_[size_t(*found)].Count;
}

std::vector<QString> WordList::Candidates(const std::vector<int> &pattern, const std::vector<QChar> &known,
                                          int limit, const QString &taken) const
{
    // Positions past the end of known count as open, so known may be shorter than the pattern.
    const size_t n = pattern.size();
    auto knownAt = [&](size_t k) { return k < known.size() ? known[k] : board::NoLetter; };
    // Marks already given at the end of the cipher word stay; the word before them is sought.
    QString suffix;
    size_t length = n;
    // Walks back over the marks at the end and prepends each, keeping their order. With five
    // symbols and a known "." in the last place, words of four letters are sought. If marks fill
    // the whole word there is nothing to seek.
    while (length > 0 && isMark(knownAt(length - 1))) {
        suffix.prepend(knownAt(length - 1));
        --length;
    }
    if (length == 0)
        return {};

    std::vector<const Entry *> fitting;
    for (const Entry &entry : words_) {
        if (size_t(entry.Word.size()) != length)
            continue;
        bool fits = true;
        for (size_t k = 0; k < length && fits; ++k) {
            const QChar letter = entry.Word[qsizetype(k)];
            const QChar given = knownAt(k);
            // An open position refuses letters in taken, while a known one must match exactly,
            // even if its letter is in taken.
            fits = given == board::NoLetter ? !taken.contains(letter) : letter == given;
        }
        // The marks are part of the test, so a symbol that stands for a mark cannot also stand for
        // a letter of the word.
        if (fits && fitsPattern(entry.Word + suffix, pattern))
            fitting.push_back(&entry);
    }
    std::sort(fitting.begin(), fitting.end(), [](const Entry *a, const Entry *b) {
        if (a->Count != b->Count)
            return a->Count > b->Count;
        return paletteLess(a->Word, b->Word);
    });
    // Cut only after sorting, so that the most frequent words remain.
    if (limit > 0 && fitting.size() > size_t(limit))
        fitting.resize(size_t(limit));
    std::vector<QString> result;
    result.reserve(fitting.size());
    for (const Entry *entry : fitting)
        result.push_back(entry->Word + suffix);
    return result;
}

struct WordListReader {
    static WordListLoadResult Read(QByteArrayView bytes)
    {
        DataReader in(bytes);
        const DataFileCheck check = CheckDataFile(bytes, "TKWORDS\x1a", 1, MaxFileSize, what(), in);
        if (!check.Ok)
            return {std::nullopt, check.Error};
        const QString alphabet = AlphabetOrder();
        // The count is checked against the bytes left before any memory is reserved for it. It is
        // widened before the multiplication, because 800 million times six no longer fits in 32
        // bits.
        const quint32 count = in.U32();
        // Each word takes at least six bytes: its length, one letter and its count.
        if (!in.Ok() || qsizetype(count) * 6 > in.Remaining())
            return {std::nullopt, QStringLiteral("%1 csonka.").arg(what())};
        WordList list;
        list.words_.reserve(count);
        list.index_.reserve(qsizetype(count));
        for (quint32 k = 0; k < count; ++k) {
            const int length = in.U8();
            const char *letters = in.Take(length);
            const quint32 seen = in.U32();
            if (!in.Ok())
                return {std::nullopt, QStringLiteral("%1 csonka.").arg(what())};
            QString word;
            word.reserve(length);
            for (int i = 0; i < length; ++i) {
                // The file stores each letter as its position in AlphabetOrder, so a change of
                // that order would change the words read from an existing file.
                const int symbol = quint8(letters[i]);
                if (symbol >= LetterCount || isMark(alphabet[symbol]))
                    return {std::nullopt, QStringLiteral("%1 hibás betűt tartalmaz.").arg(what())};
                word += alphabet[symbol];
            }
            // Add would ignore an empty word or a zero count and would merge a repeated word; in a
            // file these are errors, so they are refused before it is called.
            if (length == 0 || seen == 0 || list.index_.contains(word))
                return {std::nullopt, QStringLiteral("%1 hibás bejegyzést tartalmaz.").arg(what())};
            list.Add(word, seen);
        }
        // Bytes after the last counted word mean that the count and the content disagree, so the
        // whole list is refused.
        if (in.Remaining() != 0)
            return {std::nullopt, QStringLiteral("%1 a vártnál hosszabb.").arg(what())};
        return {std::move(list), QString()};
    }
};

WordListLoadResult LoadWordList(QByteArrayView bytes) { return WordListReader::Read(bytes); }

WordListLoadResult LoadWordListFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("%1 nem nyitható meg: %2").arg(what(), path)};
    // Tested before readAll, so that a file over the limit is not loaded into memory first.
    if (file.size() > MaxFileSize)
        return {std::nullopt, QStringLiteral("%1 túl nagy.").arg(what())};
    return LoadWordList(file.readAll());
}

QString WordListFileName() { return QStringLiteral("nyelv/hu.words"); }

} // namespace solver
