/*
 * Turns the bytes of a language data file into an immutable n-gram model and answers probability
 * lookups from it. Reading checks each section in file order and gives either a complete model or
 * a Hungarian error, with no half-filled model handed out. Once the sorted 5-gram keys are in
 * place, an index by three-letter start is built over them, and the 5-gram lookup depends on it.
 * That lookup falls back to the dense 4-gram table where a key is absent. The gapless table is
 * derived from the dense one on first request, under a once flag shared by copies of the model.
 */
#include "solver/LanguageModel.h"

#include "solver/DataFile.h"
#include "solver/search/Gapless.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace solver {

namespace {

// With 33 symbols this is 33^4 = 1,185,921 contexts and 39,135,393 possible 5-grams, so both fit
// in 32 bits.
constexpr quint32 Contexts4 = quint32(AlphabetSize) * AlphabetSize * AlphabetSize * AlphabetSize;
constexpr quint32 Grams5 = Contexts4 * AlphabetSize;
// Far above what the generator writes (a few MB), far below what could exhaust memory.
constexpr qsizetype MaxFileSize = 64 * 1024 * 1024;

const QString &what()
{
    static const QString text = QStringLiteral("A nyelvi adatok fájlja");
    return text;
}

LoadResult refused(const QString &why) { return {std::nullopt, why}; }

LoadResult damaged() { return refused(QStringLiteral("%1 hibás értéket tartalmaz.").arg(what())); }

LoadResult truncated() { return refused(QStringLiteral("%1 csonka.").arg(what())); }

// A log2 probability: finite and not above zero.
bool isLogProbability(float value) { return std::isfinite(value) && value <= 0.0f; }

// Reads strictly increasing indices below limit.
bool readIndices(DataReader &in, quint32 count, quint32 limit, std::vector<quint32> &out)
{
    // The callers compare count with the bytes remaining before calling, so a damaged count cannot
    // cause a huge allocation here.
    out.resize(count);
    for (quint32 k = 0; k < count; ++k) {
        out[k] = in.U32();
        if (out[k] >= limit || (k > 0 && out[k] <= out[k - 1]))
            return false;
    }
    return in.Ok();
}

} // namespace

// A friend of LanguageModel, so that the private tables can be filled without giving the model any
// public setters.
struct LanguageModelReader {
    static LoadResult Read(QByteArrayView bytes)
    {
        DataReader in(bytes);
        const DataFileCheck check = CheckDataFile(bytes, "TKNGRAM\x1a", 1, MaxFileSize, what(), in);
        if (!check.Ok)
            return refused(check.Error);

        LanguageModel model;
        for (float &value : model.log1_) {
            value = in.F32();
            // A short read can also yield an unacceptable value, so the reader's state decides
            // which of the two messages is given.
            if (!isLogProbability(value))
                return in.Ok() ? damaged() : truncated();
        }
        for (float &value : model.decode4_) {
            value = in.F32();
            if (!isLogProbability(value))
                return in.Ok() ? damaged() : truncated();
        }
        const char *table = in.Take(qsizetype(Contexts4));
        if (!table)
            return truncated();
        // Any byte is a valid entry because decode4_ has 256 values, so the table needs no range
        // check. It is copied, and the model keeps no pointer into the input.
        model.table4_.assign(reinterpret_cast<const quint8 *>(table),
                             reinterpret_cast<const quint8 *>(table) + Contexts4);
        for (float &value : model.decode5_) {
            value = in.F32();
            if (!isLogProbability(value))
                return in.Ok() ? damaged() : truncated();
        }

        const quint32 count5 = in.U32();
        // Each 5-gram takes 5 bytes, 4 for its index and 1 for its value. Widening before the
        // multiplication keeps a large count from wrapping round.
        if (!in.Ok() || qsizetype(count5) * 5 > in.Remaining())
            return truncated();
        if (count5 > Grams5)
            return damaged();
        // Log5 finds keys by binary search, so unsorted or repeated indices must be refused here.
        if (!readIndices(in, count5, Grams5, model.keys5_))
            return damaged();
        const char *values = in.Take(qsizetype(count5));
        if (!values)
            return truncated();
        model.values5_.assign(reinterpret_cast<const quint8 *>(values),
                              reinterpret_cast<const quint8 *>(values) + count5);

        const quint32 contexts = in.U32();
        // Each context takes 8 bytes: a 4-byte index and a 4-byte float weight.
        if (!in.Ok() || qsizetype(contexts) * 8 > in.Remaining())
            return truncated();
        if (!readIndices(in, contexts, Contexts4, model.contextKeys5_))
            return damaged();
        model.contextBackoff5_.resize(contexts);
        for (float &weight : model.contextBackoff5_) {
            weight = in.F32();
            // A back-off weight moves mass between two distributions: a ratio of
            // probabilities, so anything far outside a few dozen bits is not one.
            if (!std::isfinite(weight) || std::fabs(weight) > 64.0f)
                return damaged();
        }
        if (!in.Ok())
            return truncated();
        if (in.Remaining() != 0)
            return refused(QStringLiteral("%1 a vártnál hosszabb.").arg(what()));
        // Must follow the reading of both key lists, since the ranges are positions in them.
        model.indexFiveGrams();
        return {std::move(model), QString()};
    }
};

LoadResult LoadLanguageModel(QByteArrayView bytes) { return LanguageModelReader::Read(bytes); }

LoadResult LoadLanguageModelFile(const QString &path)
{
    QFile file(path);
    if (const QString error = OpenDataFile(file, MaxFileSize, what()); !error.isEmpty())
        return refused(error);
    return LoadLanguageModel(file.readAll());
}

