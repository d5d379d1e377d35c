#include "files/CommandFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

CommandFile::Status CommandFile::ReadAll(const QString &path, QByteArray &bytes)
{
    Close();
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return Status::Missing;
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::ReadOnly))
        return Status::Unreadable;
    file = std::move(f);
    bytes = file->readAll();
    const bool failed = file->error() != QFileDevice::NoError;
    Close();
    return failed ? Status::Unreadable : Status::Ok;
}

CommandFile::Status CommandFile::ReplaceWith(const QString &path, const QByteArray &bytes)
{
    Close();
    auto f = std::make_unique<QSaveFile>(path);
    // Unbuffered, so that a full disk or a file size limit shows in the count that
    // write returns. A buffered QSaveFile only meets the failure while committing,
    // and then commits anyway: the old file would be replaced by a cut-off one.
    if (!f->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Status::Unwritable;
    const bool written = f->write(bytes) == bytes.size() && f->error() == QFileDevice::NoError;
    const bool committed = written && f->commit();
    if (!committed)
        f->cancelWriting();
    return committed ? Status::Ok : Status::Unwritable;
}

bool CommandFile::IsOpen() const { return file && file->isOpen(); }

void CommandFile::Close()
{
    if (file && file->isOpen())
        file->close();
    file.reset();
}

} // namespace files
