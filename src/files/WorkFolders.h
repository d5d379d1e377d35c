#pragma once

#include <QString>
#include <QStringList>

namespace files {

// Where the program reads and writes, chosen at start-up without asking.
//
// Portable: the executable's folder holds Pic/ and can be written, so it is both
// the work folder and the data folder, as on a USB stick.
// Build tree: the program folder a build lays out (it names itself in a marker
// file) works as an installed program does, since every build copies the demo
// pages over it and `rm -rf build` takes it away; a copy of it put elsewhere names
// another folder in its marker, so it is portable again.
// Installed: otherwise the user's own data folder is the work folder, and the
// data folder is the one holding Pic/: the executable's folder when it has one
// (a read-only copy of the program folder), else ../share/titkosiras beside
// bin/, so a package unpacked under any root finds its own pictures.
// A folder named on the command line is the work folder when it exists and can
// be written; otherwise it is refused and the choice above stands.
enum class FolderMode { Portable, Installed };

enum class FolderRefusal { None, Missing, NotWritable };

struct WorkFolders {
    QString WorkFolder;   // round pages, .kod files and the solution store
    QString DataFolder;   // Pic/ and the program's other read-only data
    FolderMode Mode = FolderMode::Portable;
    bool BuildTree = false;   // the program runs from the build's own program folder
    bool FromCommandLine = false;   // the work folder is the one named at start
    // The command-line folder that could not be used, and why.
    QString RefusedFolder;
    FolderRefusal Refusal = FolderRefusal::None;
};

// The installed data folder's place relative to the executable's folder.
inline QString InstalledDataFolder(const QString &programFolder)
{
    return programFolder + QStringLiteral("/../share/titkosiras");
}

// The file a build writes into the program folder it lays out, holding that
// folder's absolute path.
inline QString BuildTreeMarkerName()
{
    return QStringLiteral(".titkosiras-build-tree");
}

// Whether programFolder is the very folder a build laid out (not a copy of it).
bool IsBuildTree(const QString &programFolder);

// programFolder: the executable's folder; userDataFolder: the user's own data
// folder (QStandardPaths::AppDataLocation); requestedFolder: the folder named on
// the command line, empty when none. All paths come back clean and absolute.
WorkFolders ChooseWorkFolders(const QString &programFolder, const QString &userDataFolder,
                              const QString &requestedFolder = QString());

// Whether a file can be created in folder (a real write test: permission bits
// say nothing to root, a read-only mount does).
bool FolderIsWritable(const QString &folder);

// Whether the two paths name one folder as the file system sees it: the same spelling
// once cleaned, or the same folder when both exist, through another letter case where
// the file system ignores case (Windows) or through a symbolic link.
bool SameFolder(const QString &a, const QString &b);

// The Hungarian text that tells the user why the command-line folder is not
// used and which folder is used instead; empty when nothing was refused.
QString RefusalMessage(const WorkFolders &folders);

enum class PrepareResult { Ready, Created, Failed };

struct PreparedWorkFolder {
    PrepareResult Result = PrepareResult::Ready;
    QStringList CopiedPages;   // the files given to a new work folder
    QString Message;           // Hungarian, non-empty when something went wrong
};

// In installed mode the user's work folder is made on first start and given
// copies of the demo round pages (the .htm files directly in the data folder).
// A work folder that exists already is left as it is, so pages the user
// deleted do not come back. Started from the build tree, the new folder also gets
// copies of the saved puzzles and the store found there: a program of before
// worked in that folder, and the work left there is the user's. Nothing happens in portable mode or for a folder
// from the command line.
PreparedWorkFolder PrepareWorkFolder(const WorkFolders &folders);

// The one Hungarian box for a work folder that could not be made or cannot be
// written after PrepareWorkFolder: it names the folder, says that saving and the
// store will not work there and how to name another. Empty when it can be written.
QString UnwritableWorkFolderMessage(const WorkFolders &folders);

// The round pages the round list offers. A work folder that can be written offers
// its own. One that cannot (or does not exist) offers its own and then the demo
// pages of the data folder by full path, so that a round can still be imported
// and solved; a full path is read as it stands.
QStringList RoundPagesToOffer(const QString &workFolder, const QString &dataFolder);

} // namespace files
