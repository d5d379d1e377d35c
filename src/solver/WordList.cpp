#include "solver/WordList.h"

namespace solver {

// Being written: the lookup and the reader follow.
void WordList::Add(const QString &, quint64) {}
void WordList::AddText(const QString &) {}
quint64 WordList::Count(const QString &) const { return 0; }
std::vector<QString> WordList::Candidates(const std::vector<int> &, const std::vector<QChar> &, int,
                                          const QString &) const
{
    return {};
}
WordListLoadResult LoadWordList(QByteArrayView)
{
    return {std::nullopt, QStringLiteral("A szólista olvasója még nem készült el.")};
}
WordListLoadResult LoadWordListFile(const QString &) { return LoadWordList({}); }
QString WordListFileName() { return QStringLiteral("nyelv/hu.words"); }

} // namespace solver
