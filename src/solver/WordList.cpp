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

// Alphabet (palette) order of two words of the same length, for ties.
bool codesLess(const quint8 *a, const quint8 *b, int length)
{
    for (int k = 0; k < length; ++k)
        if (a[k] != b[k])
            return a[k] < b[k];
    return false;
}

quint32 hashOf(const quint8 *codes, int length)
{
    quint32 h = 2166136261u;   // FNV-1a
    for (int k = 0; k < length; ++k)
        h = (h ^ codes[k]) * 16777619u;
    return h;
}

// The letter codes of a folded word, or an empty array when it is not one.
std::vector<quint8> codesOf(const QString &folded)
{
    if (!isFoldedWord(folded))
        return {};
    std::vector<quint8> codes;
    codes.reserve(size_t(folded.size()));
    for (QChar c : folded)
        codes.push_back(quint8(CodeOfLetter(c)));
    return codes;
}

} // namespace

size_t WordList::slotOf(const quint8 *codes, int length) const
{
    const size_t mask = slots_.size() - 1;
    for (size_t at = hashOf(codes, length) & mask;; at = (at + 1) & mask) {
        const qint32 index = slots_[at];
        if (index < 0 || (lengthAt(index) == length && std::equal(codes, codes + length, codesAt(index))))
            return at;
    }
}

int WordList::findCodes(const quint8 *codes, int length) const
{
    return slots_.empty() ? -1 : slots_[slotOf(codes, length)];
}

int WordList::find(const QString &folded) const
{
    const std::vector<quint8> codes = codesOf(folded);
    return codes.empty() ? -1 : findCodes(codes.data(), int(codes.size()));
}

void WordList::growIndex(size_t words)
{
    // Kept at most three quarters full: a miss still ends after a few slots, and a
    // million words take 4 MB of index.
    size_t size = 1024;
    while (3 * size < 4 * (words + 1))
        size *= 2;
    if (size <= slots_.size())
        return;
    slots_.assign(size, -1);
    const size_t mask = size - 1;
    for (int index = 0; index < Size(); ++index) {
        size_t at = hashOf(codesAt(index), lengthAt(index)) & mask;
        while (slots_[at] >= 0)
            at = (at + 1) & mask;
        slots_[at] = index;
    }
}

void WordList::insertNew(const quint8 *codes, int length, quint64 count)
{
    if (4 * (counts_.size() + 1) > 3 * slots_.size())
        growIndex(counts_.size() + 1);
    place(codes, length, count, slotOf(codes, length));
}

void WordList::place(const quint8 *codes, int length, quint64 count, size_t slot)
{
    const int index = Size();
    starts_.push_back(quint32(letters_.size()));
    letters_.insert(letters_.end(), codes, codes + length);
    lengths_.push_back(quint8(length));
    counts_.push_back(quint32(std::min<quint64>(count, UINT32_MAX)));
    if (byLength_.size() <= size_t(length))
        byLength_.resize(size_t(length) + 1);
    byLength_[size_t(length)].push_back(index);
    slots_[slot] = index;
}

void WordList::Add(const QString &folded, quint64 count)
{
    if (count == 0)
        return;
    const std::vector<quint8> codes = codesOf(folded);
    if (codes.empty())
        return;
    const int found = findCodes(codes.data(), int(codes.size()));
    if (found >= 0)
        counts_[size_t(found)] = quint32(std::min<quint64>(quint64(counts_[size_t(found)]) + count, UINT32_MAX));
    else
        insertNew(codes.data(), int(codes.size()), count);
}

void WordList::AddText(const QString &foldedText, int maxWords)
{
    const QStringList words = foldedText.split(QChar(u' '), Qt::SkipEmptyParts);
    for (QString word : words) {
        while (!word.isEmpty() && isMark(word.back()))
            word.chop(1);
        if (maxWords >= 0 && Size() >= maxWords && !Contains(word))
            continue;
        Add(word);
    }
}

quint64 WordList::Count(const QString &folded) const
{
    const int found = find(folded);
    return found < 0 ? 0 : counts_[size_t(found)];
}

QString WordList::WordAt(int index) const
{
    QString word;
    word.reserve(lengthAt(index));
    const quint8 *codes = codesAt(index);
    for (int k = 0; k < lengthAt(index); ++k)
        word += LetterOfCode(codes[k]);
    return word;
}

