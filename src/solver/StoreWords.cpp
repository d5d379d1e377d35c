#include "solver/StoreWords.h"

#include "files/LineStream.h"
#include "files/Win1250.h"
#include "solver/Alphabet.h"

namespace solver {

files::FileStatus AddStoreWords(const QString &storePath, WordList &words, int maxWords)
{
    return files::ForEachLineOfFile(storePath, files::StoreSizeLimit, [&](QByteArrayView line) {
        words.AddText(FoldToContest(files::DecodeWin1250(line)), maxWords);
        return true;
    });
}

} // namespace solver
