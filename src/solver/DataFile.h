#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <cstring>

class QFile;

namespace solver {

// IEEE CRC-32 (the one of zlib and PNG) of a byte range; previous continues the CRC of
// the bytes before it, so Crc32(b, Crc32(a)) is the CRC of a followed by b.
quint32 Crc32(QByteArrayView bytes, quint32 previous = 0);

// Reads little-endian values from a byte range, never past its end: once a read would
// overrun, the reader fails and every later read yields zeros.
class DataReader {
public:
    explicit DataReader(QByteArrayView bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    qsizetype Position() const { return pos_; }
    qsizetype Remaining() const { return ok_ ? bytes_.size() - pos_ : 0; }

    // Claims n bytes and returns where they start, or nullptr when fewer remain.
    const char *Take(qsizetype n)
    {
        if (!ok_ || n < 0 || n > bytes_.size() - pos_) {
            ok_ = false;
            return nullptr;
        }
        const char *at = bytes_.data() + pos_;
        pos_ += n;
        return at;
    }
    quint8 U8() { const char *p = Take(1); return p ? quint8(*p) : 0; }
    quint16 U16() { return quint16(Unsigned(2)); }
    quint32 U32() { return quint32(Unsigned(4)); }
    float F32()
    {
        const quint32 bits = U32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    quint64 Unsigned(int size)
    {
        const char *p = Take(size);
        quint64 value = 0;
        for (int k = 0; p && k < size; ++k)
            value |= quint64(quint8(p[k])) << (8 * k);
        return value;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

// The common head and tail of the language data files: an 8-byte magic, the format
// version, the symbol count, the alphabet in palette order (UTF-16LE), and a CRC-32 of
// everything before it as the last four bytes. Checks the tail and the head; on success
// the reader stands after the head and stops before the checksum. Errors are Hungarian,
// naming the file by what (e.g. "A nyelvi adatok fájlja").
struct DataFileCheck {
    bool Ok = false;
    QString Error;
};
DataFileCheck CheckDataFile(QByteArrayView bytes, QByteArrayView magic, quint16 version,
                            qsizetype maxSize, const QString &what, DataReader &body);

// Opens a language data file for reading, before anything of it is read: empty when it is
// open, else the Hungarian reason, naming the file by what: it cannot be opened, or it is
// larger than maxSize.
QString OpenDataFile(QFile &file, qint64 maxSize, const QString &what);

} // namespace solver
