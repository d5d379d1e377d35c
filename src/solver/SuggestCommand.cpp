/*
 * Runs one suggestion from the command line: a puzzle file becomes cells, the cells become a
 * Problem, and the answer becomes lines of text. Each step that fails ends the run with a message
 * and exit code 1 before the next one starts. The language model is required, while a missing
 * dictionary or word list only weakens the answer. The text and its details go to out and every
 * message goes to err, so the output can be piped without warnings mixed into it.
 */
#include "solver/SuggestCommand.h"

#include "files/RoundPage.h"
#include "files/WholeFile.h"
#include "files/WorkFile.h"
#include "solver/LanguageModel.h"
#include "solver/Suggester.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"

#include <QDir>
#include <QFileInfo>

namespace solver {

namespace {

// A filled Error means the file was refused; RunSuggestCommand tests it first and uses Cells only
// when it is empty.
struct ReadCells {
    std::vector<board::Cell> Cells;
    QString Error;
};

// The suffix picks the parser after lower-casing, so "ROUND.HTM" is read as a page. The file is
// read before an unknown suffix is refused: a missing "x.txt" is reported as not opening, an
// existing one as the wrong kind.
ReadCells readCells(const QString &file)
{
    ReadCells read;
    const QString suffix = QFileInfo(file).suffix().toLower();
    // Both kinds are small; the larger limit of the two serves for a file of neither.
    const qint64 limit = suffix == QLatin1String("kod") ? files::WorkFileSizeLimit
                                                        : files::PageSizeLimit;
    QByteArray bytes;
    const files::FileStatus status = files::ReadWholeFile(file, limit, bytes);
    if (status == files::FileStatus::Missing || status == files::FileStatus::Unreadable) {
        read.Error = QStringLiteral("A fájl nem nyitható meg: %1").arg(QDir::toNativeSeparators(file));
        return read;
    }
    if (status != files::FileStatus::Ok) {
        read.Error = files::ReadRefusalText(status, file, limit);
        return read;
    }
    const QString shown = QDir::toNativeSeparators(file);
    if (suffix == QLatin1String("kod")) {
        files::WorkFileResult work = files::ParseWorkFile(bytes);
        if (work.Error == files::WorkFileError::Empty)
            read.Error = QStringLiteral("A feladványfájl üres: %1").arg(shown);
        else if (work.Error == files::WorkFileError::Malformed)
            read.Error = QStringLiteral("A feladványfájl nem olvasható be: %1").arg(shown);
        else
            read.Cells = std::move(work.Cells);
    } else if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
        files::RoundPageResult page = files::ReadRoundPage(bytes);
        if (page.Error == files::RoundPageError::TooManyCells)
            read.Error = QStringLiteral("Az oldalon 400-nál több jel van: %1").arg(shown);
        else if (page.Error == files::RoundPageError::SymbolOutOfRange)
            read.Error = QStringLiteral("Az oldalon ismeretlen jel van: %1").arg(shown);
        else
            read.Cells = std::move(page.Page.Cells);
    } else {
        read.Error = QStringLiteral("Csak forduló oldala (.htm) vagy mentett feladvány (.kod) "
                                    "adható meg: %1").arg(shown);
        return read;
    }
    // A file that parses but holds no cell is refused here, so an empty Error promises at least
    // one cell. Testing Error first keeps a parser's own message from being replaced.
    if (read.Error.isEmpty() && read.Cells.empty())
        read.Error = QStringLiteral("A fájlban nincs titkosírás: %1").arg(shown);
    return read;
}

} // namespace

