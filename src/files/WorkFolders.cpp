/*
 * Decides which folder the user's work lives in and which folder supplies the sample pages, then
 * gets the work folder ready. ChooseWorkFolders settles both paths and notes a refused request
 * without touching either folder's lasting content; PrepareWorkFolder acts on that choice by
 * creating a missing folder and filling it. The two message functions turn the same WorkFolders
 * record into text for the user, and RoundPagesToOffer lists the pages from the final paths.
 * Preparation has to come before UnwritableWorkFolderMessage, which would otherwise report a
 * folder not yet created as one that could not be made.
 */
#include "files/WorkFolders.h"

#include "files/FileLists.h"
#include "files/SolutionStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace files {

namespace {

// Works on the text of the path only: a relative path is taken from the current directory and
// "a/../b" becomes "b", but links stay unresolved and the path need not exist.
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool holdsPictures(const QString &folder)
{
    return QFileInfo(QDir(folder).filePath(QStringLiteral("Pic"))).isDir();
}

} // namespace

// The marker counts only while it names the folder it lies in, so a build tree copied or moved
// elsewhere with its marker is no longer taken for one.
bool IsBuildTree(const QString &programFolder)
{
    QFile marker(QDir(programFolder).filePath(BuildTreeMarkerName()));
    if (!marker.open(QIODevice::ReadOnly))
        return false;
    // A path, not a file to read whole: anything longer is no marker of ours.
    const QString recorded = QString::fromUtf8(marker.read(4096)).trimmed();
    return !recorded.isEmpty() && SameFolder(recorded, programFolder);
}

// Tries a real file creation instead of reading permission bits, which need not tell the whole
// truth. The probe is deleted when it goes out of scope.
bool FolderIsWritable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".titkosiras-probe-XXXXXX")));
    return probe.open();
}

bool SameFolder(const QString &a, const QString &b)
{
    if (cleanAbsolute(a) == cleanAbsolute(b))
        return true;
    // QFileInfo compares the canonical paths (links resolved) with the letter case rule of
    // the system's file systems; a path that leads nowhere has no canonical path, and two
    // such would compare equal.
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() && first == second;
}

WorkFolders ChooseWorkFolders(const QString &programFolder, const QString &userDataFolder,
                              const QString &requestedFolder)
{
    WorkFolders chosen;
    const QString program = cleanAbsolute(programFolder);
    chosen.BuildTree = IsBuildTree(program);
    // Portable needs all three: pictures beside the program, a writable folder, and no build tree.
    if (holdsPictures(program) && FolderIsWritable(program) && !chosen.BuildTree) {
        chosen.Mode = FolderMode::Portable;
        chosen.WorkFolder = program;
        chosen.DataFolder = program;
    } else {
        chosen.Mode = FolderMode::Installed;
        chosen.WorkFolder = cleanAbsolute(userDataFolder);
        // A read-only program folder, or the build's, that has its pictures keeps using them.
        chosen.DataFolder =
            holdsPictures(program) ? program : cleanAbsolute(InstalledDataFolder(program));
    }
    // A requested folder replaces the work folder alone; Mode and DataFolder stay as chosen above,
    // and a refused request leaves the usual work folder in force.
    if (requestedFolder.isEmpty())
        return chosen;

    const QString requested = cleanAbsolute(requestedFolder);
    // Asked first because FolderIsWritable is also false for a missing folder, which would then
    // get the wrong reason.
    if (!QFileInfo(requested).isDir()) {
        chosen.RefusedFolder = requested;
        chosen.Refusal = FolderRefusal::Missing;
    } else if (!FolderIsWritable(requested)) {
        chosen.RefusedFolder = requested;
        chosen.Refusal = FolderRefusal::NotWritable;
    } else {
        chosen.WorkFolder = requested;
        chosen.FromCommandLine = true;
    }
    return chosen;
}

