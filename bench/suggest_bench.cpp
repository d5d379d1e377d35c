// The key suggestion on held-out Hungarian texts: for each cipher length, the mean share of
// cells right and the wall time per solve, then the same after the user fixes one wrong
// symbol and asks again. Run by scripts/bench.sh; not part of ctest.
// Usage: suggest_bench [--check] [--budget MS] [--threads N] [--texts FILE] [--wrong]
//   --texts: paragraphs to encipher instead of the held-out ones (tuning runs on texts of
//   their own, so that the held-out figures stay an honest measure).
//   --wrong: print each cipher that is not solved whole, the truth above the suggestion.
//   --check: exit 1 when a length misses its limit (below 93 % at 80 cells, below 99 % at
//   150, more than 1 s per solve at any length).

#include "solver/Alphabet.h"
#include "solver/LanguageModel.h"
#include "solver/Suggester.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

struct Cipher {
    solver::Problem Problem;
    std::vector<int> Truth;   // plaintext letter (palette place) of each cell
};

// The first cells of the folded text, enciphered with a random key of its own.
Cipher encipher(const QString &folded, int cells, quint64 keySeed)
{
    std::array<int, 32> key;
    for (int i = 0; i < 32; ++i)
        key[size_t(i)] = i;
    quint64 state = keySeed * 0x9E3779B97F4A7C15ull + 12345;
    for (int i = 31; i > 0; --i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        std::swap(key[size_t(i)], key[size_t((state >> 33) % quint64(i + 1))]);
    }
    Cipher cipher;
    bool gap = false;
    for (QChar c : folded) {
        if (int(cipher.Truth.size()) == cells)
            break;
        if (c == u' ') {
            gap = true;
            continue;
        }
        const int letter = solver::CodeOfLetter(c);
        if (letter < 0)
            continue;
        cipher.Truth.push_back(letter);
        cipher.Problem.Symbols.push_back(key[size_t(letter)]);
        cipher.Problem.GapBefore.push_back(gap);
        gap = false;
    }
    return cipher;
}

int cellsRight(const Cipher &cipher, const solver::Suggestion &suggestion)
{
    int right = 0;
    for (size_t i = 0; i < cipher.Truth.size(); ++i)
        right += suggestion.Symbols[size_t(cipher.Problem.Symbols[i])].Letter
                         == solver::LetterOfCode(cipher.Truth[i])
                     ? 1 : 0;
    return right;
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

QString plainOf(const solver::Problem &problem, const std::vector<int> &letters)
{
    QString line;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (i > 0 && problem.GapBefore[i])
            line += u' ';
        line += solver::LetterOfCode(letters[i]);
    }
    return line;
}

