#pragma once

#include "solver/Alphabet.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace solver {

// Letter n-gram statistics of Hungarian over the 33 symbols (32 letters and the gap):
// a dense 4-gram table and a sparse 5-gram model that backs off to it. Values are
// log2 probabilities in bits, always <= 0. Immutable once loaded, so any number of
// threads may read one model at once.
class LanguageModel {
public:
    // log2 P(d | a b c): one byte of the dense table and one decode step.
    float Log4(int a, int b, int c, int d) const
    {
        return decode4_[table4_[size_t(((a * AlphabetSize + b) * AlphabetSize + c) * AlphabetSize + d)]];
    }
    // The same by the table index ((a*33 + b)*33 + c)*33 + d, for callers that roll it.
    float Log4At(int index) const { return decode4_[table4_[size_t(index)]]; }
    // The dense table as it is held: one byte an entry, and the value each byte stands for.
    const std::uint8_t *Packed4() const { return table4_.data(); }
    const float *Decode4() const { return decode4_.data(); }
    // The table for a cipher without gaps (GaplessTable of the dense one) packed the same
    // way, two bytes an entry: made on the first call (a few tens of milliseconds, 2.4 MB)
    // and kept, so that each such cipher does not make its own 4.7 MB of floats. Both null
    // if it had more values than two bytes tell apart.
    struct WideTable {
        const std::uint16_t *Index = nullptr;
        const float *Decode = nullptr;
    };
    WideTable GaplessTable4() const;

    // log2 P(e | a b c d) from the 5-gram model: the stored value where the five symbols
    // were seen often enough, otherwise the context's back-off weight plus Log4(b, c, d, e).
    float Log5(int a, int b, int c, int d, int e) const;

    // log2 P(x) of a single symbol.
    float Log1(int x) const { return log1_[size_t(x)]; }

    // Sum of Log4 over a symbol sequence, the first three symbols taken as context
    // (a convenience for tests and the re-ranking; the search rolls its own).
    double ScoreLog4(const std::vector<int> &symbols) const;
    // The same with Log5, the first four symbols taken as context.
    double ScoreLog5(const std::vector<int> &symbols) const;

    // How many 5-grams the sparse model holds.
    int FiveGramCount() const { return int(keys5_.size()); }

private:
    friend struct LanguageModelReader;
    std::array<float, AlphabetSize> log1_{};
    std::array<float, 256> decode4_{};
    std::vector<quint8> table4_;          // AlphabetSize^4 entries
    std::array<float, 256> decode5_{};
    std::vector<quint32> keys5_;          // sorted 5-gram indices
    std::vector<quint8> values5_;         // one per key
    std::vector<quint32> contextKeys5_;   // sorted 4-gram context indices with a back-off weight
    std::vector<float> contextBackoff5_;  // log2 back-off weight, one per context key
    // Where the keys of each three-letter start begin, in keys5_ and in contextKeys5_ (one
    // more at the end): a lookup searches only the few keys of its start, not all of them.
    std::vector<quint32> keysFrom5_;
    std::vector<quint32> contextsFrom5_;

    void indexFiveGrams();

    // The gapless table, shared by copies of the model (it follows from table4_ alone).
    struct Gapless {
        std::once_flag Made;
        std::vector<std::uint16_t> Index;
        std::vector<float> Decode;
    };
    std::shared_ptr<Gapless> gapless_ = std::make_shared<Gapless>();
};

struct LoadResult {
    std::optional<LanguageModel> Model;
    QString Error;   // Hungarian, for the user; empty when Model holds a value
};

// Reads a model from the bytes of a data file. Pure: never reads past the end, and
// refuses a truncated, oversized, damaged (checksum) or foreign file with an error.
LoadResult LoadLanguageModel(QByteArrayView bytes);
LoadResult LoadLanguageModelFile(const QString &path);

// Where the model lies, relative to the data folder (the folder holding Pic/).
QString LanguageModelFileName();

} // namespace solver
