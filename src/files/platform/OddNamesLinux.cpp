// Linux keeps file names as bytes; Qt decodes them as UTF-8 and leaves out any
// name that does not decode, so the folder is read here as the system gives it.
#include "files/OddNames.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

bool endsWithNoCase(const QByteArray &name, const char *ending)
{
    return name.toLower().endsWith(ending);
}

bool isUtf8(const QByteArray &name)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding is lazy: only making the text runs it.
    const QString decoded = decoder.decode(name);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

} // namespace

QList<QByteArray> NamesNotInUtf8(const QString &folder)
{
    QList<QByteArray> names;
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = opendir(path.constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (isUtf8(name))
            continue;
        // The endings the lists show: the last four bytes, in any case.
        if (!endsWithNoCase(name, ".htm") && !endsWithNoCase(name, ".kod"))
            continue;
        struct stat info {};
        if (stat((path + '/' + name).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        names.append(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

FileStatus ReadOddNamedFile(const QString &folder, const QByteArray &name, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    struct stat info {};
    if (stat(path.constData(), &info) != 0)
        return FileStatus::Missing;
    if (S_ISDIR(info.st_mode))
        return FileStatus::Directory;
    if (!S_ISREG(info.st_mode))
        return FileStatus::NotRegular;
    if (info.st_size > limit)
        return FileStatus::TooLarge;
    // Without blocking: a file swapped for a pipe since the look must not hang the window.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FileStatus::Missing : FileStatus::Unreadable;
    QByteArray read;
    char piece[64 * 1024];
    FileStatus status = FileStatus::Ok;
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            status = FileStatus::Unreadable;
            break;
        }
        if (got == 0)
            break;
        read.append(piece, qsizetype(got));
        if (read.size() > limit) {
            status = FileStatus::TooLarge;
            break;
        }
    }
    ::close(fd);
    if (status == FileStatus::Ok)
        bytes = std::move(read);
    return status;
}

} // namespace files
