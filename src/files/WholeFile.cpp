#include "files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

namespace {

// Read in pieces so that the limit holds however the file's size changes after
// it was looked at.
constexpr qint64 ReadPiece = 1024 * 1024;

} // namespace

FileStatus CheckReadable(const QString &path)
{
    // QFileInfo follows links: a dangling link does not exist, a link to a
    // device is a device.
    const QFileInfo info(path);
    if (!info.exists())
        return FileStatus::Missing;
    if (info.isDir())
        return FileStatus::Directory;
    if (!info.isFile())
        return FileStatus::NotRegular;
    return FileStatus::Ok;
}

FileStatus OpenForBoundedRead(const QString &path, qint64 limit, QFile &file)
{
    const FileStatus kind = CheckReadable(path);
    if (kind != FileStatus::Ok)
        return kind;
    if (QFileInfo(path).size() > limit)
        return FileStatus::TooLarge;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return FileStatus::Unreadable;
    return FileStatus::Ok;
}

FileStatus ReadWholeFile(const QString &path, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    QFile file;
    if (const FileStatus opened = OpenForBoundedRead(path, limit, file); opened != FileStatus::Ok)
        return opened;
    QByteArray read;
    read.reserve(qMin(file.size(), limit));
    for (;;) {
        const qint64 room = limit + 1 - read.size();
        if (room <= 0) {
            return FileStatus::TooLarge;
        }
        const qsizetype before = read.size();
        read.resize(before + qsizetype(qMin(room, ReadPiece)));
        const qint64 got = file.read(read.data() + before, read.size() - before);
        if (got < 0)
            return FileStatus::Unreadable;
        read.resize(before + qsizetype(got));
        if (got == 0)
            break;
    }
    if (read.size() > limit)
        return FileStatus::TooLarge;
    bytes = std::move(read);
    return FileStatus::Ok;
}

FileStatus ReplaceFileWith(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a full disk or a file size limit shows in the count that
    // write returns. A buffered QSaveFile only meets the failure while committing,
    // and then commits anyway: the old file would be replaced by a cut-off one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileStatus::Unwritable;
    const bool written = file.write(bytes) == bytes.size() && file.error() == QFileDevice::NoError;
    const bool committed = written && file.commit();
    if (!committed)
        file.cancelWriting();
    return committed ? FileStatus::Ok : FileStatus::Unwritable;
}

QString ReadRefusalText(FileStatus status, const QString &path, qint64 limit, const QString &what)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (status) {
    case FileStatus::Ok:
        return QString();
    case FileStatus::Missing:
        return QStringLiteral("%1 nem található: %2").arg(what, shown);
    case FileStatus::Directory:
        return QStringLiteral("%1 helyén egy mappa van, nem fájl: %2").arg(what, shown);
    case FileStatus::NotRegular:
        return QStringLiteral("%1 nem közönséges fájl (hanem például cső vagy eszköz), "
                              "ezért nem olvasom be: %2").arg(what, shown);
    case FileStatus::TooLarge:
        return QStringLiteral("%1 túl nagy, legfeljebb %2 MB olvasható be: %3")
            .arg(what).arg(limit / (1024 * 1024)).arg(shown);
    case FileStatus::Unreadable:
        return QStringLiteral("%1 nem olvasható: %2").arg(what, shown);
    case FileStatus::Unwritable:
        return QStringLiteral("%1 nem írható: %2").arg(what, shown);
    }
    return QString();
}

} // namespace files
