/*
 * Opens the language data files and checks that their bytes are whole and fit this program's
 * alphabet. The checksum over everything but the last four bytes is compared before the version
 * and alphabet are read, so a damaged file is reported as damaged and not as another version. A
 * caller gets a reader placed at the data proper only after every check has passed.
 */
#include "solver/DataFile.h"

#include "solver/Alphabet.h"

#include <QFile>

#include <array>

namespace solver {

namespace {

using CrcTables = std::array<std::array<quint32, 256>, 8>;

// The byte table, and seven more that carry it over one to seven bytes further, so that
// eight bytes take eight lookups at once instead of eight in a row: the data files are
// megabytes, checked at every start.
CrcTables makeCrcTables()
{
    CrcTables tables{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    // Table t holds the effect of a byte followed by t zero bytes, each built from the table
    // before it.
    for (size_t t = 1; t < tables.size(); ++t)
        for (size_t n = 0; n < 256; ++n)
            tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFF];
    return tables;
}

} // namespace

quint32 Crc32(QByteArrayView bytes, quint32 previous)
{
    static const CrcTables t = makeCrcTables();
    // Undoes the inversion made on return, so a previous checksum continues where it stopped; a
    // previous of 0 gives the usual all-ones start.
    quint32 c = previous ^ 0xFFFFFFFFu;
    const auto *p = reinterpret_cast<const quint8 *>(bytes.data());
    qsizetype n = bytes.size();
    for (; n >= 8; n -= 8, p += 8) {
        // Built by shifts, so the result does not depend on the machine's byte order or on
        // alignment. The first byte has seven more after it and so uses table 7, the last uses
        // table 0.
        const quint32 one = c ^ (quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        const quint32 two = quint32(p[4]) | quint32(p[5]) << 8 | quint32(p[6]) << 16 | quint32(p[7]) << 24;
        c = t[7][one & 0xFF] ^ t[6][(one >> 8) & 0xFF] ^ t[5][(one >> 16) & 0xFF] ^ t[4][one >> 24]
            ^ t[3][two & 0xFF] ^ t[2][(two >> 8) & 0xFF] ^ t[1][(two >> 16) & 0xFF] ^ t[0][two >> 24];
    }
    for (; n > 0; --n, ++p)
        c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

DataFileCheck CheckDataFile(QByteArrayView bytes, QByteArrayView magic, quint16 version,
                            qsizetype maxSize, const QString &what, DataReader &body)
{
    // Version and symbol count take 4 bytes and the letters 64: with an 8-byte magic the head is
    // 76 bytes, and the smallest file passing the length check is 80.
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

    // The reader only views the caller's bytes, which must outlive it. It is set before the
    // remaining checks, so after a failure it may stand inside the head.
    body = DataReader(covered);
    body.Take(magic.size());
    const quint16 fileVersion = body.U16();
    if (fileVersion != version)
        return {false, QStringLiteral("%1 változata (%2) nem ismert; ez a program a(z) %3. változatot olvassa.")
                           .arg(what).arg(fileVersion).arg(version)};
    // The count includes the word gap, 33 in all, though only the 32 letters are listed after it.
    if (body.U16() != AlphabetSize)
        return {false, QStringLiteral("%1 más jelkészletre készült.").arg(what)};
    const QString alphabet = AlphabetOrder();
    // Order matters as well as content, because a letter's code is its place in the palette.
    for (QChar letter : alphabet) {
        if (body.U16() != letter.unicode())
            return {false, QStringLiteral("%1 más ábécére készült.").arg(what)};
    }
    return {true, QString()};
}

QString OpenDataFile(QFile &file, qint64 maxSize, const QString &what)
{
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 nem nyitható meg: %2").arg(what, file.fileName());
    if (file.size() > maxSize)
        return QStringLiteral("%1 túl nagy.").arg(what);
    return QString();
}

} // namespace solver
