/*
 * Computes CRC-32 and checks the frame around a language data file before its content is read.
 * CheckDataFile goes from the cheap tests, size and magic, to the checksum, and only then parses
 * the head, so a version or alphabet error comes from bytes that match their checksum. The
 * caller's body is replaced only after that match.
 */
#include "solver/DataFile.h"

#include "solver/Alphabet.h"

#include <array>

namespace solver {

namespace {

// Each entry is one byte value put through eight steps of the bit-reversed polynomial, so Crc32
// needs one lookup per byte.
std::array<quint32, 256> makeCrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

} // namespace

quint32 Crc32(QByteArrayView bytes, quint32 previous)
{
    static const std::array<quint32, 256> table = makeCrcTable();
    // Undoes the final inversion of the call before, which lets a CRC continue; a previous of 0
    // gives the all-ones start.
    quint32 c = previous ^ 0xFFFFFFFFu;
    for (char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

DataFileCheck CheckDataFile(QByteArrayView bytes, QByteArrayView magic, quint16 version,
                            qsizetype maxSize, const QString &what, DataReader &body)
{
    // Four bytes hold the version and the symbol count, then come two per letter.
    const qsizetype headSize = magic.size() + 4 + 2 * LetterCount;
    if (bytes.size() > maxSize)
        return {false, QStringLiteral("%1 túl nagy.").arg(what)};
    if (bytes.size() < magic.size() || bytes.first(magic.size()) != magic)
        return {false, QStringLiteral("%1 nem a program nyelvi adatait tartalmazza.").arg(what)};
    if (bytes.size() < headSize + 4)
        return {false, QStringLiteral("%1 csonka.").arg(what)};

    const QByteArrayView covered = bytes.first(bytes.size() - 4);
    DataReader tail(bytes.last(4));
    if (tail.U32() != Crc32(covered))
        return {false, QStringLiteral("%1 sérült vagy csonka (az ellenőrző összeg nem egyezik).").arg(what)};

    body = DataReader(covered);
    body.Take(magic.size());
    const quint16 fileVersion = body.U16();
    if (fileVersion != version)
        return {false, QStringLiteral("%1 változata (%2) nem ismert; ez a program a(z) %3. változatot olvassa.")
                           .arg(what).arg(fileVersion).arg(version)};
    if (body.U16() != AlphabetSize)
        return {false, QStringLiteral("%1 más jelkészletre készült.").arg(what)};
    const QString alphabet = AlphabetOrder();
    for (QChar letter : alphabet) {
        if (body.U16() != letter.unicode())
            return {false, QStringLiteral("%1 más ábécére készült.").arg(what)};
    }
    return {true, QString()};
}

} // namespace solver
