#pragma once

// A temporary folder for names that are bytes, not UTF-8. QTemporaryDir removes its folder
// through QString names, and a name that does not decode cannot be reached that way, so
// the folder and everything in it would be left behind in the system's temporary folder
// after every run. This one removes it by the names' own bytes first.

#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace testsupport {

class ByteNamedFolder {
public:
    ByteNamedFolder() = default;
    ByteNamedFolder(const ByteNamedFolder &) = delete;
    ByteNamedFolder &operator=(const ByteNamedFolder &) = delete;
    ~ByteNamedFolder()
    {
        if (!m_dir.isValid())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(m_dir.path()).toStdString()),
                                    ignored);
    }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
