/*
 * Reads a file piece by piece and hands each line to a callback, without its line end. A line
 * lying within one piece is passed as a view into that piece; one that crosses pieces is gathered
 * in pending first. Either way the view holds only during the call, since both buffers are reused.
 * Lines already handed out are not taken back when a later read fails or passes the limit.
 */
#include "files/LineStream.h"

#include <QFile>
#include <cstring>

namespace files {

namespace {

constexpr qint64 Piece = 256 * 1024;

} // namespace

FileStatus ForEachLineOfFile(const QString &path, qint64 limit,
                             const std::function<bool(QByteArrayView line)> &onLine, LineEnds ends)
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
        if (total > limit)
            return FileStatus::TooLarge;
        const char *at = piece.constData();
        const char *const end = at + got;
        // With "a\r" ending one piece and "\nb" starting the next, this LF is skipped; otherwise
        // LineEnds::Any would report an empty line between a and b.
        if (afterCr && *at == '\n')
            ++at;
        afterCr = false;
        // The next CR and LF of the piece, each looked for again only once passed.
        const char *nextCr = nullptr;
        const char *nextLf = nullptr;
        // Once a search finds no more of a sign, its flag stays false for the rest of the piece.
        // Without it, a piece with many LFs and no CR would be searched to its end for CR again at
        // every line.
        bool crLeft = true;
        bool lfLeft = ends == LineEnds::Any;
        const auto nextEnd = [&]() -> const char * {
            if (nextCr != nullptr && nextCr < at)
                nextCr = nullptr;
            if (nextLf != nullptr && nextLf < at)
                nextLf = nullptr;
            if (nextCr == nullptr && crLeft)
                crLeft = (nextCr = static_cast<const char *>(std::memchr(at, '\r', size_t(end - at)))) != nullptr;
            if (nextLf == nullptr && lfLeft)
                lfLeft = (nextLf = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)))) != nullptr;
            if (nextCr && nextLf)
                return nextCr < nextLf ? nextCr : nextLf;
            return nextCr ? nextCr : nextLf;
        };
        while (at != end) {
            const char *cr = nextEnd();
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
            // An LF right after a CR is swallowed whatever ends says; when the CR is the piece's
            // last byte, the check waits for the next piece.
            if (*cr == '\r') {
                if (at == end)
                    afterCr = true;
                else if (*at == '\n')
                    ++at;
            }
        }
    }
    // A last line without a line end still counts, while a file that closes with one gives no
    // extra empty line.
    if (!pending.isEmpty())
        onLine(pending);
    return FileStatus::Ok;
}

} // namespace files
