// The bodies of the command buttons: importing a round page, loading and saving
// work, and adding to and searching the solution store.
#include "ui/window/Form1.h"

#include "files/OddNames.h"
#include "files/PuzzleFile.h"
#include "files/SaveName.h"
#include "files/SaveTarget.h"
#include "files/SolutionSearch.h"
#include "files/SolutionStore.h"
#include "files/StoreAdd.h"
#include "files/StoreLock.h"
#include "files/WholeFile.h"
#include "files/Win1250.h"
#include "files/WorkFile.h"
#include "files/WorkLetters.h"
#include "ui/platform/Platform.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace ui {

namespace {

const QString NotFoundPrompt = QStringLiteral("A fájl nem található, válassz egy másikat!");
const QString NotFoundTitle = QStringLiteral("Hiba");
const QString BadFormatPrompt =
    QStringLiteral("a betöltendő fájl tartalma nem megfelelő formátumú.");
const QString NoMatchPrompt =
    QStringLiteral("Sajnos a feladvány nem egyezik egyetlen megfejtéssel sem.");

QString StoreRefusal(files::FileStatus status, const QString &path)
{
    return files::ReadRefusalText(status, path, files::StoreSizeLimit,
                                  QStringLiteral("A megfejtések tára"));
}

} // namespace

void Form1::ShowBoard()
{
    if (puzzle.CellCount() > 0) {
        session.LayOut();
        MirrorPuzzle();
    } else {
        dialogs.Message(QStringLiteral("A fájl tartalma nem megfelelő."),
                        QStringLiteral("Válassz másik fájlt"));
    }
    unsetCursor();
}

std::optional<files::PuzzleFile> Form1::ReadListedPuzzle(const QString &name, files::PuzzleKind kind)
{
    WorkPath = PathInWorkFolder(name);
    files::PuzzleFile file = files::ReadPuzzleFileAt(WorkPath, kind);
    if (file.Read == files::FileStatus::Missing)
        ReadOddNamedPuzzle(name, kind, file);
    if (file.Read == files::FileStatus::Missing) {
        // The list showed a file that has gone since.
        dialogs.Message(NotFoundPrompt, NotFoundTitle);
        RefreshFileLists();
        return std::nullopt;
    }
    if (file.Read != files::FileStatus::Ok) {
        dialogs.Message(files::ReadRefusalText(file.Read, WorkPath, files::SizeLimitOf(kind)),
                        NotFoundTitle);
        return std::nullopt;
    }
    return file;
}

void Form1::ReadOddNamedPuzzle(const QString &name, files::PuzzleKind kind, files::PuzzleFile &file)
{
    const QString ending = kind == files::PuzzleKind::RoundPage ? QStringLiteral(".htm") : QStringLiteral(".kod");
    for (const files::OddName &odd : files::OddNamesWithEnding(workFolder, ending)) {
        if (odd.Shown != name)
            continue;
        QByteArray bytes;
        const files::FileStatus read =
            files::ReadOddNamedFile(workFolder, odd.Bytes, files::SizeLimitOf(kind), bytes);
        file = read == files::FileStatus::Ok ? files::ReadPuzzleFile(kind, bytes) : files::PuzzleFile{};
        file.Read = read;
        return;
    }
}

void Form1::ImportRoundPage()
{
    const QString name = Combo1[FileList::Rounds]->currentText();
    if (name.isEmpty()) {
        // The folder is named, since nothing else in the window says where it is.
        dialogs.Message(QStringLiteral("Válassz egy fordulót a listából, vagy másolj be egy olyat "
                                       "ebbe a könyvtárba, amelyik a titkosírást tartalmazza.\n\n"
                                       "A munkamappa: %1\n\n"
                                       "Forduló bárhonnan is megnyitható: Ctrl+O, vagy húzd a "
                                       "fájlt az ablakra.")
                            .arg(QDir::toNativeSeparators(workFolder)),
                        QStringLiteral("Nincs betölthető forduló"));
        return;
    }
    if (!ConfirmDiscard())
        return;
    // From here on the previous puzzle is gone, whatever the page holds.
    ResetBoard();
    const std::optional<files::PuzzleFile> page = ReadListedPuzzle(name, files::PuzzleKind::RoundPage);
    if (!page)
        return;
    // A page beyond the board's limits is refused whole: ShowBoard then finds no cells.
    session.PutOnBoard(page->Cells, page->GapAfterLast);
    ShowBoard();
    BeginPuzzle();
}

