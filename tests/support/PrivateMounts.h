#pragma once

// Read-only folders and full disks as real file systems, for tests: the tests
// run as root, and root writes through permission bits. The process first moves
// into a mount namespace of its own, so nothing it mounts is seen outside it
// and everything vanishes with it. Mount namespaces are Linux's: elsewhere Enter()
// says so, and the cases that need it are skipped as on a Linux machine without them.

#include <QFile>
#include <QString>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#endif

namespace testsupport {

#ifndef Q_OS_LINUX
class PrivateMounts {
public:
    bool Enter() { return false; }
    bool Entered() const { return false; }
    const QString &WhyNot() const { return whyNot; }
    bool MountTmpfs(const QString &, const QString &) { return false; }
    bool RemountReadOnly(const QString &) { return false; }
    void UnmountAll() {}

private:
    const QString whyNot = QStringLiteral("mount namespaces exist on Linux only");
};
#else

class PrivateMounts {
public:
    // Call once per process, before any mount; false (with WhyNot) when this
    // machine does not allow it.
    bool Enter()
    {
        if (unshare(CLONE_NEWNS) != 0)
            whyNot = QStringLiteral("no mount namespace of its own (unshare: %1); run as root")
                         .arg(QString::fromLocal8Bit(strerror(errno)));
        else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            whyNot = QStringLiteral("the mount tree cannot be made private: %1")
                         .arg(QString::fromLocal8Bit(strerror(errno)));
        else
            entered = true;
        return entered;
    }

    bool Entered() const { return entered; }
    const QString &WhyNot() const { return whyNot; }

    // A tmpfs of the given size ("4m") on folder.
    bool MountTmpfs(const QString &folder, const QString &size)
    {
        if (!entered)
            return false;
        const QByteArray options = "size=" + size.toLatin1() + ",mode=0755";
        if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
            whyNot = QStringLiteral("tmpfs cannot be mounted: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        mounts << folder;
        return true;
    }

    // The folder, with all it holds, becomes read-only.
    bool RemountReadOnly(const QString &folder)
    {
        if (!entered)
            return false;
        const QByteArray path = QFile::encodeName(folder);
        if (mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        mounts << folder;
        return mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

    // Undoes every mount made here, innermost first.
    void UnmountAll()
    {
        while (!mounts.isEmpty())
            umount2(QFile::encodeName(mounts.takeLast()).constData(), MNT_DETACH);
    }

private:
    bool entered = false;
    QString whyNot;
    QStringList mounts;   // innermost last
};
#endif

} // namespace testsupport
