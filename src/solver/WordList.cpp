#include "solver/WordList.h"

#include "solver/Alphabet.h"
#include "solver/DataFile.h"

#include "board/Cell.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <array>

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

// Which letters repeat where, as one number (see WordList::byShape_): firsts[k] is the
// first position holding what position k holds.
quint64 shapeKey(const int *firsts, int length)
{
    quint64 key = quint64(length - 1);
    for (int k = 1; k < length; ++k)
        key |= quint64(firsts[k]) << (4 * k);
    return key;
}

quint64 shapeOfCodes(const quint8 *codes, int length)
{
    std::array<int, LetterCount> seenAt;
    seenAt.fill(-1);
    std::array<int, 16> firsts{};
    for (int k = 0; k < length; ++k) {
        int &at = seenAt[codes[k]];
        if (at < 0)
            at = k;
        firsts[size_t(k)] = at;
    }
    return shapeKey(firsts.data(), length);
}

// The candidates' order: the more frequent first, ties in alphabet order (a shorter word
// before a longer one it begins).
bool rankedBefore(quint32 countA, const quint8 *a, int lengthA, quint32 countB, const quint8 *b, int lengthB)
{
    if (countA != countB)
        return countA > countB;
    return std::lexicographical_compare(a, a + lengthA, b, b + lengthB);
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
    // A slot holds the word's hash beside its number, so that a look touches a word's
    // letters only where the hashes agree.
    const quint32 hash = hashOf(codes, length);
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const quint64 slot = slots_[at];
        if (slot == EmptySlot)
            return at;
        const int index = int(quint32(slot));
        if (quint32(slot >> 32) == hash && lengthAt(index) == length
            && std::equal(codes, codes + length, codesAt(index)))
            return at;
    }
}

quint64 WordList::slotValue(const quint8 *codes, int length, int index)
{
    return (quint64(hashOf(codes, length)) << 32) | quint32(index);
}

int WordList::findCodes(const quint8 *codes, int length) const
{
    if (slots_.empty())
        return -1;
    const quint64 slot = slots_[slotOf(codes, length)];
    return slot == EmptySlot ? -1 : int(quint32(slot));
}

int WordList::find(const QString &folded) const
{
    const std::vector<quint8> codes = codesOf(folded);
    return codes.empty() ? -1 : findCodes(codes.data(), int(codes.size()));
}

size_t WordList::indexSizeFor(size_t words)
{
    // Kept at most three quarters full: a miss still ends after a few slots.
    size_t size = 1024;
    while (3 * size < 4 * (words + 1))
        size *= 2;
    return size;
}

void WordList::growIndex(size_t words)
{
    const size_t size = indexSizeFor(words);
    if (size <= slots_.size())
        return;
    slots_.assign(size, EmptySlot);
    indexAll();
}

bool WordList::indexAll()
{
    // The slots are far apart in memory: each word's is asked for a few words ahead, so
    // that the memory fetches overlap instead of following one another.
    constexpr int Ahead = 16;
    const size_t mask = slots_.size() - 1;
    std::vector<quint32> hashes(counts_.size());
    for (size_t index = 0; index < hashes.size(); ++index)
        hashes[index] = hashOf(codesAt(int(index)), lengthAt(int(index)));
    for (size_t index = 0; index < hashes.size(); ++index) {
        if (index + Ahead < hashes.size())
            __builtin_prefetch(&slots_[hashes[index + Ahead] & mask]);
        const quint8 *codes = codesAt(int(index));
        const int length = lengthAt(int(index));
        size_t at = hashes[index] & mask;
        for (; slots_[at] != EmptySlot; at = (at + 1) & mask) {
            const int other = int(quint32(slots_[at]));
            if (quint32(slots_[at] >> 32) == hashes[index] && lengthAt(other) == length
                && std::equal(codes, codes + length, codesAt(other)))
                return false;
        }
        slots_[at] = (quint64(hashes[index]) << 32) | quint32(index);
    }
    return true;
}

void WordList::insertNew(const quint8 *codes, int length, quint64 count)
{
    if (4 * (counts_.size() + 1) > 3 * slots_.size())
        growIndex(counts_.size() + 1);
    const size_t slot = slotOf(codes, length);
    append(codes, length, count);
    slots_[slot] = slotValue(codes, length, Size() - 1);
}

