// How well the score tells the full stop from the comma, without the search: every text
// cut as suggest_bench cuts it, scored as it is and with its two marks exchanged (the letter
// model's five-gram total plus the marks' rules, what the marks' weighing compares). A
// text "wins" when its own marks score higher. Texts without both marks are skipped.
//
//   marks_bench [--data FOLDER] [--texts FILE]... [--lengths 60,85,...] [--list]
//               [--no-words] [--weight NAME=BITS]...
//
// --list prints every lost text with its margin; --data points at another folder holding
// hu.ngram and hu.marks (the marks' words, left out where the folder has none or with
// --no-words); --weight sets a field of MarkWeights (ClauseWord, Conjunction, FinalStop,
// ShortSentence, ClauseWithoutComma, NoSentenceEnd, WordShare) for trying another.
#include "CipherCases.h"

#include "solver/Alphabet.h"
#include "solver/LanguageModel.h"
#include "solver/MarkWords.h"
#include "solver/search/MarkContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

std::vector<int> symbolsOf(const bench::Cells &cells)
{
    // Four gaps of context before the text and one after it, as the score reads a text.
    std::vector<int> out(4, solver::GapCode);
    for (size_t i = 0; i < cells.Letters.size(); ++i) {
        if (i > 0 && cells.GapBefore[i])
            out.push_back(solver::GapCode);
        out.push_back(cells.Letters[i]);
    }
    out.push_back(solver::GapCode);
    return out;
}

double scoreOf(const solver::LanguageModel &model, const std::vector<int> &symbols,
               const solver::MarkWeights &weights, const solver::MarkWords *words)
{
    const std::vector<std::uint8_t> plain(symbols.begin() + 3, symbols.end());
    return model.ScoreLog5(symbols) + solver::MarkBias(plain, weights, words);
}

bool setWeight(solver::MarkWeights &weights, const QString &assignment)
{
    const QString name = assignment.section(u'=', 0, 0);
    bool ok = false;
    const double value = assignment.section(u'=', 1).toDouble(&ok);
    const std::pair<const char *, double *> fields[] = {
        {"ClauseWord", &weights.ClauseWord}, {"Conjunction", &weights.Conjunction},
        {"FinalStop", &weights.FinalStop}, {"ShortSentence", &weights.ShortSentence},
        {"ClauseWithoutComma", &weights.ClauseWithoutComma},
        {"NoSentenceEnd", &weights.NoSentenceEnd}, {"WordShare", &weights.WordShare}};
    for (const auto &[field, target] : fields)
        if (ok && name == QLatin1String(field)) {
            *target = value;
            return true;
        }
    return false;
}

QString textOf(const std::vector<int> &symbols)
{
    QString out;
    for (size_t i = 4; i + 1 < symbols.size(); ++i)
        out += symbols[i] == solver::GapCode ? QChar(u' ') : solver::LetterOfCode(symbols[i]);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString data = QStringLiteral(TITKOS_SOURCE_DIR "/app/nyelv");
    QStringList texts;
    QList<int> lengths{60, 85, 100, 127, 150, 250};
    bool list = false, withWords = true;
    solver::MarkWeights weights;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--data") && i + 1 < args.size())
            data = args[++i];
        else if (args[i] == QLatin1String("--texts") && i + 1 < args.size())
            texts << args[++i];
        else if (args[i] == QLatin1String("--lengths") && i + 1 < args.size()) {
            lengths.clear();
            for (const QString &n : args[++i].split(u','))
                lengths << n.toInt();
        } else if (args[i] == QLatin1String("--list"))
            list = true;
        else if (args[i] == QLatin1String("--no-words"))
            withWords = false;
        else if (args[i] == QLatin1String("--weight") && i + 1 < args.size() && setWeight(weights, args[i + 1]))
            ++i;
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    if (texts.isEmpty())
        for (const char *name : {"tuning_hu.txt", "tuning_long_hu.txt", "contest_tuning_hu.txt"})
            texts << QStringLiteral(TITKOS_SOURCE_DIR "/bench/data/") + QLatin1String(name);
    const solver::LoadResult loaded = solver::LoadLanguageModelFile(data + QStringLiteral("/hu.ngram"));
    if (!loaded.Model) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.Error));
        return 1;
    }
    const solver::LanguageModel &model = *loaded.Model;
    std::optional<solver::MarkWords> markWords;
    const QString marksPath = data + QStringLiteral("/hu.marks");
    if (withWords && QFile::exists(marksPath)) {
        solver::MarkWordsLoadResult read = solver::LoadMarkWordsFile(marksPath);
        if (!read.Words) {
            std::fprintf(stderr, "%s\n", qPrintable(read.Error));
            return 1;
        }
        markWords = std::move(read.Words);
    }
    const solver::MarkWords *words = markWords ? &*markWords : nullptr;
    const int stop = solver::CodeOfLetter(u'.');
    const int comma = solver::CodeOfLetter(u',');
    QTextStream out(stdout);
    out << "| Texts | Cells | Ciphers with both marks | Own marks score higher | Mean margin (bits) |\n"
           "|---|---:|---:|---:|---:|\n";
    for (const QString &path : texts) {
        const bench::TextFile read = bench::ReadTexts(path);
        if (!read.Error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(read.Error));
            return 1;
        }
        for (int length : lengths) {
            int n = 0, wins = 0;
            double margins = 0;
            for (const bench::Cells &text : read.Texts) {
                const std::optional<bench::Cells> cut = bench::CutTo(text, length);
                if (!cut)
                    continue;
                std::vector<int> own = symbolsOf(*cut);
                std::vector<int> exchanged = own;
                bool hasStop = false, hasComma = false;
                for (int &s : exchanged) {
                    if (s == stop) {
                        s = comma;
                        hasStop = true;
                    } else if (s == comma) {
                        s = stop;
                        hasComma = true;
                    }
                }
                if (!hasStop || !hasComma)
                    continue;
                const double margin = scoreOf(model, own, weights, words) - scoreOf(model, exchanged, weights, words);
                ++n;
                margins += margin;
                if (margin > 0)
                    ++wins;
                else if (list)
                    std::fprintf(stderr, "%d cells, margin %+.2f: %s\n", length, margin, qPrintable(textOf(own)));
            }
            out << "| " << path.section(u'/', -1) << " | " << length << " | " << n << " | " << wins << " ("
                << QString::number(n ? 100.0 * wins / n : 0, 'f', 1) << " %) | "
                << QString::number(n ? margins / n : 0, 'f', 2) << " |\n";
        }
    }
    return 0;
}
