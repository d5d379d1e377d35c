#pragma once

// A lower file size limit for this process while the object lives, for writes that
// cannot be finished. Per-process file size limits are Linux's: elsewhere Exists()
// says so (WhyNot) and the case is skipped.

#include <QString>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#endif

namespace testsupport {

class FileSizeLimit {
public:
    FileSizeLimit() = default;
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit() { Restore(); }

    // Whether this system has such a limit at all; WhyNot says why not.
    bool Exists()
    {
#ifdef Q_OS_WIN
        whyNot = QStringLiteral("a file size limit of one process exists on Linux only");
        return false;
#else
        return true;
#endif
    }

    bool Lower(qint64 bytes)
    {
#ifdef Q_OS_WIN
        Q_UNUSED(bytes);
        return Exists();
#else
        // Past the limit a write fails with EFBIG instead of the signal ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{};
        if (getrlimit(RLIMIT_FSIZE, &saved) != 0) {
            whyNot = QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        small = saved;
        small.rlim_cur = rlim_t(bytes);
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
            whyNot = QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        lowered = true;
        return true;
#endif
    }

    void Restore()
    {
#ifndef Q_OS_WIN
        if (lowered)
            setrlimit(RLIMIT_FSIZE, &saved);
        lowered = false;
#endif
    }

    const QString &WhyNot() const { return whyNot; }

private:
    QString whyNot;
#ifndef Q_OS_WIN
    rlimit saved{};
    bool lowered = false;
#endif
};

} // namespace testsupport