// Writes one tab-separated line for each symbol, in the order the symbols first appear on the
// board, numbered from 1. Symbol 4 with the fixed letter e gives "5", "e" and "1.00"; were it not
// fixed, its confidence would stand in the last place, followed by its other letters.
QString DetailLines(const std::vector<board::Cell> &cells, const Suggestion &suggestion)
{
    QString lines;
    std::array<bool, board::SymbolCount> shown{};
    for (const board::Cell &cell : cells) {
        // The range tests must come before the lookup in shown, since the symbol is its index.
        if (cell.Symbol < 0 || cell.Symbol >= board::SymbolCount || shown[size_t(cell.Symbol)])
            continue;
        shown[size_t(cell.Symbol)] = true;
        const SymbolSuggestion &symbol = suggestion.Symbols[size_t(cell.Symbol)];
        lines += QString::number(cell.Symbol + 1) + u'\t' + symbol.Letter + u'\t'
                 + QString::number(symbol.Fixed ? 1.0 : symbol.Confidence, 'f', 2);
        if (!symbol.Fixed)
            for (QChar alternative : symbol.Alternatives)
                if (alternative != board::NoLetter)
                    lines += u'\t' + QString(alternative);
        lines += u'\n';
    }
    return lines;
}

int RunSuggestCommand(const QString &file, const QString &dataFolder, QTextStream &out,
                      QTextStream &err, bool details)
{
    const ReadCells read = readCells(file);
    if (!read.Error.isEmpty()) {
        err << read.Error << '\n';
        err.flush();
        return 1;
    }

    Problem problem;
    for (const board::Cell &cell : read.Cells) {
        problem.Symbols.push_back(cell.Symbol);
        problem.GapBefore.push_back(cell.GapBefore);
        if (cell.Letter == board::NoLetter)
            continue;
        // The first letter met for a symbol becomes its fixed letter, and later cells must repeat
        // it. If symbol 3 has a in one cell and e in another, the run ends with a message about
        // symbol 4, counted from 1, because one key cannot hold both.
        QChar &fixed = problem.Fixed[size_t(cell.Symbol)];
        if (fixed != board::NoLetter && fixed != cell.Letter) {
            err << QStringLiteral("A feladványban a(z) %1. jel két különböző betűt kapott "
                                  "(„%2” és „%3”).").arg(cell.Symbol + 1).arg(fixed).arg(cell.Letter)
                << '\n';
            err.flush();
            return 1;
        }
        fixed = cell.Letter;
    }

    const LoadResult loaded = LoadLanguageModelFile(QDir(dataFolder).filePath(LanguageModelFileName()));
    if (!loaded.Model) {
        err << QStringLiteral("A nyelvi adatok nem tölthetők be: %1").arg(loaded.Error) << '\n';
        err.flush();
        return 1;
    }
    // Without the dictionary the suggestion only lacks its word polish.
    const WordChecker words(WordChecker::DefaultAffixPath(dataFolder),
                            WordChecker::DefaultDictionaryPath(dataFolder));

    // Without the word list the polish only tries single letters.
    const WordListLoadResult vocabulary = LoadWordListFile(QDir(dataFolder).filePath(WordListFileName()));
    // Unlike a missing model this is only a warning: the run goes on and Vocabulary stays as
    // Options sets it.
    if (!vocabulary.List) {
        err << QStringLiteral("A szólista nem olvasható, a javaslat nélküle készül. %1")
                   .arg(vocabulary.Error)
            << '\n';
        err.flush();
    }

    Options options;
    // Options holds a bare pointer into vocabulary, which must therefore outlive the call of
    // Suggest.
    if (vocabulary.List)
        options.Vocabulary = &*vocabulary.List;
    const Suggestion suggestion = Suggest(problem, *loaded.Model, &words, options);
    if (!suggestion.Ok) {
        err << suggestion.Error << '\n';
        err.flush();
        return 1;
    }

    QString line;
    for (size_t i = 0; i < read.Cells.size(); ++i) {
        // A gap before the first cell prints nothing, so the line never starts with a blank.
        if (i > 0 && read.Cells[i].GapBefore)
            line += u' ';
        line += suggestion.Symbols[size_t(read.Cells[i].Symbol)].Letter;
    }
    out << line << '\n';
    if (details)
        out << DetailLines(read.Cells, suggestion);
    out.flush();
    // Reaching the time limit still counts as success: the text is already flushed to out, and the
    // warning only says that another machine may answer differently.
    if (suggestion.Work.TimeLimitReached) {
        err << QStringLiteral("Figyelem: a keresés elérte az időkorlátot, ezért a javaslat a "
                              "szokásosnál kevesebb keresésen alapul, és más gépen más lehet.")
            << '\n';
        err.flush();
    }
    return 0;
}

} // namespace solver