void Form1::LoadWorkFile()
{
    const QString name = Combo1[FileList::SavedWork]->currentText();
    if (name.isEmpty()) {
        dialogs.Message(QStringLiteral("Nincs kijelölt feladvány."),
                        QStringLiteral("Válasz egyet az elmentett kód-okból."));
        return;
    }
    if (!ConfirmDiscard())
        return;
    ResetBoard();
    std::optional<files::PuzzleFile> parsed = ReadListedPuzzle(name, files::PuzzleKind::WorkFile);
    if (!parsed)
        return;
    if (parsed->Error != files::PuzzleFileError::None) {
        // Nothing of a file that does not parse is kept: the board stays empty.
        dialogs.Message(BadFormatPrompt, QString());
        return;
    }
    // Damaged work is loaded as far as it is sound, and the user learns what was wrong.
    QStringList faults = files::MendUnsoundLetters(parsed->Cells);
    const QString mended = faults.isEmpty() ? QString()
                                            : QStringLiteral("\n\nA hibás betűket levettem, a többit "
                                                             "betöltöttem.");
    if (parsed->CutShort)
        faults.prepend(files::CutShortText(int(parsed->Cells.size())));
    session.PutOnBoard(parsed->Cells, parsed->GapAfterLast);
    ShowBoard();
    BeginPuzzle();
    if (!faults.isEmpty() && puzzle.CellCount() > 0)
        dialogs.Message(QStringLiteral("A mentett feladvány hibás: %1\n\n%2%3")
                            .arg(QDir::toNativeSeparators(WorkPath), faults.join(u'\n'), mended),
                        QStringLiteral("Hibás feladvány"));
}

void Form1::SaveWorkFile()
{
    if (puzzle.CellCount() == 0) {
        dialogs.Message(QStringLiteral("Nincs betöltött feladvány."), QStringLiteral("Mit mentsek?!"));
        return;
    }
    const QByteArray line = files::FormatWorkFile(puzzle);
    const QString offered =
        files::DefaultSaveName(Combo1[FileList::SavedWork]->currentText(), Combo1[FileList::Rounds]->currentText());
    const QString answer = dialogs.Input(QStringLiteral("Milyen néven mentsem?"),
                                         QStringLiteral("Feladvány mentése"), offered);
    // A name without any extension would be written where the saved-work list
    // never shows it: it gets the work file's ending.
    const QString name = files::SaveNameWithEnding(answer);
    WorkPath = name;
    if (name.isEmpty())
        return;
    const QString path = files::SavePathOf(name, workFolder);
    if (!MaySaveOnto(path))
        return;
    // Saved means kept: on a web page, stored in the browser too.
    if (files::ReplaceFileWith(path, line) != files::FileStatus::Ok || !platform::KeepWrittenFiles()) {
        dialogs.Message(QStringLiteral("A feladványt nem sikerült elmenteni ide: %1").arg(path),
                        NotFoundTitle);
        return;
    }
    LastSavedName = name;
    session.MarkSaved();
    RefreshFileLists();
    titleFile = QFileInfo(name).fileName();
    MirrorTitle();
    ShowNote(QStringLiteral("Mentve: %1").arg(QDir::toNativeSeparators(name)));
}

bool Form1::MaySaveOnto(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString title = QStringLiteral("Feladvány mentése");
    switch (files::CheckSaveTarget(path, PathInWorkFolder(files::SolutionStoreName), puzzle.BoardCells())) {
    case files::SaveTarget::NewFile:
    case files::SaveTarget::SameWork:
        return true;
    case files::SaveTarget::Store:
        dialogs.Message(QStringLiteral("Ez a megfejtések tára, a feladványt nem mentem bele: %1\n"
                                       "Adj a mentésnek más nevet, például proba1.kod!").arg(shown),
                        title);
        return false;
    case files::SaveTarget::RoundPage:
        dialogs.Message(QStringLiteral("Ez egy forduló oldala, nem írom felül a feladvánnyal: %1\n"
                                       "Adj a mentésnek más nevet, például proba1.kod!").arg(shown),
                        title);
        return false;
    case files::SaveTarget::OtherFile:
        dialogs.Message(QStringLiteral("Ez a fájl nem mentett feladvány (.kod), nem írom felül: %1\n"
                                       "Adj a mentésnek más nevet, például proba1.kod!").arg(shown),
                        title);
        return false;
    case files::SaveTarget::OtherCipher:
        // Enter keeps the other cipher's work.
        return dialogs.AskYesNo(QStringLiteral("A(z) %1 fájlban egy másik titkosírás munkája van. "
                                               "Felülírod a mostani táblával?").arg(shown),
                                title, Dialogs::Answer::No);
    }
    return false;
}

