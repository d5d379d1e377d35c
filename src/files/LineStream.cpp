/*
 * Reads a file piece by piece and hands each line to a callback. A line that lies within one piece
 * is passed as a view into that piece, while one that crosses a boundary is first joined in
 * pending. Both buffers are reused, so the callback must copy what it wants to keep.
 */
#include "files/LineStream.h"

#include <QFile>
#include <cstring>

namespace files {

namespace {

constexpr qint64 Piece = 256 * 1024;

} // namespace

FileStatus ForEachLineOfFile(const QString &path, qint64 limit,
                             const std::function<bool(QByteArrayView line)> &onLine)
{
    QFile file;
    if (const FileStatus opened = OpenForBoundedRead(path, limit, file); opened != FileStatus::Ok)
        return opened;

    QByteArray pending;            // the start of a line whose end is not read yet
    QByteArray piece(Piece, Qt::Uninitialized);
    bool afterCr = false;          // the last piece ended on CR: a leading LF belongs to it
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0)
            return FileStatus::Unreadable;
        if (got == 0)
            break;
        total += got;
        // Checked before the piece is split, so no line ending in the piece that passes the limit
        // is handed out, though lines of earlier pieces already were.
        if (total > limit)
            return FileStatus::TooLarge;
        const char *at = piece.constData();
        const char *const end = at + got;
        // With "ab", CR at the end of one piece and LF, "cd" at the start of the next, this LF is
        // dropped and the next line starts at "cd".
        if (afterCr && *at == '\n')
            ++at;
        afterCr = false;
        while (at != end) {
            const auto *cr = static_cast<const char *>(std::memchr(at, '\r', size_t(end - at)));
            if (!cr) {
                pending.append(at, end - at);
                break;
            }
            QByteArrayView line;
            if (pending.isEmpty()) {
                line = QByteArrayView(at, cr - at);
            } else {
                pending.append(at, cr - at);
                line = pending;
            }
            if (!onLine(line))
                return FileStatus::Ok;
            pending.clear();
            at = cr + 1;
            if (at == end)
                afterCr = true;
            else if (*at == '\n')
                ++at;
        }
    }
    // The last line may lack its CR. A file that ends on CR adds no empty line here.
    if (!pending.isEmpty())
        onLine(pending);
    return FileStatus::Ok;
}

} // namespace files
