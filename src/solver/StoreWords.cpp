#include "solver/StoreWords.h"

#include "files/LineStream.h"
#include "files/Win1250.h"
#include "solver/Alphabet.h"

#include <QHash>

namespace solver {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

files::FileStatus AddStoreWords(const QString &storePath, WordList &words, int maxWords)
{
    // The fold treats each blank-separated piece of a text on its own, so a piece
    // is folded once and its result reused: a store repeats the same words over
    // and over, and folding is what reading it costs. The cache holds no more
    // pieces than the list may hold words, twice over.
    QHash<QByteArray, QString> folded;
    const qsizetype cacheLimit = maxWords < 0 ? qsizetype(2) * StoreWordLimit : qsizetype(2) * maxWords;
    const auto addPiece = [&](QByteArrayView piece) {
        const QByteArray key = piece.toByteArray();
        auto found = folded.constFind(key);
        if (found == folded.constEnd()) {
            const QString fold = FoldToContest(files::DecodeWin1250(piece));
            if (folded.size() >= cacheLimit) {
                words.AddText(fold, maxWords);
                return;
            }
            found = folded.insert(key, fold);
        }
        if (!found->isEmpty())
            words.AddText(*found, maxWords);
    };
    return files::ForEachLineOfFile(storePath, files::StoreSizeLimit, [&](QByteArrayView line) {
        qsizetype start = 0;
        for (qsizetype k = 0; k <= line.size(); ++k) {
            if (k == line.size() || isBlank(line[k])) {
                if (k > start)
                    addPiece(line.sliced(start, k - start));
                start = k + 1;
            }
        }
        return true;
    }, files::LineEnds::Any);
}

void AddStoreLineWords(const QString &line, WordList &words, int maxWords)
{
    words.AddText(FoldToContest(line), maxWords);
}

} // namespace solver
