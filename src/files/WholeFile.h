#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace files {

// How far beyond any real file of its kind a read may go. A round page is a few
// tens of kilobytes and a saved board a few kilobytes; the store grows a line per
// solved board, so a lifetime of rounds stays far below its limit.
constexpr qint64 PageSizeLimit = 4 * 1024 * 1024;
constexpr qint64 WorkFileSizeLimit = 4 * 1024 * 1024;
constexpr qint64 StoreSizeLimit = 400 * 1024 * 1024;

enum class FileStatus {
    Ok,
    Missing,      // nothing there, or a link that leads nowhere
    Directory,    // a folder where a file was expected
    NotRegular,   // a pipe, a device or a socket: never opened, so never waited on
    TooLarge,     // larger than the limit, or grew past it while being read
    Unreadable,   // there, but opening or reading it failed
    Unwritable,   // the write or its commit failed; the old file is untouched
};

// What stands at path when it is not a regular file that can be read: Ok when
// it is one (after following links), else the reason.
FileStatus CheckReadable(const QString &path);

// Opens path for reading when it is a readable regular file no larger than
// limit by its size now; the readers still count what they read, since the file
// may grow once it is open.
FileStatus OpenForBoundedRead(const QString &path, qint64 limit, QFile &file);

// Reads the whole file into bytes, never more than limit bytes. Only a regular
// file is opened: a pipe would block the caller in open() and a device such as
// /dev/zero never ends. The type is checked just before opening rather than
// opening without blocking, which would need each platform's own call; a file
// swapped for a pipe in between is the only case left, and nothing the program
// does creates one. bytes is empty unless the result is Ok.
FileStatus ReadWholeFile(const QString &path, qint64 limit, QByteArray &bytes);

// Replaces the file whole with bytes through a save file, or leaves it byte for
// byte as it was when anything fails (a full disk included).
FileStatus ReplaceFileWith(const QString &path, const QByteArray &bytes);

// The Hungarian reason a read was refused, naming the file: empty for Ok.
// what names the kind of file for the user ("A fájl", "A megfejtések tára").
QString ReadRefusalText(FileStatus status, const QString &path, qint64 limit,
                        const QString &what = QStringLiteral("A fájl"));

} // namespace files
