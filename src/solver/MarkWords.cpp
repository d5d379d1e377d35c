/*
 * Turns the bytes of a binary data file into a table from folded words to two bit values, refusing
 * the whole file at the first thing wrong. A path is opened and read whole, then handed to the
 * byte reader, which checks the header, the step and the count before it walks the entries. A
 * failure returns no table, only a Hungarian message, so a half-read table never gets out.
 */
#include "solver/MarkWords.h"

#include "solver/Alphabet.h"
#include "solver/DataFile.h"

#include <QFile>

#include <cmath>

namespace solver {

namespace {

constexpr qsizetype MaxFileSize = 4 * 1024 * 1024;

const QString &what()
{
    static const QString text = QStringLiteral("Az írásjelek szavainak fájlja");
    return text;
}

} // namespace

void MarkWords::Set(const QString &folded, double beforeMark, double afterMark)
{
    words_.insert(folded, Bits{float(beforeMark), float(afterMark)});
}

struct MarkWordsReader {
    static MarkWordsLoadResult Read(QByteArrayView bytes)
    {
        DataReader in(bytes);
        const DataFileCheck check = CheckDataFile(bytes, "TKMARKS\x1a", 1, MaxFileSize, what(), in);
        if (!check.Ok)
            return {std::nullopt, check.Error};
        const int fullStop = CodeOfLetter(u'.');
        const int comma = CodeOfLetter(u',');
        // The values are whole steps of this many bits, one signed byte each.
        const float step = in.F32();
        // The count is held against the bytes left before it sizes the table, so a damaged one
        // cannot ask for a huge reserve: 1000 words with 3999 bytes left are refused.
        const quint32 count = in.U32();
        // Each word takes at least four bytes: its length, one letter and its two values.
        if (!in.Ok() || qsizetype(count) * 4 > in.Remaining())
            return {std::nullopt, QStringLiteral("%1 csonka.").arg(what())};
        // NaN passes both comparisons unnoticed, so isfinite has to catch it.
        if (!std::isfinite(step) || step <= 0 || step > 1)
            return {std::nullopt, QStringLiteral("%1 hibás bejegyzést tartalmaz.").arg(what())};
        MarkWords words;
        words.words_.reserve(qsizetype(count));
        QString word;
        for (quint32 k = 0; k < count; ++k) {
            const int length = in.U8();
            const char *letters = in.Take(length);
            const auto beforeMark = qint8(in.U8());
            const auto afterMark = qint8(in.U8());
            if (!in.Ok())
                return {std::nullopt, QStringLiteral("%1 csonka.").arg(what())};
            if (length == 0)
                return {std::nullopt, QStringLiteral("%1 hibás bejegyzést tartalmaz.").arg(what())};
            word.clear();
            for (int i = 0; i < length; ++i) {
                // A plain char may be signed: byte 200 would read as -56 and slip under the
                // LetterCount test without the cast.
                const int code = quint8(letters[i]);
                if (code >= LetterCount || code == fullStop || code == comma)
                    return {std::nullopt, QStringLiteral("%1 hibás betűt tartalmaz.").arg(what())};
                word += LetterOfCode(code);
            }
            // insert would silently replace the earlier values, so a word listed twice refuses the
            // file.
            if (words.words_.contains(word))
                return {std::nullopt, QStringLiteral("%1 hibás bejegyzést tartalmaz.").arg(what())};
            // With a step of 0.05 a byte of 40 becomes 2 bits and one of -128 becomes -6.4.
            words.words_.insert(word, MarkWords::Bits{beforeMark * step, afterMark * step});
        }
        if (in.Remaining() != 0)
            return {std::nullopt, QStringLiteral("%1 a vártnál hosszabb.").arg(what())};
        return {std::move(words), QString()};
    }
};

MarkWordsLoadResult LoadMarkWords(QByteArrayView bytes) { return MarkWordsReader::Read(bytes); }

MarkWordsLoadResult LoadMarkWordsFile(const QString &path)
{
    QFile file(path);
    if (const QString error = OpenDataFile(file, MaxFileSize, what()); !error.isEmpty())
        return {std::nullopt, error};
    return LoadMarkWords(file.readAll());
}

QString MarkWordsFileName() { return QStringLiteral("nyelv/hu.marks"); }

} // namespace solver
