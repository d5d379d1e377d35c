// The key suggestion on Hungarian texts: each text is enciphered at every asked length it
// reaches (cut at a sentence's end within a fifth of the length either side, else after
// the last whole word that fits and does not end with a comma; a text too short for a
// length is skipped there and counted), with a few keys each. For every length band it prints the share of
// cells right, the ciphers solved whole, the time per call, and the same after the user fixes
// the worst wrong symbol and asks again; then the same without word gaps, and how well the
// confidences tell the right letters from the wrong ones, and, for the ciphers with gaps not
// solved whole, whether the search missed a text the program's own score prefers to its
// answer (a search failure) or the score prefers the wrong answer (a model failure). Run by
// scripts/bench.sh; not part of ctest.
//
// Usage: suggest_bench [--texts FILE] [--keys N] [--threads N] [--time-limit MS] [--wrong]
//                      [--no-resolve] [--check] [--answers FILE] [--data FOLDER]
//   --texts: paragraphs to encipher, one a line ("#" lines are comments), instead of the
//     held-out ones (tuning runs on texts of their own, so that the held-out figures stay an
//     honest measure).
//   --keys: keys per text and length (3).
//   --lengths, --gapless-lengths: the rows with and without gaps, as lists ("80,150"; "" for
//     none), to look at a few of them.
//   --text: only the text of this number (from 0), under the same keys as in a full run.
//   --wrong: print each cipher that is not solved whole, the truth above the suggestion.
//   --answers: write every call's answer to FILE, one line each: the cipher, the suggested
//     text, and each symbol's letter, confidence and alternatives with their shares at full
//     precision, so that two builds' answers can be compared with diff.
//   --data: read the language data from FOLDER/nyelv (a generator's --out is FOLDER/nyelv)
//     instead of app/nyelv.
//   --check: exit 1 when a figure misses its limit: below 93 % at 80 cells, below 99 % at 150,
//     below 97 % at 400 without gaps, more than 1 % of the symbols shown as certain wrong, a
//     call over 1 s, or a search cut short by the safety net.

#include "CipherCases.h"

#include "solver/Alphabet.h"
#include "solver/LanguageData.h"
#include "solver/LanguageModel.h"
#include "solver/search/MissSplit.h"
#include "solver/Suggester.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace {

using bench::Cells;
using bench::Cipher;

bool isMarkCode(int code)
{
    const QChar letter = solver::LetterOfCode(code);
    return letter == u'.' || letter == u',';
}

struct Outcome {
    int Right = 0;
    int MarksRight = 0;
    int Marks = 0;
};

Outcome outcomeOf(const Cipher &cipher, const solver::Suggestion &suggestion)
{
    Outcome outcome;
    for (size_t i = 0; i < cipher.Truth.size(); ++i) {
        const bool right = suggestion.Symbols[size_t(cipher.Problem.Symbols[i])].Letter
                           == solver::LetterOfCode(cipher.Truth[i]);
        outcome.Right += right ? 1 : 0;
        if (isMarkCode(cipher.Truth[i])) {
            ++outcome.Marks;
            outcome.MarksRight += right ? 1 : 0;
        }
    }
    return outcome;
}

// The wrong symbol with the most cells (the lowest number among equals), or -1.
int worstWrongSymbol(const Cipher &cipher, const solver::Suggestion &suggestion)
{
    std::array<int, 32> wrongCells{};
    for (size_t i = 0; i < cipher.Truth.size(); ++i) {
        const int s = cipher.Problem.Symbols[i];
        if (suggestion.Symbols[size_t(s)].Letter != solver::LetterOfCode(cipher.Truth[i]))
            ++wrongCells[size_t(s)];
    }
    const auto most = std::max_element(wrongCells.begin(), wrongCells.end());
    return *most == 0 ? -1 : int(most - wrongCells.begin());
}

QString suggestedOf(const solver::Problem &problem, const solver::Suggestion &suggestion)
{
    std::vector<int> letters;
    for (int s : problem.Symbols)
        letters.push_back(solver::CodeOfLetter(suggestion.Symbols[size_t(s)].Letter));
    return bench::PlainOf(problem, letters);
}

