#include "files/SaveTarget.h"

#include "files/PuzzleFile.h"
#include "files/SolutionStore.h"

#include <QFileInfo>

namespace files {

namespace {

bool namedLikeStore(const QString &path)
{
    // A name typed on one system may come in the other Unicode form ("é" as e and
    // an accent) from another.
    const QString name = QFileInfo(path).fileName().normalized(QString::NormalizationForm_C);
    return name.compare(SolutionStoreName.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive) == 0;
}

bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool SameCipher(const std::vector<board::Cell> &a, const std::vector<board::Cell> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k].Symbol != b[k].Symbol)
            return false;
    return true;
}

SaveTarget CheckSaveTarget(const QString &path, const QString &storePath,
                           const std::vector<board::Cell> &cells)
{
    if (namedLikeStore(path) || sameFile(path, storePath))
        return SaveTarget::Store;
    const QFileInfo info(path);
    // A dangling link or nothing at all: the save makes a new file.
    if (!info.exists())
        return SaveTarget::NewFile;
    const std::optional<PuzzleKind> kind = PuzzleKindOf(path);
    if (kind == PuzzleKind::RoundPage)
        return SaveTarget::RoundPage;
    if (kind != PuzzleKind::WorkFile)
        return SaveTarget::OtherFile;
    // A folder or a pipe named .kod is left to the save, which cannot replace it
    // and says so.
    if (!info.isFile())
        return SaveTarget::NewFile;
    const PuzzleFile there = ReadPuzzleFileAt(path, PuzzleKind::WorkFile);
    // An empty file holds no work that the save could lose.
    if (there.Read == FileStatus::Ok && there.Error == PuzzleFileError::Empty)
        return SaveTarget::NewFile;
    if (there.Read == FileStatus::Ok && there.Error == PuzzleFileError::None
        && SameCipher(there.Cells, cells))
        return SaveTarget::SameWork;
    return SaveTarget::OtherCipher;
}

} // namespace files
