// Linux keeps file names as bytes; Qt decodes them as UTF-8 and leaves out any
// name that does not decode, so the folder is read here as the system gives it.
#include "files/OddNames.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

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
        if (!endsWithNoCase(name, ".htm") && !endsWithNoCase(name, ".html") && !endsWithNoCase(name, ".kod"))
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

} // namespace files
