/*
 * Turns work files and round pages into one common result, so that callers need not know either
 * parser. The path's ending picks the kind, the kind picks the size limit and the parser, and each
 * parser's errors are mapped onto PuzzleFileError.
 */
#include "files/PuzzleFile.h"

#include "files/RoundPage.h"
#include "files/WorkFile.h"

#include <QFileInfo>

namespace files {

// Only the part after the last dot counts, in any case: "x.htm.KOD" is a work file. Any other
// ending, or none, gives nullopt.
std::optional<PuzzleKind> PuzzleKindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("kod"))
        return PuzzleKind::WorkFile;
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return PuzzleKind::RoundPage;
    return std::nullopt;
}

PuzzleFile ReadPuzzleFile(PuzzleKind kind, QByteArrayView bytes)
{
    PuzzleFile file;
    if (kind == PuzzleKind::WorkFile) {
        WorkFileResult work = ParseWorkFile(bytes);
        switch (work.Error) {
        case WorkFileError::None:
            file.Cells = std::move(work.Cells);
            // Work cut short is no error: its cells are handed on with the flag set.
            file.CutShort = work.CutShort;
            break;
        case WorkFileError::Empty:
            file.Error = PuzzleFileError::Empty;
            break;
        case WorkFileError::Malformed:
            file.Error = PuzzleFileError::Malformed;
            break;
        }
        return file;
    }
    // Unlike a work file, a page without a single symbol picture is not reported as Empty here;
    // the caller gets no cells and no error.
    RoundPageResult page = ReadRoundPage(bytes);
    switch (page.Error) {
    case RoundPageError::None:
        file.Cells = std::move(page.Page.Cells);
        file.GapAfterLast = page.Page.GapAfterLast;
        break;
    case RoundPageError::TooManyCells:
        file.Error = PuzzleFileError::TooManyCells;
        break;
    case RoundPageError::SymbolOutOfRange:
        file.Error = PuzzleFileError::SymbolOutOfRange;
        break;
    }
    return file;
}

PuzzleFile ReadPuzzleFileAt(const QString &path, PuzzleKind kind)
{
    QByteArray bytes;
    const FileStatus read = ReadWholeFile(path, SizeLimitOf(kind), bytes);
    if (read != FileStatus::Ok) {
        // A failed read is told through Read alone, and Error is not set, so callers must look at
        // Read before trusting Error or Cells.
        PuzzleFile file;
        file.Read = read;
        return file;
    }
    return ReadPuzzleFile(kind, bytes);
}

} // namespace files
