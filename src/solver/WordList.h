#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>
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

    int Size() const { return int(words_.size()); }
    bool Contains(const QString &folded) const { return index_.contains(folded); }
    quint64 Count(const QString &folded) const;
    // The words in the order they were added (a read file's order: most frequent first).
    const QString &WordAt(int index) const { return words_[size_t(index)].Word; }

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
    struct Entry {
        QString Word;
        quint64 Count;
    };
    std::vector<Entry> words_;
    QHash<QString, int> index_;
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