QString suggestedOf(const solver::Problem &problem, const solver::Suggestion &suggestion)
{
    std::vector<int> letters;
    for (int s : problem.Symbols)
        letters.push_back(solver::CodeOfLetter(suggestion.Symbols[size_t(s)].Letter));
    return plainOf(problem, letters);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool check = arguments.contains(QStringLiteral("--check"));
    solver::Options base;
    if (const int at = int(arguments.indexOf(QStringLiteral("--budget"))); at > 0 && at + 1 < arguments.size())
        base.TimeLimitMs = arguments.at(at + 1).toInt();
    if (const int at = int(arguments.indexOf(QStringLiteral("--threads"))); at > 0 && at + 1 < arguments.size())
        base.Threads = arguments.at(at + 1).toInt();

    const solver::LoadResult loaded =
        solver::LoadLanguageModelFile(QStringLiteral(TITKOS_SOURCE_DIR "/app/") + solver::LanguageModelFileName());
    if (!loaded.Model) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.Error));
        return 2;
    }
    const solver::WordChecker words;
    if (!words.IsReady())
        std::fprintf(stderr, "No word polish: %s\n", qPrintable(words.Error()));

    const solver::WordListLoadResult vocabulary =
        solver::LoadWordListFile(QStringLiteral(TITKOS_SOURCE_DIR "/app/") + solver::WordListFileName());
    if (!vocabulary.List)
        std::fprintf(stderr, "No word list: %s\n", qPrintable(vocabulary.Error));
    else
        base.Vocabulary = &*vocabulary.List;

    QString textsPath = QStringLiteral(TITKOS_SOURCE_DIR "/bench/data/heldout_hu.txt");
    if (const int at = int(arguments.indexOf(QStringLiteral("--texts"))); at > 0 && at + 1 < arguments.size())
        textsPath = arguments.at(at + 1);
    const bool showWrong = arguments.contains(QStringLiteral("--wrong"));
    QFile file(textsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "The texts are missing: %s\n", qPrintable(textsPath));
        return 2;
    }
    QStringList paragraphs;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#'))
            paragraphs.push_back(solver::FoldToContest(line));

    QTextStream out(stdout);
    out << "| Cells | Ciphers | Cells right | Wrong ciphers | Time per solve (mean / max) "
           "| Right after one fix | Re-solve time (mean / max) |\n"
        << "|---:|---:|---:|---:|---:|---:|---:|\n";
    bool passed = true;
    for (const int cells : {80, 150, 250, 400}) {
        double right = 0, rightAfter = 0, time = 0, timeMax = 0, again = 0, againMax = 0;
        int ciphers = 0, wrong = 0, resolves = 0;
        for (int k = 0; k < paragraphs.size(); ++k) {
            // A paragraph too short for the length goes on into the next one.
            const QString text = paragraphs[k] + u' ' + paragraphs[(k + 1) % paragraphs.size()];
            const Cipher cipher = encipher(text, cells, quint64(k) * 1000 + quint64(cells));
            solver::Options options = base;
            options.Seed = quint64(k) + 1;
            QElapsedTimer timer;
            timer.start();
            const solver::Suggestion first = solver::Suggest(cipher.Problem, *loaded.Model, &words, options);
            const double ms = timer.nsecsElapsed() / 1e6;
            time += ms;
            timeMax = std::max(timeMax, ms);
            const double share = double(cellsRight(cipher, first)) / cells;
            right += share;
            ++ciphers;

            const int fix = worstWrongSymbol(cipher, first);
            if (fix >= 0 && showWrong)
                std::fprintf(stderr, "%d cells, text %d:\n  %s\n  %s\n", cells, k,
                             qPrintable(plainOf(cipher.Problem, cipher.Truth)),
                             qPrintable(suggestedOf(cipher.Problem, first)));
            if (fix < 0) {
                rightAfter += share;
                continue;
            }
            ++wrong;
            solver::Problem fixedOne = cipher.Problem;
            for (size_t i = 0; i < cipher.Truth.size(); ++i)
                if (cipher.Problem.Symbols[i] == fix)
                    fixedOne.Fixed[size_t(fix)] = solver::LetterOfCode(cipher.Truth[i]);
            options.Previous = &first;
            timer.restart();
            const solver::Suggestion second = solver::Suggest(fixedOne, *loaded.Model, &words, options);
            const double againMs = timer.nsecsElapsed() / 1e6;
            again += againMs;
            againMax = std::max(againMax, againMs);
            ++resolves;
            rightAfter += double(cellsRight(cipher, second)) / cells;
        }
        const double meanRight = right / ciphers;
        const double meanTime = time / ciphers;
        out << "| " << cells << " | " << ciphers << " | " << QString::number(100 * meanRight, 'f', 2)
            << " % | " << wrong << " | " << QString::number(meanTime, 'f', 0) << " / "
            << QString::number(timeMax, 'f', 0) << " ms | "
            << QString::number(100 * rightAfter / ciphers, 'f', 2) << " % | "
            << (resolves ? QString::number(again / resolves, 'f', 0) + QStringLiteral(" / ")
                               + QString::number(againMax, 'f', 0) + QStringLiteral(" ms")
                         : QStringLiteral("–"))
            << " |\n";
        out.flush();
        if ((cells == 80 && meanRight < 0.93) || (cells == 150 && meanRight < 0.99) || meanTime > 1000)
            passed = false;
    }
    if (check && !passed) {
        out << "The key suggestion misses a limit (93 % at 80 cells, 99 % at 150, 1 s per solve).\n";
        return 1;
    }
    return 0;
}