void Form1::AddSolution()
{
    const files::SolutionLineResult built = files::BuildSolutionLine(puzzle);
    switch (built.Error) {
    case files::SolutionLineError::None:
        break;
    case files::SolutionLineError::NoPuzzle:
        dialogs.Message(QStringLiteral("Nincs betöltött feladvány."),
                        QStringLiteral("Előbb keress egy titkosírást!"));
        return;
    case files::SolutionLineError::MissingLetter:
        dialogs.Message(QStringLiteral("Nincs bejelölve a megfejtés. Addig nem menthető."), QString());
        return;
    case files::SolutionLineError::NoPasswordMark:
        dialogs.Message(QStringLiteral("Nincs bejelölve a jelszó. Addig nem menthető."), QString());
        return;
    }
    // The board never lets an unsound letter arise; should one be there all the
    // same, the store does not get it.
    const QStringList unsound = files::UnsoundLetters(puzzle.BoardCells());
    if (!unsound.isEmpty()) {
        dialogs.Message(QStringLiteral("A megfejtést nem veszem fel a tárba:\n%1").arg(unsound.join(u'\n')),
                        NotFoundTitle);
        return;
    }
    QByteArray line;
    files::EncodeWin1250(built.Line, line);
    WorkPath = PathInWorkFolder(files::SolutionStoreName);
    // Another tab of the web page may have added lines since this one read its files.
    platform::TakeInKeptFiles();
    files::StoreAdd added;
    {
        // The lock is held from the duplicate test to the end of the write.
        files::StoreLock lock(files::StoreLockPath(WorkPath));
        if (!TakeStoreLock(lock))
            return;
        added = files::AddLineToLockedStore(WorkPath, line);
    }
    // Kept (on a web page, stored in the browser) once the lock is gone, so that no
    // lock of a tab closed since is ever kept with it.
    if (added.Result == files::StoreAddResult::Added && !platform::KeepWrittenFiles())
        added.Result = files::StoreAddResult::WriteFailed;
    switch (added.Result) {
    case files::StoreAddResult::Added:
        break;
    case files::StoreAddResult::Duplicate:
        dialogs.Message(QStringLiteral("A feladvány már szerepel a megfejtések között."), QString());
        return;
    case files::StoreAddResult::ReadFailed:
        dialogs.Message(StoreRefusal(added.ReadStatus, WorkPath), NotFoundTitle);
        return;
    case files::StoreAddResult::Busy:
        dialogs.Message(QStringLiteral("A megfejtések tárát most egy másik ablak írja; "
                                       "próbáld újra egy kicsit később: %1").arg(WorkPath),
                        NotFoundTitle);
        return;
    case files::StoreAddResult::WriteFailed:
        dialogs.Message(QStringLiteral("A megfejtést nem sikerült felvenni a tárba: %1").arg(WorkPath),
                        NotFoundTitle);
        return;
    }
    // The finished board is kept now: its line holds every letter, gap and password
    // mark, and a search on the same cipher gives all of it back.
    session.MarkSaved();
    RememberSolvedBoard(built.Line);
    MirrorTitle();
    ShowNote(QStringLiteral("A megfejtés bekerült a szövegtárba (%1).").arg(files::SolutionStoreName));
}

void Form1::SearchSolutions()
{
    if (puzzle.CellCount() == 0) {
        dialogs.Message(QStringLiteral("Nincs betöltött feladvány."),
                        QStringLiteral("Előbb keress egy tikosírást!"));
        return;
    }
    // A first symbol that does not recur still fits a line that hides the first cell
    // as a password cell: the store is read either way.
    const files::RepeatPattern pattern = files::BuildRepeatPattern(puzzle);
    WorkPath = PathInWorkFolder(files::SolutionStoreName);
    QByteArray store;
    const files::FileStatus read = files::ReadWholeFile(WorkPath, files::StoreSizeLimit, store);
    if (read == files::FileStatus::Missing) {
        dialogs.Message(QStringLiteral("Még nincs megfejtéstár: nincs meg a %1 fájl.")
                            .arg(QDir::toNativeSeparators(WorkPath)),
                        QString());
        return;
    }
    if (read != files::FileStatus::Ok) {
        dialogs.Message(StoreRefusal(read, WorkPath), NotFoundTitle);
        return;
    }
    const std::optional<QByteArrayView> fitting = files::FindFittingLine(store, pattern, puzzle);
    if (!fitting) {
        dialogs.Message(NoMatchPrompt, QStringLiteral(":-/"));
        return;
    }
    session.FillFromSolution(files::SolvedCellsOfLine(files::DecodeWin1250(*fitting)));
    MirrorPuzzle();
    unsetCursor();
    ShowNote(QStringLiteral("A szövegtár egyik megfejtése kitöltötte a táblát."));
}

} // namespace ui