void WordList::append(const quint8 *codes, int length, quint64 count)
{
    const int index = Size();
    const quint32 kept = quint32(std::min<quint64>(count, UINT32_MAX));
    if (index > 0 && ranked_)
        ranked_ = rankedBefore(counts_.back(), codesAt(index - 1), lengthAt(index - 1), kept, codes, length);
    starts_.push_back(quint32(letters_.size()));
    letters_.insert(letters_.end(), codes, codes + length);
    lengths_.push_back(quint8(length));
    counts_.push_back(kept);
    if (length <= ShapedLetters) {
        shapesStale_ = true;
    } else {
        if (longByLength_.size() <= size_t(length))
            longByLength_.resize(size_t(length) + 1);
        longByLength_[size_t(length)].push_back(index);
    }
}

void WordList::Add(const QString &folded, quint64 count)
{
    if (count == 0)
        return;
    const std::vector<quint8> codes = codesOf(folded);
    if (codes.empty())
        return;
    const int found = findCodes(codes.data(), int(codes.size()));
    if (found >= 0) {
        counts_[size_t(found)] = quint32(std::min<quint64>(quint64(counts_[size_t(found)]) + count, UINT32_MAX));
        ranked_ = ranked_ && found == 0;   // only the first word may grow and stay first
    } else
        insertNew(codes.data(), int(codes.size()), count);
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

void WordList::indexShapes() const
{
    // Each word's shape gets a number in a table of its own, in the order the shapes are
    // first met; the words are then laid out shape by shape, each shape's in their order.
    constexpr quint32 None = ~quint32(0);
    int bits = 12;
    std::vector<std::pair<quint64, quint32>> table;   // shape, its number; at most half full
    std::vector<quint32> shapeOfWord(counts_.size(), None);
    std::vector<quint64> shapes;
    std::vector<quint32> sizes;
    const auto slotOfShape = [&](quint64 shape) {
        const size_t mask = table.size() - 1;
        size_t at = size_t((shape * 0x9E3779B97F4A7C15ull) >> (64 - bits));
        while (table[at].second != None && table[at].first != shape)
            at = (at + 1) & mask;
        return at;
    };
    table.assign(size_t(1) << bits, {0, None});
    for (int index = 0; index < Size(); ++index) {
        if (lengthAt(index) > ShapedLetters)
            continue;
        const quint64 shape = shapeOfCodes(codesAt(index), lengthAt(index));
        size_t at = slotOfShape(shape);
        if (table[at].second == None) {
            if (2 * (shapes.size() + 1) > table.size()) {
                ++bits;
                table.assign(size_t(1) << bits, {0, None});
                for (size_t s = 0; s < shapes.size(); ++s)
                    table[slotOfShape(shapes[s])] = {shapes[s], quint32(s)};
                at = slotOfShape(shape);
            }
            table[at] = {shape, quint32(shapes.size())};
            shapes.push_back(shape);
            sizes.push_back(0);
        }
        shapeOfWord[size_t(index)] = table[at].second;
        ++sizes[table[at].second];
    }
    std::vector<quint32> next(shapes.size());
    shapes_.clear();
    shapes_.reserve(shapes.size());
    quint32 from = 0;
    for (size_t s = 0; s < shapes.size(); ++s) {
        next[s] = from;
        shapes_.push_back({shapes[s], from, from + sizes[s]});
        from += sizes[s];
    }
    shapeOrder_.assign(from, 0);
    for (int index = 0; index < Size(); ++index)
        if (shapeOfWord[size_t(index)] != None)
            shapeOrder_[next[shapeOfWord[size_t(index)]]++] = index;
    std::sort(shapes_.begin(), shapes_.end(), [](const ShapeRun &a, const ShapeRun &b) { return a.Shape < b.Shape; });
    shapesStale_ = false;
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
    if (length == 0)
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
    // Where each position's symbol first stands in the word: a word fits where its
    // letters repeat just so (the words of a shape of up to 16 letters all do).
    std::vector<int> firsts(length);
    for (size_t k = 0; k < length; ++k) {
        firsts[k] = int(k);
        for (size_t j = 0; j < k; ++j)
            if (pattern[j] == pattern[k]) {
                firsts[k] = int(j);
                break;
            }
    }
    const qint32 *begin = nullptr, *end = nullptr;
    if (length <= size_t(ShapedLetters)) {
        if (shapesStale_)
            indexShapes();
        const quint64 shape = shapeKey(firsts.data(), int(length));
        const auto run = std::lower_bound(shapes_.begin(), shapes_.end(), shape,
                                          [](const ShapeRun &r, quint64 s) { return r.Shape < s; });
        if (run == shapes_.end() || run->Shape != shape)
            return {};
        begin = shapeOrder_.data() + run->Begin;
        end = shapeOrder_.data() + run->End;
    } else if (length < longByLength_.size()) {
        begin = longByLength_[length].data();
        end = begin + longByLength_[length].size();
    }
    if (begin == end)
        return {};
    const bool shaped = length <= size_t(ShapedLetters);
    std::vector<int> given(length, -1);
    for (size_t k = 0; k < length; ++k) {
        const QChar letter = knownAt(k);
        if (letter != board::NoLetter) {
            given[k] = CodeOfLetter(letter);
            if (given[k] < 0 || isMark(letter))
                return {};
        }
    }
    quint32 takenMask = 0;
    for (QChar c : taken) {
        const int code = CodeOfLetter(c);
        if (code >= 0)
            takenMask |= 1u << code;
    }

    const bool stopEarly = ranked_ && limit > 0;
    std::vector<qint32> fitting;
    for (const qint32 *at = begin; at != end; ++at) {
        const qint32 index = *at;
        const quint8 *w = codesAt(index);
        bool fits = true;
        quint32 used = 0;
        for (size_t k = 0; k < length && fits; ++k) {
            fits = given[k] >= 0 ? w[k] == given[k] : !(takenMask & (1u << w[k]));
            if (fits && !shaped) {
                // Same symbol, same letter; different symbols, different letters.
                const quint32 bit = 1u << w[k];
                fits = firsts[k] == int(k) ? !(used & bit) : w[k] == w[size_t(firsts[k])];
                used |= bit;
            }
        }
        if (!fits)
            continue;
        fitting.push_back(index);
        if (stopEarly && fitting.size() == size_t(limit))
            break;
    }
    if (!ranked_) {
        const auto before = [&](qint32 a, qint32 b) {
            return rankedBefore(counts_[size_t(a)], codesAt(a), int(length), counts_[size_t(b)], codesAt(b),
                                int(length));
        };
        if (limit > 0 && fitting.size() > size_t(limit)) {
            std::partial_sort(fitting.begin(), fitting.begin() + limit, fitting.end(), before);
            fitting.resize(size_t(limit));
        } else {
            std::sort(fitting.begin(), fitting.end(), before);
        }
    } else if (limit > 0 && fitting.size() > size_t(limit)) {
        fitting.resize(size_t(limit));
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
        const int fullStop = CodeOfLetter(u'.');
        const int comma = CodeOfLetter(u',');
        const quint32 count = in.U32();
        // Each word takes at least six bytes: its length, one letter and its count.
        if (!in.Ok() || qsizetype(count) * 6 > in.Remaining())
            return {std::nullopt, QStringLiteral("%1 csonka.").arg(what())};
        WordList list;
        list.starts_.reserve(count);
        list.lengths_.reserve(count);
        list.counts_.reserve(count);
        list.letters_.reserve(size_t(in.Remaining()) - 5 * size_t(count));
        for (quint32 k = 0; k < count; ++k) {
            const int length = in.U8();
            const char *letters = in.Take(length);
            const quint32 seen = in.U32();
            if (!in.Ok())
                return {std::nullopt, QStringLiteral("%1 csonka.").arg(what())};
            const auto *codes = reinterpret_cast<const quint8 *>(letters);
            for (int i = 0; i < length; ++i)
                if (codes[i] >= LetterCount || codes[i] == fullStop || codes[i] == comma)
                    return {std::nullopt, QStringLiteral("%1 hibás betűt tartalmaz.").arg(what())};
            if (length == 0 || seen == 0)
                return {std::nullopt, QStringLiteral("%1 hibás bejegyzést tartalmaz.").arg(what())};
            list.append(codes, length, seen);
        }
        if (in.Remaining() != 0)
            return {std::nullopt, QStringLiteral("%1 a vártnál hosszabb.").arg(what())};
        // The index is made once all words are in; a word given twice shows there.
        list.slots_.assign(WordList::indexSizeFor(count), WordList::EmptySlot);
        if (!list.indexAll())
            return {std::nullopt, QStringLiteral("%1 hibás bejegyzést tartalmaz.").arg(what())};
        // The long words' lists grew by doubling; a read list stays as it is.
        list.indexShapes();
        for (std::vector<qint32> &words : list.longByLength_)
            words.shrink_to_fit();
        return {std::move(list), QString()};
    }
};

WordListLoadResult LoadWordList(QByteArrayView bytes) { return WordListReader::Read(bytes); }

WordListLoadResult LoadWordListFile(const QString &path)
{
    QFile file(path);
    if (const QString error = OpenDataFile(file, MaxFileSize, what()); !error.isEmpty())
        return {std::nullopt, error};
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
