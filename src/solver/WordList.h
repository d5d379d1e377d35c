#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <cstdint>
#include <vector>

namespace solver {

// Folded Hungarian words with how often each was seen, for word candidates: the words
// that fit a cipher word's symbol pattern and the letters already given.
class WordList {
public:
    // Adds a folded word (letters of the alphabet only, no marks) or adds to its count.
    // Anything else is ignored.
    void Add(const QString &folded, quint64 count = 1);
    // Adds every word of a folded running text (FoldToContest's output, marks allowed
    // after words). Once the list holds maxWords words (maxWords < 0: no bound) a
    // word it does not know yet is left out; known words are still counted.
    void AddText(const QString &foldedText, int maxWords = -1);

    int Size() const { return int(counts_.size()); }
    bool Contains(const QString &folded) const { return find(folded) >= 0; }
    quint64 Count(const QString &folded) const;
    // The words in the order they were added (a read file's order: most frequent first).
    QString WordAt(int index) const;

    // The words that fit a cipher word, most frequent first (ties in alphabet order), at most
    // limit of them (limit <= 0: all). pattern holds the cipher symbol of each position (any
    // integers: equal numbers are the same symbol); known holds the letter already given at
    // each position or board::NoLetter. Same symbol means same letter and different symbols
    // different letters. Letters in taken belong to symbols outside the word, so an unknown
    // position never takes one. Trailing positions whose known letter is "." or "," are
    // kept as they are and the word before them is looked up.
    std::vector<QString> Candidates(const std::vector<int> &pattern, const std::vector<QChar> &known,
                                    int limit, const QString &taken = QString()) const;

private:
    friend struct WordListReader;
    // A list holds up to a million words (the dictionary's forms), so a word is kept as its
    // letters' palette places in one shared array rather than as a string of its own: about
    // 30 bytes a word with the index, against some 130 for a QString in a QHash.
    int find(const QString &folded) const;
    int findCodes(const quint8 *codes, int length) const;
    // The slot holding the word, or the empty slot where it would go (the index is never full).
    size_t slotOf(const quint8 *codes, int length) const;
    void insertNew(const quint8 *codes, int length, quint64 count);
    void append(const quint8 *codes, int length, quint64 count);   // the index aside
    bool indexAll();   // into empty slots; false when a word is there twice
    static size_t indexSizeFor(size_t words);
    void growIndex(size_t words);   // room for this many words, those held rehashed
    const quint8 *codesAt(int index) const { return letters_.data() + starts_[size_t(index)]; }
    int lengthAt(int index) const { return int(lengths_[size_t(index)]); }

    std::vector<quint8> letters_;               // every word's letter codes, one after another
    std::vector<quint32> starts_;               // where each word begins in letters_
    std::vector<quint8> lengths_;
    std::vector<quint32> counts_;               // a store's sums stop at the largest
    // The open-addressed hash index: a word's hash in the high half, its number in the low.
    static constexpr quint64 EmptySlot = ~quint64(0);
    static quint64 slotValue(const quint8 *codes, int length, int index);
    std::vector<quint64> slots_;
    // The words of each shape (the length, and which letters repeat where: "kincset" and
    // "alszik" share one, "alatt" has another), in the order they came: a cipher word's
    // candidates are the words of its shape with the given letters in place.
    // A shape of up to 16 letters is one number: the length, and for each position the
    // first position of its letter, four bits each. Longer words are kept by length.
    static constexpr int ShapedLetters = 16;
    // The words of one shape are a run of shapeOrder_, in the order they came; shapes_ is
    // sorted by shape. Both are made anew on the first look after words were added (a
    // list read from a file gets them at once, and is never changed): a list shared
    // between threads is one that nobody changes.
    struct ShapeRun {
        quint64 Shape;
        quint32 Begin, End;
    };
    void indexShapes() const;
    mutable std::vector<qint32> shapeOrder_;
    mutable std::vector<ShapeRun> shapes_;
    mutable bool shapesStale_ = false;
    std::vector<std::vector<qint32>> longByLength_;
    // Whether the words came in the candidates' order (most frequent first, ties in
    // alphabet order), as a read file's do: the first words of a shape that fit are then
    // its best, and the look ends once there are enough. Adding to a known word's count
    // can break the order, and then every fitting word is sorted.
    bool ranked_ = true;
};

struct WordListLoadResult {
    std::optional<WordList> List;
    QString Error;   // Hungarian; empty when List holds a value
};

// Reads a word list from the bytes of a data file; refuses truncated, oversized or damaged
// files and never reads past the end.
WordListLoadResult LoadWordList(QByteArrayView bytes);
WordListLoadResult LoadWordListFile(const QString &path);

// Where the word list lies, relative to the data folder (the folder holding Pic/).
QString WordListFileName();

} // namespace solver
