// Opening a round page or a work file from anywhere: Ctrl+O's open box and a drop
// of files on the window. The file is copied into the work folder (asking before
// it replaces another of that name) and then imported or loaded from there, as if
// it had been chosen in a list, so everything after (the save, the store, the
// lists) works as it always has. OpenFile is the one way in for both.
#include "ui/window/Form1.h"

#include "files/IntoWorkFolder.h"
#include "files/PuzzleFile.h"
#include "ui/widgets/FileListFit.h"
#include "ui/platform/Platform.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>

namespace ui {

namespace {

const QString OpenTitle = QStringLiteral("Forduló vagy mentett feladvány megnyitása");
const QString OpenFilter =
    QStringLiteral("Fordulók és mentett feladványok (*.htm *.html *.kod);;Minden fájl (*)");

// The local files of a drop that the program can open, in the order dropped.
QStringList openableFiles(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && files::PuzzleKindOf(url.toLocalFile()))
            paths << url.toLocalFile();
    return paths;
}

} // namespace

void Form1::BuildOpening()
{
    setAcceptDrops(true);
    // A web page's drops come through the page, which copies the files in first.
    platform::OpenDroppedFilesWith(this, [this](const QString &path) {
        OpenFile(path);
        ReturnFocusToWork();
    });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this), &QShortcut::activated, this,
            &Form1::OpenFromBox);
    // A saved round page usually lands among the downloads.
    openFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

void Form1::OpenFromBox()
{
    // A web page's picker is the browser's; the file picked arrives later.
    if (platform::PickFileToOpen(this, OpenFilter, [this](const QString &path) {
            OpenFile(path);
            ReturnFocusToWork();
        }))
        return;
    const QString path = dialogs.OpenFileName(OpenTitle, openFolder, OpenFilter);
    if (!path.isEmpty()) {
        openFolder = QFileInfo(path).absolutePath();
        OpenFile(path);
    }
    ReturnFocusToWork();
}

QString Form1::CopyIntoWorkFolder(const QString &path)
{
    const std::optional<files::PuzzleKind> kind = files::PuzzleKindOf(path);
    if (!kind) {
        dialogs.Message(QStringLiteral("Csak forduló oldalát (.htm) vagy mentett feladványt (.kod) "
                                       "lehet megnyitni: %1")
                            .arg(QDir::toNativeSeparators(path)),
                        ProgramTitle());
        return QString();
    }
    const files::CopyPlan plan = files::PlanCopyInto(path, workFolder);
    const QString name = QFileInfo(path).fileName();
    if (plan.AlreadyThere || plan.SameFileThere)
        return name;
    QString target = plan.Target;
    if (plan.NameTaken) {
        const bool replace = dialogs.AskYesNo(
            QStringLiteral("A munkamappában már van egy másik „%1”. Lecseréled erre?\n\n"
                           "Nem: a megnyitott fájl új néven kerül a munkamappába: „%2”.")
                .arg(name, plan.FreeName),
            QStringLiteral("Már van ilyen nevű fájl"), Dialogs::Answer::No);
        if (!replace)
            target = QDir(workFolder).filePath(plan.FreeName);
    }
    const files::FileStatus copied = files::CopyFileTo(path, target, files::SizeLimitOf(*kind));
    if (copied != files::FileStatus::Ok) {
        const QString reason = copied == files::FileStatus::Unwritable
            ? QStringLiteral("A fájlt nem sikerült a munkamappába másolni: %1")
                  .arg(QDir::toNativeSeparators(target))
            : files::ReadRefusalText(copied, path, files::SizeLimitOf(*kind));
        dialogs.Message(reason, QStringLiteral("Hiba"));
        return QString();
    }
    // On a web page the copy is stored in the browser as a save is.
    platform::KeepWrittenFiles();
    return QFileInfo(target).fileName();
}

bool Form1::OpenFile(const QString &path)
{
    const QString name = CopyIntoWorkFolder(path);
    if (name.isEmpty())
        return false;
    RefreshFileLists();
    // Chosen as in its list, then the list's own command: the unsaved-work
    // question, the read and its messages are the import's and the load's.
    const bool roundPage = files::PuzzleKindOf(name) == files::PuzzleKind::RoundPage;
    SetNameShownFromItsStart(Combo1[roundPage ? FileList::Rounds : FileList::SavedWork], name);
    Command1_Click(roundPage ? Command::Import : Command::Load);
    return true;
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    if (!openableFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event)
{
    const QStringList paths = openableFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Every file dropped joins the work folder; the first is opened.
    for (int i = 1; i < paths.size(); ++i)
        CopyIntoWorkFolder(paths[i]);
    OpenFile(paths.front());
}

} // namespace ui
