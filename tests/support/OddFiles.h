#pragma once

// What may stand where the program expects a regular file, made for a test: a named
// pipe nobody writes to, a link to a device that never ends, a link that leads nowhere.
// Named pipes in the file system and /dev/zero are Linux's; elsewhere, or where the
// system cannot make a symbolic link, the maker says so and the case is skipped with
// that reason (ODD_FILE_OR_SKIP). A maker that fails where the system has the facility
// fails the case.

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace testsupport {

struct OddFile {
    bool Made = false;
    bool Unsupported = false;   // this system lacks what it takes
    QString Why;
};

// A named pipe without a writer: opening it for reading would wait forever.
inline OddFile MakeNamedPipe(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return {false, true, QStringLiteral("named pipes in the file system exist on Linux only")};
#else
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return {false, false, QStringLiteral("mkfifo failed on %1").arg(path)};
    return {true, false, QString()};
#endif
}

// A symbolic link to target, which need not exist.
inline OddFile MakeSymbolicLink(const QString &target, const QString &path)
{
#ifdef Q_OS_WIN
    // Without developer mode only the privileged may make links; Wine answers that it
    // made one and makes nothing, so the link is looked for afterwards.
    const DWORD unprivileged = 0x2;   // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    const std::wstring from = QFileInfo(path).absoluteFilePath().replace(u'/', u'\\').toStdWString();
    const std::wstring to = QString(target).replace(u'/', u'\\').toStdWString();
    if (!CreateSymbolicLinkW(from.c_str(), to.c_str(), unprivileged))
        return {false, true,
                QStringLiteral("this user may not make symbolic links here (error %1)")
                    .arg(GetLastError())};
    if (!QFileInfo(path).isSymLink())
        return {false, true,
                QStringLiteral("the system said it made a symbolic link, yet none is there "
                               "(Wine makes none)")};
    return {true, false, QString()};
#else
    if (!QFile::link(target, path))
        return {false, false, QStringLiteral("no link could be made at %1").arg(path)};
    return {true, false, QString()};
#endif
}

// A link to /dev/zero: a file that never ends, whose size says nothing.
inline OddFile MakeDeviceLink(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return {false, true, QStringLiteral("/dev/zero exists on Linux only")};
#else
    return MakeSymbolicLink(QStringLiteral("/dev/zero"), path);
#endif
}

// A file under /proc/self is regular and says it is empty, yet gives its text when
// read: as good as a file that grows between the look and the read. path is set to it.
inline OddFile FileLargerThanItSays(QString &path)
{
#ifdef Q_OS_WIN
    path.clear();
    return {false, true, QStringLiteral("/proc exists on Linux only")};
#else
    path = QStringLiteral("/proc/self/maps");
    return {true, false, QString()};
#endif
}

} // namespace testsupport

// Makes the odd file or ends the case: skipped where the system lacks the facility,
// failed where making it went wrong.
#define ODD_FILE_OR_SKIP(maker)                                                            \
    do {                                                                                   \
        const testsupport::OddFile odd_ = (maker);                                         \
        if (odd_.Unsupported)                                                              \
            QSKIP(qPrintable(odd_.Why));                                                   \
        QVERIFY2(odd_.Made, qPrintable(odd_.Why));                                         \
    } while (false)
