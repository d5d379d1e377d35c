#include "files/Win1250.h"

#include <array>

namespace files {

namespace {

// The characters of the bytes 0x80..0xFF; the lower half is ASCII. The five bytes that
// Windows-1250 leaves unassigned (81 83 88 90 98) stand for the C1 control characters of
// the same number, so every byte decodes and every decoded text encodes back unchanged.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The byte put in place of a character that has no Windows-1250 byte (ASCII SUB).
constexpr char Substitute = 0x1a;

// The byte of each character of the upper half, looked up by a sorted search.
struct Encoding {
    std::array<char16_t, 128> Characters{};
    std::array<unsigned char, 128> Bytes{};
};

constexpr Encoding MakeEncoding()
{
    Encoding e;
    for (int i = 0; i < 128; ++i) {
        e.Characters[i] = UpperHalf[i];
        e.Bytes[i] = static_cast<unsigned char>(0x80 + i);
    }
    // Insertion sort: constexpr, and run once at compile time.
    for (int i = 1; i < 128; ++i)
        for (int j = i; j > 0 && e.Characters[j - 1] > e.Characters[j]; --j) {
            const char16_t c = e.Characters[j];
            e.Characters[j] = e.Characters[j - 1];
            e.Characters[j - 1] = c;
            const unsigned char b = e.Bytes[j];
            e.Bytes[j] = e.Bytes[j - 1];
            e.Bytes[j - 1] = b;
        }
    return e;
}

constexpr Encoding Encoded = MakeEncoding();

// -1 when the character has no byte.
int byteOf(char16_t c)
{
    if (c < 0x80)
        return c;
    int low = 0;
    int high = 127;
    while (low <= high) {
        const int mid = (low + high) / 2;
        if (Encoded.Characters[mid] == c)
            return Encoded.Bytes[mid];
        if (Encoded.Characters[mid] < c)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

} // namespace

QString DecodeWin1250(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u < 0x80 ? char16_t(u) : UpperHalf[u - 0x80]);
    }
    return text;
}

bool EncodeWin1250(const QString &text, QByteArray &out)
{
    out.clear();
    out.reserve(text.size());
    bool complete = true;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        const int byte = byteOf(c);
        if (byte >= 0) {
            out.append(char(byte));
            continue;
        }
        complete = false;
        out.append(Substitute);
        // A character beyond the 16-bit range is one character: one substitute for its pair.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode()))
            ++i;
    }
    return complete;
}

} // namespace files