// The suggested word holding cell at, or without gaps the five letters either side of it,
// the cell's own letter in capitals.
QString contextOf(const Cipher &cipher, const solver::Suggestion &suggestion, int at)
{
    const std::vector<int> &symbols = cipher.Problem.Symbols;
    const int size = int(symbols.size());
    const bool gapless = std::none_of(cipher.Problem.GapBefore.begin() + 1, cipher.Problem.GapBefore.end(),
                                      [](bool gap) { return gap; });
    int first = at, end = at + 1;
    if (gapless) {
        first = std::max(0, at - 5);
        end = std::min(size, at + 6);
    } else {
        while (first > 0 && !cipher.Problem.GapBefore[size_t(first)])
            --first;
        while (end < size && !cipher.Problem.GapBefore[size_t(end)])
            ++end;
    }
    QString context;
    for (int i = first; i < end; ++i) {
        const QChar letter = suggestion.Symbols[size_t(symbols[size_t(i)])].Letter;
        context += i == at ? letter.toUpper() : letter;
    }
    return context;
}

// How the confidences shown split the symbols of the suggestions.
struct Calibration {
    int CertainRight = 0, CertainWrong = 0, UncertainRight = 0, UncertainWrong = 0;

    void Add(const Cipher &cipher, const solver::Suggestion &suggestion)
    {
        std::array<int, 32> truth;
        truth.fill(-1);
        for (size_t i = 0; i < cipher.Truth.size(); ++i)
            truth[size_t(cipher.Problem.Symbols[i])] = cipher.Truth[i];
        for (int s = 0; s < 32; ++s) {
            if (truth[size_t(s)] < 0 || suggestion.Symbols[size_t(s)].Fixed)
                continue;
            const bool right = suggestion.Symbols[size_t(s)].Letter == solver::LetterOfCode(truth[size_t(s)]);
            const bool certain = suggestion.Symbols[size_t(s)].Confidence >= solver::UncertainConfidence;
            (certain ? (right ? CertainRight : CertainWrong) : (right ? UncertainRight : UncertainWrong))++;
        }
    }
    void Add(const Calibration &other)
    {
        CertainRight += other.CertainRight;
        CertainWrong += other.CertainWrong;
        UncertainRight += other.UncertainRight;
        UncertainWrong += other.UncertainWrong;
    }
    double CertainWrongShare() const
    {
        const int certain = CertainRight + CertainWrong;
        return certain ? double(CertainWrong) / certain : 0;
    }
    double WrongShownUncertain() const
    {
        const int wrong = CertainWrong + UncertainWrong;
        return wrong ? double(UncertainWrong) / wrong : 1;
    }
    double RightShownUncertain() const
    {
        const int right = CertainRight + UncertainRight;
        return right ? double(UncertainRight) / right : 0;
    }
};

struct Row {
    int Ciphers = 0, Skipped = 0, Whole = 0, Resolves = 0, CutShort = 0;
    double Right = 0, Worst = 1, RightAfter = 0, Time = 0, TimeMax = 0, Again = 0, AgainMax = 0, Cells = 0;
    int Marks = 0, MarksRight = 0;
    Calibration Confidence;
    // The ciphers with gaps not solved whole, by why (see solver::SplitMiss), and how many
    // bits the truth scored above the answer, summed over the search failures.
    int SearchMisses = 0, ModelMisses = 0;
    double SearchMissBits = 0;
};

solver::SymbolLetters truthLetters(const Cipher &cipher)
{
    solver::SymbolLetters letters;
    letters.fill(board::NoLetter);
    for (size_t i = 0; i < cipher.Truth.size(); ++i)
        letters[size_t(cipher.Problem.Symbols[i])] = solver::LetterOfCode(cipher.Truth[i]);
    return letters;
}

// One call's answer as one line of the --answers file: enough to tell any change of letter,
// confidence or alternative, to the last bit of the doubles, and the work that led to it.
QString answerLine(const QString &which, const solver::Problem &problem, const solver::Suggestion &suggestion)
{
    QString line = which + u'\t' + suggestedOf(problem, suggestion);
    const auto exact = [](double value) { return QString::number(value, 'g', 17); };
    line += u'\t' + exact(suggestion.Score);
    line += QStringLiteral("\t%1 restarts, %2 spellings").arg(suggestion.Work.Restarts).arg(suggestion.Work.WordCheckWork);
    std::array<bool, 32> shown{};
    for (int s : problem.Symbols) {
        if (shown[size_t(s)])
            continue;
        shown[size_t(s)] = true;
        const solver::SymbolSuggestion &symbol = suggestion.Symbols[size_t(s)];
        line += QStringLiteral("\t%1:%2%3").arg(s).arg(symbol.Letter).arg(symbol.Fixed ? QStringLiteral("!") : QString());
        line += u'=' + exact(symbol.Confidence);
        for (size_t k = 0; k < 2; ++k)
            line += u'/' + QString(symbol.Alternatives[k]) + u'=' + exact(symbol.AlternativeConfidence[k]);
    }
    return line + u'\n';
}

