#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <memory>

namespace files {

// The one file that a command has open. Each file command opens its file here,
// and the common end of every command closes it, whatever the command did.
class CommandFile {
public:
    enum class Status { Ok, Missing, Unreadable, Unwritable };

    // Closes what is open, then reads the whole file.
    Status ReadAll(const QString &path, QByteArray &bytes);
    // Closes what is open, then replaces the file whole with bytes, or leaves it
    // untouched when anything fails.
    Status ReplaceWith(const QString &path, const QByteArray &bytes);

    bool IsOpen() const;
    // Closing a file that is not open does nothing.
    void Close();

private:
    std::unique_ptr<QFileDevice> file;
};

} // namespace files