QString LanguageModelFileName() { return QStringLiteral("nyelv/hu.ngram"); }

namespace {

constexpr quint32 Starts3 = quint32(AlphabetSize) * AlphabetSize * AlphabetSize;

// For each three-letter start t (below Starts3), the first of the sorted keys whose start is
// t or later, with keys.size() at the end; a key's start is key / perStart.
std::vector<quint32> firstOfEachStart(const std::vector<quint32> &keys, quint32 perStart)
{
    // With perStart 1089, the keys 5, 1089, 1100, 3300 have starts 0, 1, 1, 3, so from begins 0,
    // 1, 3, 3, 4. Start 2 gets the empty range from 3 to 3. The extra last entry lets start + 1 be
    // read for the last start too.
    std::vector<quint32> from(size_t(Starts3) + 1, quint32(keys.size()));
    size_t k = 0;
    for (quint32 start = 0; start < Starts3; ++start) {
        while (k < keys.size() && keys[k] / perStart < start)
            ++k;
        from[start] = quint32(k);
    }
    return from;
}

} // namespace

LanguageModel::WideTable LanguageModel::GaplessTable4() const
{
    // Threads asking at the same time wait for one build, and later calls reuse its result.
    std::call_once(gapless_->Made, [this] {
        std::vector<float> dense(table4_.size());
        for (size_t i = 0; i < dense.size(); ++i)
            dense[i] = decode4_[table4_[i]];
        const std::vector<float> table = GaplessTable(dense.data());
        // The values told apart by their bits, so that every entry decodes to exactly the
        // float it was.
        const auto bitsOf = [](float value) {
            std::uint32_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            return bits;
        };
        // The table is built on every gapless call of the command line, so the few tens of
        // thousands of distinct values are gathered by hashing, not by sorting all the
        // million entries: the same values in the same order, in a fraction of the time.
        std::unordered_set<std::uint32_t> distinct;
        // Exactly 65536 values still fit, as indices 0 to 65535. One more leaves Index empty, and
        // the once flag keeps that outcome for later calls.
        for (float value : table)
            if (distinct.insert(bitsOf(value)).second && distinct.size() > 65536)
                return;
        std::vector<std::uint32_t> values(distinct.begin(), distinct.end());
        // Sorting makes the numbering independent of the hash set's iteration order.
        std::sort(values.begin(), values.end());
        std::unordered_map<std::uint32_t, std::uint16_t> indexOf;
        indexOf.reserve(values.size());
        gapless_->Decode.resize(values.size());
        for (size_t v = 0; v < values.size(); ++v) {
            std::memcpy(&gapless_->Decode[v], &values[v], sizeof(float));
            indexOf.emplace(values[v], std::uint16_t(v));
        }
        gapless_->Index.resize(table.size());
        for (size_t i = 0; i < table.size(); ++i)
            gapless_->Index[i] = indexOf.at(bitsOf(table[i]));
    });
    if (gapless_->Index.empty())
        return {};
    // The pointers stay valid only while some copy of the model keeps the shared table alive.
    return {gapless_->Index.data(), gapless_->Decode.data()};
}

void LanguageModel::indexFiveGrams()
{
    keysFrom5_ = firstOfEachStart(keys5_, quint32(AlphabetSize) * AlphabetSize);
    contextsFrom5_ = firstOfEachStart(contextKeys5_, quint32(AlphabetSize));
}

float LanguageModel::Log5(int a, int b, int c, int d, int e) const
{
    // For the symbols 0, 0, 1, 2, 3, start is 1, context is 1 * 33 + 2 = 35 and key is 35 * 33 + 3
    // = 1158. Dividing key by 1089, or context by 33, gives start again, which is why both indexes
    // can be addressed by it.
    const quint32 start = quint32((a * AlphabetSize + b) * AlphabetSize + c);
    const quint32 context = start * AlphabetSize + quint32(d);
    const quint32 key = context * AlphabetSize + quint32(e);
    const auto keysEnd = keys5_.begin() + keysFrom5_[start + 1];
    const auto found = std::lower_bound(keys5_.begin() + keysFrom5_[start], keysEnd, key);
    if (found != keysEnd && *found == key)
        return decode5_[values5_[size_t(found - keys5_.begin())]];
    // A context without a stored weight keeps 0, which leaves the 4-gram value as it is.
    float backoff = 0.0f;
    const auto contextsEnd = contextKeys5_.begin() + contextsFrom5_[start + 1];
    const auto weight = std::lower_bound(contextKeys5_.begin() + contextsFrom5_[start], contextsEnd, context);
    if (weight != contextsEnd && *weight == context)
        backoff = contextBackoff5_[size_t(weight - contextKeys5_.begin())];
    // A weight may be positive, so the sum is capped to stay a log probability: 1.5 + (-1.0) would
    // give 0.5 and becomes 0.
    return std::min(0.0f, backoff + Log4(b, c, d, e));
}

double LanguageModel::ScoreLog4(const std::vector<int> &symbols) const
{
    double total = 0;
    // Fewer than four symbols leave nothing to score, and the total is 0.
    for (size_t k = 3; k < symbols.size(); ++k)
        total += Log4(symbols[k - 3], symbols[k - 2], symbols[k - 1], symbols[k]);
    return total;
}

double LanguageModel::ScoreLog5(const std::vector<int> &symbols) const
{
    double total = 0;
    for (size_t k = 4; k < symbols.size(); ++k)
        total += Log5(symbols[k - 4], symbols[k - 3], symbols[k - 2], symbols[k - 1], symbols[k]);
    return total;
}

} // namespace solver