QString RefusalMessage(const WorkFolders &folders)
{
    QString why;
    switch (folders.Refusal) {
    case FolderRefusal::None:
        return QString();
    case FolderRefusal::Missing:
        why = QStringLiteral("A megadott mappa nem létezik:\n%1");
        break;
    case FolderRefusal::NotWritable:
        why = QStringLiteral("A megadott mappába nem lehet írni:\n%1");
        break;
    }
    // Each text gets its path before the two are joined; a single arg on the joined text would
    // fill both %1 places with the same path.
    return why.arg(QDir::toNativeSeparators(folders.RefusedFolder))
           + QStringLiteral("\n\nA program a szokásos munkamappáját használja:\n%1")
                 .arg(QDir::toNativeSeparators(folders.WorkFolder));
}

PreparedWorkFolder PrepareWorkFolder(const WorkFolders &folders)
{
    PreparedWorkFolder prepared;
    // A work folder that exists already is left alone, so pages the user deleted from it do not
    // come back.
    if (folders.Mode != FolderMode::Installed || folders.FromCommandLine
        || QFileInfo::exists(folders.WorkFolder))
        return prepared;
    if (!QDir().mkpath(folders.WorkFolder)) {
        prepared.Result = PrepareResult::Failed;
        prepared.Message = QStringLiteral("Nem sikerült létrehozni a munkamappát:\n%1")
                               .arg(QDir::toNativeSeparators(folders.WorkFolder));
        return prepared;
    }
    prepared.Result = PrepareResult::Created;
    QStringList failed;
    const QDir data(folders.DataFolder);
    const QDir work(folders.WorkFolder);
    QStringList names = FilesWithEnding(folders.DataFolder, QStringLiteral(".htm"));
    if (folders.BuildTree) {
        names << FilesWithEnding(folders.DataFolder, QStringLiteral(".kod"));
        // Checked first so that a build without a store does not count as a failed copy.
        if (QFileInfo(data.filePath(SolutionStoreName)).isFile())
            names << SolutionStoreName;
    }
    for (const QString &name : names) {
        if (QFile::copy(data.filePath(name), work.filePath(name))) {
            // The installed pages are read-only; the user's copies are the user's.
            QFile::setPermissions(work.filePath(name), QFile::permissions(work.filePath(name))
                                                           | QFileDevice::WriteOwner);
            prepared.CopiedPages << name;
        } else {
            failed << QDir::toNativeSeparators(data.filePath(name));
        }
    }
    // One failed copy does not stop the rest: CopiedPages still names those that arrived, though
    // the result turns from Created to Failed.
    if (!failed.isEmpty()) {
        prepared.Result = PrepareResult::Failed;
        prepared.Message = QStringLiteral("Nem sikerült a munkamappába másolni ezeket a példa "
                                          "fordulókat:\n%1")
                               .arg(failed.join(QLatin1Char('\n')));
    }
    return prepared;
}

QString UnwritableWorkFolderMessage(const WorkFolders &folders)
{
    if (FolderIsWritable(folders.WorkFolder))
        return QString();
    const bool exists = QFileInfo(folders.WorkFolder).isDir();
    return (exists ? QStringLiteral("A munkamappába nem lehet írni:\n%1")
                   : QStringLiteral("Nem sikerült létrehozni a munkamappát:\n%1"))
               .arg(QDir::toNativeSeparators(folders.WorkFolder))
        + QStringLiteral("\n\nA feladványok mentése és a megfejtések tára itt nem működik; a "
                         "program példa fordulói ettől még betölthetők és megfejthetők.\n"
                         "Másik munkamappát így választhatsz: titkosiras MAPPA");
}

QStringList RoundPagesToOffer(const QString &workFolder, const QString &dataFolder)
{
    const QString ending = QStringLiteral(".htm");
    QStringList pages = QFileInfo(workFolder).isDir() ? FilesWithEnding(workFolder, ending)
                                                      : QStringList();
    // A writable work folder offers just its own pages. For an unwritable one the data folder's
    // pages are added with absolute paths, which keeps them apart from work folder pages of the
    // same name; if both are one folder, each page would be listed twice.
    if (FolderIsWritable(workFolder)
        || SameFolder(workFolder, dataFolder))
        return pages;
    const QDir data(dataFolder);
    for (const QString &name : FilesWithEnding(dataFolder, ending))
        pages << QDir::cleanPath(data.absoluteFilePath(name));
    return pages;
}

} // namespace files
