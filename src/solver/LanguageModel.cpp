#include "solver/LanguageModel.h"

#include <QFile>

namespace solver {

// The reader is being written; until then every file is refused.
LoadResult LoadLanguageModel(QByteArrayView)
{
    return {std::nullopt, QStringLiteral("A nyelvi adatok olvasója még nem készült el.")};
}

LoadResult LoadLanguageModelFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("A nyelvi adatok fájlja nem nyitható meg: %1").arg(path)};
    return LoadLanguageModel(file.readAll());
}

QString LanguageModelFileName() { return QStringLiteral("nyelv/hu.ngram"); }

float LanguageModel::Log5(int, int b, int c, int d, int e) const { return Log4(b, c, d, e); }

double LanguageModel::ScoreLog4(const std::vector<int> &) const { return 0; }
double LanguageModel::ScoreLog5(const std::vector<int> &) const { return 0; }

} // namespace solver