QString percent(double share) { return QString::number(100 * share, 'f', 2) + QStringLiteral(" %"); }
QString ms(double value) { return QString::number(value, 'f', 0); }

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto value = [&](const char *name, int fallback) {
        const int at = int(arguments.indexOf(QLatin1String(name)));
        return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
    };
    const bool check = arguments.contains(QStringLiteral("--check"));
    const bool showWrong = arguments.contains(QStringLiteral("--wrong"));
    const bool resolve = !arguments.contains(QStringLiteral("--no-resolve"));
    const int keys = std::max(1, value("--keys", 3));
    const int onlyText = value("--text", -1);
    // --slow MS: the calls told on the error output (0 tells every one, with its work).
    const int slowMs = value("--slow", 1000);
    solver::Options base;
    base.Threads = value("--threads", 0);
    base.TimeLimitMs = value("--time-limit", base.TimeLimitMs);

    // --data FOLDER: the language data of FOLDER/nyelv instead of the shipped one, for
    // measuring a model the generator has just written.
    QString dataFolder = QStringLiteral(TITKOS_SOURCE_DIR "/app");
    if (const int at = int(arguments.indexOf(QStringLiteral("--data"))); at > 0 && at + 1 < arguments.size())
        dataFolder = arguments.at(at + 1);
    const std::shared_ptr<const solver::LanguageData> language = solver::LoadLanguageData(dataFolder);
    if (!language->Model) {
        std::fprintf(stderr, "%s\n", qPrintable(language->ModelError));
        return 2;
    }
    const solver::WordChecker &words = *language->Checker();
    if (!words.IsReady())
        std::fprintf(stderr, "No word polish: %s\n", qPrintable(words.Error()));
    if (!language->Words)
        std::fprintf(stderr, "No word list: %s\n", qPrintable(language->WordsError));
    base = language->WithData(base);

    QString textsPath = QStringLiteral(TITKOS_SOURCE_DIR "/bench/data/heldout_hu.txt");
    if (const int at = int(arguments.indexOf(QStringLiteral("--texts"))); at > 0 && at + 1 < arguments.size())
        textsPath = arguments.at(at + 1);
    const bench::TextFile read = bench::ReadTexts(textsPath);
    if (!read.Error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.Error));
        return 2;
    }
    const std::vector<Cells> &texts = read.Texts;

    std::vector<int> lengths{40, 60, 80, 100, 150, 250, 400};
    std::vector<int> gaplessLengths{150, 250, 400};
    // --lengths 80,150 / --gapless-lengths 400 (an empty list leaves the rows out): for
    // looking at a few rows while tuning.
    const auto listOf = [&](const char *name, std::vector<int> &list) {
        const int at = int(arguments.indexOf(QLatin1String(name)));
        if (at <= 0 || at + 1 >= arguments.size())
            return;
        list.clear();
        for (const QString &item : arguments.at(at + 1).split(u',', Qt::SkipEmptyParts))
            list.push_back(item.toInt());
    };
    listOf("--lengths", lengths);
    listOf("--gapless-lengths", gaplessLengths);
    std::optional<QFile> answersFile;
    std::optional<QTextStream> answers;
    if (const int at = int(arguments.indexOf(QStringLiteral("--answers"))); at > 0 && at + 1 < arguments.size()) {
        answersFile.emplace(arguments.at(at + 1));
        if (!answersFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "Cannot write the answers: %s\n", qPrintable(arguments.at(at + 1)));
            return 2;
        }
        answers.emplace(&*answersFile);
    }
    std::map<std::pair<bool, int>, Row> rows;   // (without gaps, length)
    // With gaps: the ciphers of 80 to 150 cells by their own length, and those of the rows
    // named 80 to 150, whose cuts near a sentence's end run from 64 to 180 cells.
    Calibration shortToMid;
    Calibration shortToMidRows;
    Calibration all;
    for (const bool withGaps : {true, false}) {
        for (const int length : withGaps ? lengths : gaplessLengths) {
            Row &row = rows[{!withGaps, length}];
            for (size_t t = 0; t < texts.size(); ++t) {
                if (onlyText >= 0 && int(t) != onlyText)
                    continue;
                const std::vector<Cipher> ciphers = bench::KeyedCiphers(texts[t], int(t), length, keys, withGaps);
                if (ciphers.empty()) {
                    ++row.Skipped;
                    continue;
                }
                for (int k = 0; k < keys; ++k) {
                    const Cipher &cipher = ciphers[size_t(k)];
                    const int cells = int(cipher.Truth.size());
                    solver::Options options = base;
                    options.Seed = quint64(t) + 1;
                    QElapsedTimer timer;
                    timer.start();
                    const solver::Suggestion first = solver::Suggest(cipher.Problem, *language->Model, &words, options);
                    const double took = timer.nsecsElapsed() / 1e6;
                    row.Time += took;
                    row.TimeMax = std::max(row.TimeMax, took);
                    row.CutShort += first.Work.TimeLimitReached ? 1 : 0;
                    const QString which = QStringLiteral("%1%2 t%3 k%4").arg(cells).arg(withGaps ? "" : "g").arg(t).arg(k);
                    if (answers)
                        *answers << answerLine(which, cipher.Problem, first);
                    if (took > slowMs)
                        std::fprintf(stderr, "%d cells%s, text %d, key %d: %.0f ms, %d restarts, %d word checks (%lld spellings)%s\n",
                                     cells, withGaps ? "" : " without gaps", int(t), k, took, first.Work.Restarts,
                                     first.Work.WordChecks, first.Work.WordCheckWork, first.Work.TimeLimitReached ? ", cut short" : "");
                    const Outcome outcome = outcomeOf(cipher, first);
                    const double share = double(outcome.Right) / cells;
                    row.Right += share;
                    row.Worst = std::min(row.Worst, share);
                    row.Cells += cells;
                    row.Marks += outcome.Marks;
                    row.MarksRight += outcome.MarksRight;
                    ++row.Ciphers;
                    row.Confidence.Add(cipher, first);
                    if (withGaps) {
                        Calibration one;
                        one.Add(cipher, first);
                        all.Add(one);
                        if (cells >= 80 && cells <= 150)
                            shortToMid.Add(one);
                        if (length >= 80 && length <= 150)
                            shortToMidRows.Add(one);
                    }

                    const int fix = worstWrongSymbol(cipher, first);
                    solver::MissSplit miss;
                    if (fix >= 0 && withGaps) {
                        miss = solver::SplitMiss(cipher.Problem, *language->Model, truthLetters(cipher), first);
                        if (miss.Kind == solver::MissKind::Search) {
                            ++row.SearchMisses;
                            row.SearchMissBits += miss.TruthScore - miss.AnswerScore;
                        } else if (miss.Kind == solver::MissKind::Model) {
                            ++row.ModelMisses;
                        }
                    }
                    if (fix >= 0 && showWrong)
                        std::fprintf(stderr, "%d cells%s, text %d, key %d%s:\n  %s\n  %s\n", cells,
                                     withGaps ? "" : " without gaps", int(t), k,
                                     withGaps ? qPrintable(QStringLiteral(", %1 failure (truth %2, answer %3 bits)")
                                                              .arg(miss.Kind == solver::MissKind::Search ? "search" : "model")
                                                              .arg(miss.TruthScore, 0, 'f', 1)
                                                              .arg(miss.AnswerScore, 0, 'f', 1))
                                              : "",
                                     qPrintable(bench::PlainOf(cipher.Problem, cipher.Truth)),
                                     qPrintable(suggestedOf(cipher.Problem, first)));
                    if (fix >= 0 && showWrong) {
                        // The letters shown as certain that are wrong: what the doubt missed.
                        QString certainWrong;
                        const solver::SymbolLetters truth = truthLetters(cipher);
                        for (int s = 0; s < 32; ++s) {
                            const solver::SymbolSuggestion &symbol = first.Symbols[size_t(s)];
                            if (truth[size_t(s)] == board::NoLetter || symbol.Fixed || symbol.Letter == truth[size_t(s)]
                                || symbol.Confidence < solver::UncertainConfidence)
                                continue;
                            const auto seen = std::count(cipher.Problem.Symbols.begin(), cipher.Problem.Symbols.end(), s);
                            certainWrong += QStringLiteral("\n    %1 for %2 (%3, seen %4; else %5 %6, %7 %8) in")
                                                .arg(symbol.Letter).arg(truth[size_t(s)])
                                                .arg(symbol.Confidence, 0, 'f', 2).arg(seen)
                                                .arg(symbol.Alternatives[0]).arg(symbol.AlternativeConfidence[0], 0, 'f', 2)
                                                .arg(symbol.Alternatives[1]).arg(symbol.AlternativeConfidence[1], 0, 'f', 2);
                            // Where it stands: the suggestion's words, or without gaps the
                            // letters around it.
                            for (size_t i = 0; i < cipher.Problem.Symbols.size(); ++i)
                                if (cipher.Problem.Symbols[i] == s)
                                    certainWrong += u' ' + contextOf(cipher, first, int(i));
                        }
                        if (!certainWrong.isEmpty())
                            std::fprintf(stderr, "  certain but wrong:%s\n", qPrintable(certainWrong));
                    }
                    if (fix < 0) {
                        ++row.Whole;
                        row.RightAfter += share;
                        continue;
                    }
                    if (!resolve || !withGaps)
                        continue;
                    solver::Problem fixedOne = cipher.Problem;
                    for (size_t i = 0; i < cipher.Truth.size(); ++i)
                        if (cipher.Problem.Symbols[i] == fix)
                            fixedOne.Fixed[size_t(fix)] = solver::LetterOfCode(cipher.Truth[i]);
                    options.Previous = &first;
                    timer.restart();
                    const solver::Suggestion second = solver::Suggest(fixedOne, *language->Model, &words, options);
                    const double again = timer.nsecsElapsed() / 1e6;
                    if (answers)
                        *answers << answerLine(which + QStringLiteral(" again"), fixedOne, second);
                    row.Again += again;
                    row.AgainMax = std::max(row.AgainMax, again);
                    ++row.Resolves;
                    row.RightAfter += double(outcomeOf(cipher, second).Right) / cells;
                }
            }
        }
    }

    QTextStream out(stdout);
    out << "Texts: " << textsPath << ", " << texts.size() << " of them, " << keys << " keys each; threads: "
        << (base.Threads > 0 ? QString::number(base.Threads) : QStringLiteral("every usable core")) << "\n\n";
    out << "| Gaps | Cells (mean) | Ciphers (texts too short) | Cells right (mean / worst) | Marks right "
           "| Solved whole | Time per call (mean / max) | Right after one fix | Re-solve (mean / max) "
           "| Certain but wrong |\n"
        << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    bool passed = true;
    QStringList misses;
    for (const auto &[place, row] : rows) {
        const auto [gapless, length] = place;
        if (row.Ciphers == 0) {
            out << "| " << (gapless ? "none" : "yes") << " | " << length << " | 0 (" << row.Skipped
                << ") | – | – | – | – | – | – | – |\n";
            continue;
        }
        const double meanRight = row.Right / row.Ciphers;
        out << "| " << (gapless ? "none" : "yes") << " | " << length << " (" << QString::number(row.Cells / row.Ciphers, 'f', 0)
            << ") | " << row.Ciphers << " (" << row.Skipped << ") | " << percent(meanRight) << " / "
            << percent(row.Worst) << " | "
            << (row.Marks ? percent(double(row.MarksRight) / row.Marks) : QStringLiteral("–")) << " | "
            << row.Whole << " | " << ms(row.Time / row.Ciphers) << " / " << ms(row.TimeMax) << " ms | ";
        if (gapless || !resolve)
            out << "– | – | ";
        else
            out << percent(row.RightAfter / row.Ciphers) << " | "
                << (row.Resolves ? ms(row.Again / row.Resolves) + QStringLiteral(" / ") + ms(row.AgainMax)
                                       + QStringLiteral(" ms")
                                 : QStringLiteral("–"))
                << " | ";
        const Calibration &c = row.Confidence;
        out << percent(c.CertainWrongShare()) << " (" << c.CertainWrong << " of " << c.CertainRight + c.CertainWrong
            << ") |\n";
        const auto miss = [&](bool failed, const QString &what) {
            if (failed) {
                passed = false;
                misses << what;
            }
        };
        miss(!gapless && length == 80 && meanRight < 0.93, QStringLiteral("below 93 % at 80 cells"));
        miss(!gapless && length == 150 && meanRight < 0.99, QStringLiteral("below 99 % at 150 cells"));
        miss(gapless && length == 400 && meanRight < 0.97, QStringLiteral("below 97 % at 400 cells without gaps"));
        miss(row.TimeMax > 1000 || row.AgainMax > 1000,
             QStringLiteral("a call over 1 s at %1 cells%2").arg(length).arg(gapless ? " without gaps" : ""));
        miss(row.CutShort > 0, QStringLiteral("%1 searches cut short by the safety net at %2 cells%3")
                                   .arg(row.CutShort).arg(length).arg(gapless ? " without gaps" : ""));
    }
    // The tables of the rows with gaps, when there were any.
    bool anyGapped = false;
    for (const auto &[place, row] : rows)
        anyGapped = anyGapped || (!place.first && row.Ciphers > 0);
    const auto calibrationRow = [&](const QString &which, const Calibration &c) {
        out << "| " << which << " | " << percent(c.CertainWrongShare()) << " (" << c.CertainWrong << " of "
            << c.CertainRight + c.CertainWrong << ") | " << percent(c.WrongShownUncertain()) << " ("
            << c.UncertainWrong << " of " << c.CertainWrong + c.UncertainWrong << ") | "
            << percent(c.RightShownUncertain()) << " (" << c.UncertainRight << " of "
            << c.CertainRight + c.UncertainRight << ") |\n";
    };
    if (anyGapped) {
        out << "\nWhy the ciphers with gaps not solved whole failed: a search failure where the truth scores "
               "better than the answer (by the mean given), a model failure where the answer scores as well "
               "or better:\n\n"
            << "| Cells (mean) | Not solved whole | Search failures (truth better by) | Model failures |\n"
            << "|---|---:|---:|---:|\n";
        for (const auto &[place, row] : rows) {
            if (place.first || row.Ciphers == 0)
                continue;
            const int missed = row.Ciphers - row.Whole;
            out << "| " << place.second << " (" << QString::number(row.Cells / row.Ciphers, 'f', 0) << ") | " << missed
                << " | " << row.SearchMisses << " ("
                << (row.SearchMisses ? QString::number(row.SearchMissBits / row.SearchMisses, 'f', 1) + QStringLiteral(" bits")
                                     : QStringLiteral("–"))
                << ") | " << row.ModelMisses << " |\n";
        }
        out << "\nConfidence (with gaps; certain: shown at " << solver::UncertainConfidence << " or above):\n\n"
            << "| Ciphers | Certain and wrong, of the certain | Wrong shown uncertain | Right shown uncertain |\n"
            << "|---|---:|---:|---:|\n";
        calibrationRow(QStringLiteral("80 to 150 cells"), shortToMid);
        calibrationRow(QStringLiteral("rows 80 to 150 (64 to 180 cells)"), shortToMidRows);
        calibrationRow(QStringLiteral("every length"), all);
    }
    // Without gaps each row is told on its own, and their sum.
    Calibration gaplessAll;
    for (const auto &[place, row] : rows)
        if (place.first && row.Ciphers > 0)
            gaplessAll.Add(row.Confidence);
    if (gaplessAll.CertainRight + gaplessAll.CertainWrong + gaplessAll.UncertainRight + gaplessAll.UncertainWrong > 0) {
        out << "\nConfidence without gaps:\n\n"
            << "| Ciphers | Certain and wrong, of the certain | Wrong shown uncertain | Right shown uncertain |\n"
            << "|---|---:|---:|---:|\n";
        for (const auto &[place, row] : rows)
            if (place.first && row.Ciphers > 0)
                calibrationRow(QStringLiteral("%1 cells").arg(place.second), row.Confidence);
        calibrationRow(QStringLiteral("every length"), gaplessAll);
    }
    if (all.CertainWrongShare() > 0.01) {
        passed = false;
        misses << QStringLiteral("more than 1 % of the certain symbols wrong");
    }
    out.flush();
    if (check && !passed) {
        out << "\nThe key suggestion misses a limit: " << misses.join(QStringLiteral("; ")) << ".\n";
        return 1;
    }
    return 0;
}
