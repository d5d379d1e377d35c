#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

namespace solver {

// How much more often a word stands by a full stop than by a comma, learnt from the same
// running text as the letter model: for the word a mark ends and for the word after a mark,
// in bits against the two marks' share over the whole text (positive: a full stop). The
// letter model sees a mark with only the last four letters before it and the first three
// after it; a whole longer word tells more ("eleinte" mostly opens a sentence, "amelyek"
// follows a comma, "azonban" is followed by one). Only words the data holds tell anything;
// the others, the short ones among them, count 0.
class MarkWords {
public:
    // For tests and tools: a word's two values, in bits.
    void Set(const QString &folded, double beforeMark, double afterMark);

    // The bits for a full stop against a comma right after the folded word.
    double BeforeMark(const QString &folded) const { return find(folded).BeforeMark; }
    // The bits for a full stop against a comma right before the folded word.
    double AfterMark(const QString &folded) const { return find(folded).AfterMark; }
    int Size() const { return int(words_.size()); }

private:
    friend struct MarkWordsReader;
    struct Bits {
        float BeforeMark = 0;
        float AfterMark = 0;
    };
    Bits find(const QString &folded) const { return words_.value(folded); }
    QHash<QString, Bits> words_;
};

struct MarkWordsLoadResult {
    std::optional<MarkWords> Words;
    QString Error;   // Hungarian; empty when Words holds a value
};

// Reads the marks' words from the bytes of a data file; refuses truncated, oversized or
// damaged files and never reads past the end.
MarkWordsLoadResult LoadMarkWords(QByteArrayView bytes);
MarkWordsLoadResult LoadMarkWordsFile(const QString &path);

// Where the marks' words lie, relative to the data folder.
QString MarkWordsFileName();

} // namespace solver
