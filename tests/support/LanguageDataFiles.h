#pragma once

// Makers of the language data files (the n-gram model, the word list and the marks' words), byte by byte
// as the generator in tools/ writes them, for tests that need a file with chosen content
// or a chosen fault.

#include "solver/Alphabet.h"
#include "solver/DataFile.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <utility>
#include <vector>

namespace testsupport {

inline void PutU16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void PutU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

inline void PutF32(QByteArray &out, float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(out, bits);
}

inline void PutHead(QByteArray &out, const char *magic, quint16 version = 1,
                    const QString &alphabet = solver::AlphabetOrder())
{
    out.append(magic, 8);
    PutU16(out, version);
    PutU16(out, quint16(solver::AlphabetSize));
    for (QChar c : alphabet)
        PutU16(out, c.unicode());
}

// Appends the CRC-32 of everything before it, as the last four bytes.
inline QByteArray Sealed(QByteArray body)
{
    PutU32(body, solver::Crc32(body));
    return body;
}

// Drops the checksum, lets the caller change the body, and seals it again.
template <typename Change>
QByteArray Resealed(const QByteArray &file, Change change)
{
    QByteArray body = file.left(file.size() - 4);
    change(body);
    return Sealed(body);
}

constexpr int Symbols4 = solver::AlphabetSize * solver::AlphabetSize * solver::AlphabetSize
                         * solver::AlphabetSize;

inline int Index4(int a, int b, int c, int d)
{
    return ((a * solver::AlphabetSize + b) * solver::AlphabetSize + c) * solver::AlphabetSize + d;
}

// The parts of an n-gram model file; Bytes() lays them out.
struct NgramFile {
    std::vector<float> Log1 = std::vector<float>(solver::AlphabetSize, -5.0f);
    std::vector<float> Decode4 = uniformDecode(0.125f);
    QByteArray Table4 = QByteArray(Symbols4, char(40));
    std::vector<float> Decode5 = uniformDecode(0.125f);
    std::vector<std::pair<quint32, quint8>> Grams5;         // sorted 5-gram indices, values
    std::vector<std::pair<quint32, float>> Backoffs;        // sorted 4-gram contexts, weights
    quint16 Version = 1;
    QString Alphabet = solver::AlphabetOrder();

    static std::vector<float> uniformDecode(float step)
    {
        std::vector<float> decode(256);
        for (int k = 0; k < 256; ++k)
            decode[size_t(k)] = -step * float(k);
        return decode;
    }

    // The body without its checksum; offsets below are into it.
    QByteArray Body() const
    {
        QByteArray out;
        PutHead(out, "TKNGRAM\x1a", Version, Alphabet);
        for (float v : Log1)
            PutF32(out, v);
        for (float v : Decode4)
            PutF32(out, v);
        out += Table4;
        for (float v : Decode5)
            PutF32(out, v);
        PutU32(out, quint32(Grams5.size()));
        for (const auto &g : Grams5)
            PutU32(out, g.first);
        for (const auto &g : Grams5)
            out.append(char(g.second));
        PutU32(out, quint32(Backoffs.size()));
        for (const auto &b : Backoffs)
            PutU32(out, b.first);
        for (const auto &b : Backoffs)
            PutF32(out, b.second);
        return out;
    }
    QByteArray Bytes() const { return Sealed(Body()); }

    // Where the parts start in the body.
    static constexpr int HeadSize = 8 + 4 + 2 * solver::LetterCount;
    static constexpr int Log1At = HeadSize;
    static constexpr int Decode4At = Log1At + 4 * solver::AlphabetSize;
    static constexpr int Table4At = Decode4At + 4 * 256;
    static constexpr int Decode5At = Table4At + Symbols4;
    static constexpr int Count5At = Decode5At + 4 * 256;
};

// A word list file of these (folded word, count) entries, in the given order.
inline QByteArray WordListBody(const std::vector<std::pair<QString, quint32>> &words)
{
    QByteArray out;
    PutHead(out, "TKWORDS\x1a");
    PutU32(out, quint32(words.size()));
    const QString alphabet = solver::AlphabetOrder();
    for (const auto &entry : words) {
        out.append(char(entry.first.size()));
        for (QChar c : entry.first)
            out.append(char(alphabet.indexOf(c)));
        PutU32(out, entry.second);
    }
    return out;
}

inline QByteArray WordListFile(const std::vector<std::pair<QString, quint32>> &words)
{
    return Sealed(WordListBody(words));
}

// One word of a marks' words file: its two values in steps of the file's step.
struct MarkWordEntry {
    QString Word;
    qint8 BeforeMark = 0;
    qint8 AfterMark = 0;
};

inline QByteArray MarkWordsBody(const std::vector<MarkWordEntry> &words, float step = 0.25f)
{
    QByteArray out;
    PutHead(out, "TKMARKS\x1a");
    PutF32(out, step);
    PutU32(out, quint32(words.size()));
    const QString alphabet = solver::AlphabetOrder();
    for (const MarkWordEntry &entry : words) {
        out.append(char(entry.Word.size()));
        for (QChar c : entry.Word)
            out.append(char(alphabet.indexOf(c)));
        out.append(char(entry.BeforeMark));
        out.append(char(entry.AfterMark));
    }
    return out;
}

inline QByteArray MarkWordsFile(const std::vector<MarkWordEntry> &words, float step = 0.25f)
{
    return Sealed(MarkWordsBody(words, step));
}

} // namespace testsupport