std::vector<QString> WordList::Candidates(const std::vector<int> &pattern, const std::vector<QChar> &known,
                                          int limit, const QString &taken) const
{
    const size_t n = pattern.size();
    auto knownAt = [&](size_t k) { return k < known.size() ? known[k] : board::NoLetter; };
    // Marks already given at the end of the cipher word stay; the word before them is sought.
    QString suffix;
    size_t length = n;
    while (length > 0 && isMark(knownAt(length - 1))) {
        suffix.prepend(knownAt(length - 1));
        --length;
    }
    if (length == 0 || length >= byLength_.size())
        return {};
    // The marks never equal a letter, and each other as written.
    for (size_t i = length; i < n; ++i) {
        for (size_t j = 0; j < length; ++j)
            if (pattern[i] == pattern[j])
                return {};
        for (size_t j = i + 1; j < n; ++j)
            if ((pattern[i] == pattern[j]) != (knownAt(i) == knownAt(j)))
                return {};
    }
    // Each position's letter: given (its code), or open (-1) and then the same as at the
    // first position of its symbol, and different from the letters of the other symbols.
    std::vector<int> given(length, -1);
    std::vector<size_t> first(length);
    for (size_t k = 0; k < length; ++k) {
        const QChar letter = knownAt(k);
        if (letter != board::NoLetter) {
            given[k] = CodeOfLetter(letter);
            if (given[k] < 0 || isMark(letter))
                return {};
        }
        first[k] = k;
        for (size_t j = 0; j < k; ++j)
            if (pattern[j] == pattern[k]) {
                first[k] = j;
                break;
            }
    }
    quint32 takenMask = 0;
    for (QChar c : taken) {
        const int code = CodeOfLetter(c);
        if (code >= 0)
            takenMask |= 1u << code;
    }

    std::vector<qint32> fitting;
    for (const qint32 index : byLength_[length]) {
        const quint8 *w = codesAt(index);
        quint32 used = 0;
        bool fits = true;
        for (size_t k = 0; k < length && fits; ++k) {
            const quint32 bit = 1u << w[k];
            if (given[k] >= 0)
                fits = w[k] == given[k];
            else
                fits = !(takenMask & bit);
            if (!fits)
                break;
            if (first[k] == k) {
                fits = !(used & bit);
                used |= bit;
            } else {
                fits = w[k] == w[first[k]];
            }
        }
        if (fits)
            fitting.push_back(index);
    }
    const auto before = [&](qint32 a, qint32 b) {
        if (counts_[size_t(a)] != counts_[size_t(b)])
            return counts_[size_t(a)] > counts_[size_t(b)];
        return codesLess(codesAt(a), codesAt(b), int(length));
    };
    if (limit > 0 && fitting.size() > size_t(limit)) {
        std::partial_sort(fitting.begin(), fitting.begin() + limit, fitting.end(), before);
        fitting.resize(size_t(limit));
    } else {
        std::sort(fitting.begin(), fitting.end(), before);
    }
    std::vector<QString> result;
    result.reserve(fitting.size());
    for (const qint32 index : fitting)
        result.push_back(WordAt(index) + suffix);
    return result;
}

struct WordListReader {
    static WordListLoadResult Read(QByteArrayView bytes)
    {
        DataReader in(bytes);
        const DataFileCheck check = CheckDataFile(bytes, "TKWORDS\x1a", 1, MaxFileSize, what(), in);
        if (!check.Ok)
            return {std::nullopt, check.Error};
        const quint32 count = in.U32();
        // Each word takes at least six bytes: its length, one letter and its count.
        if (!in.Ok() || qsizetype(count) * 6 > in.Remaining())
            return {std::nullopt, QStringLiteral("%1 csonka.").arg(what())};
        WordList list;
        list.starts_.reserve(count);
        list.lengths_.reserve(count);
        list.counts_.reserve(count);
        list.letters_.reserve(size_t(in.Remaining()) - 5 * size_t(count));
        list.growIndex(count);
        for (quint32 k = 0; k < count; ++k) {
            const int length = in.U8();
            const char *letters = in.Take(length);
            const quint32 seen = in.U32();
            if (!in.Ok())
                return {std::nullopt, QStringLiteral("%1 csonka.").arg(what())};
            const auto *codes = reinterpret_cast<const quint8 *>(letters);
            for (int i = 0; i < length; ++i)
                if (codes[i] >= LetterCount || isMark(LetterOfCode(codes[i])))
                    return {std::nullopt, QStringLiteral("%1 hibás betűt tartalmaz.").arg(what())};
            // The index has room for every word of the file: one look finds a word given
            // twice or the place of a new one.
            const size_t slot = length == 0 ? 0 : list.slotOf(codes, length);
            if (length == 0 || seen == 0 || list.slots_[slot] >= 0)
                return {std::nullopt, QStringLiteral("%1 hibás bejegyzést tartalmaz.").arg(what())};
            list.place(codes, length, seen, slot);
        }
        if (in.Remaining() != 0)
            return {std::nullopt, QStringLiteral("%1 a vártnál hosszabb.").arg(what())};
        // The lists of each length grew by doubling; a read list stays as it is.
        for (std::vector<qint32> &words : list.byLength_)
            words.shrink_to_fit();
        return {std::move(list), QString()};
    }
};

WordListLoadResult LoadWordList(QByteArrayView bytes) { return WordListReader::Read(bytes); }

WordListLoadResult LoadWordListFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("%1 nem nyitható meg: %2").arg(what(), path)};
    if (file.size() > MaxFileSize)
        return {std::nullopt, QStringLiteral("%1 túl nagy.").arg(what())};
    // Read in place where the system can map the file: a copy of its megabytes would only
    // add to the peak memory of the start-up.
    if (uchar *mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
        WordListLoadResult loaded = LoadWordList(QByteArrayView(mapped, file.size()));
        file.unmap(mapped);
        return loaded;
    }
    return LoadWordList(file.readAll());
}

QString WordListFileName() { return QStringLiteral("nyelv/hu.words"); }

} // namespace solver
