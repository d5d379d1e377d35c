/*
 * Turns one puzzle file into a line of proposed text on a stream, without a window. The file's
 * cells are read and checked first, then become a solver problem; the solver answers with one
 * entry per symbol, and walking the cells again through those entries spells the text. Refusals go
 * to the error stream and end the run with 1, while warnings go there too but let it continue. The
 * output stream gets nothing except the text line and, on request, the table of symbols.
 */
#include "app/SuggestCommand.h"

#include "files/PuzzleFile.h"
#include "files/WholeFile.h"
#include "files/WorkLetters.h"
#include "solver/LanguageData.h"
#include "solver/ProblemOfCells.h"
#include "solver/Suggester.h"

#include <QDir>

#include <memory>

namespace app {

namespace {

// An empty Error means Cells holds at least one cell, because a file that yields none is itself
// given an Error. Warning is set only beside usable cells.
struct ReadCells {
    std::vector<board::Cell> Cells;
    QString Error;
    QString Warning;   // told, and the suggestion still made
};

ReadCells readCells(const QString &file)
{
    ReadCells read;
    const std::optional<files::PuzzleKind> kind = files::PuzzleKindOf(file);
    // A file of neither kind is read as a page all the same, so that a file that
    // cannot be read is told as such before its ending is.
    const files::PuzzleKind readAs = kind.value_or(files::PuzzleKind::RoundPage);
    files::PuzzleFile puzzle = files::ReadPuzzleFileAt(file, readAs);
    if (puzzle.Read == files::FileStatus::Missing || puzzle.Read == files::FileStatus::Unreadable) {
        read.Error = QStringLiteral("A fájl nem nyitható meg: %1").arg(QDir::toNativeSeparators(file));
        return read;
    }
    // The size limit quoted is that of the kind the file was read as, so a file of neither kind is
    // measured as a round page.
    if (puzzle.Read != files::FileStatus::Ok) {
        read.Error = files::ReadRefusalText(puzzle.Read, file, files::SizeLimitOf(readAs));
        return read;
    }
    const QString shown = QDir::toNativeSeparators(file);
    // This must come before the parse result is looked at: a file of neither kind was parsed as a
    // page, so its parse error would mislead.
    if (!kind) {
        read.Error = QStringLiteral("Csak forduló oldala (.htm) vagy mentett feladvány (.kod) "
                                    "adható meg: %1").arg(shown);
        return read;
    }
    switch (puzzle.Error) {
    case files::PuzzleFileError::None:
        read.Cells = std::move(puzzle.Cells);
        if (read.Cells.empty())
            read.Error = QStringLiteral("A fájlban nincs titkosírás: %1").arg(shown);
        else if (puzzle.CutShort)
            read.Warning = QStringLiteral("Figyelem: %1 %2").arg(files::CutShortText(int(read.Cells.size())), shown);
        break;
    case files::PuzzleFileError::Empty:
        read.Error = QStringLiteral("A feladványfájl üres: %1").arg(shown);
        break;
    case files::PuzzleFileError::Malformed:
        read.Error = QStringLiteral("A feladványfájl nem olvasható be: %1").arg(shown);
        break;
    case files::PuzzleFileError::TooManyCells:
        read.Error = QStringLiteral("Az oldalon 400-nál több jel van: %1").arg(shown);
        break;
    case files::PuzzleFileError::SymbolOutOfRange:
        read.Error = QStringLiteral("Az oldalon ismeretlen jel van: %1").arg(shown);
        break;
    }
    return read;
}

} // namespace

QString DetailLines(const std::vector<board::Cell> &cells,
                    const solver::Suggestion &suggestion)
{
    QString lines;
    // Indexed by symbol and all false at first; it keeps a repeated symbol from getting a second
    // line.
    std::array<bool, board::SymbolCount> shown{};
    for (const board::Cell &cell : cells) {
        // The range test stands before the lookup so that a symbol outside the table is skipped
        // and never used as an index. Cells with symbols 4, 0, 4 give two lines, numbered 5 and 1.
        if (cell.Symbol < 0 || cell.Symbol >= board::SymbolCount || shown[size_t(cell.Symbol)])
            continue;
        shown[size_t(cell.Symbol)] = true;
        const solver::SymbolSuggestion &symbol = suggestion.Symbols[size_t(cell.Symbol)];
        lines += QString::number(cell.Symbol + 1) + u'\t' + symbol.Letter + u'\t'
                 + QString::number(symbol.Fixed ? 1.0 : symbol.Confidence, 'f', 2);
        // A fixed letter has no rivals to list, and slots holding NoLetter are left out, so lines
        // can have three, four or more fields.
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
    if (!read.Warning.isEmpty()) {
        err << read.Warning << '\n';
        err.flush();
    }

    // The result has a single letter per symbol, so a symbol that already carries two different
    // letters could not keep both; the message gives its number counted from 1.
    if (const std::optional<solver::LetterClash> clash = solver::FirstLetterClash(read.Cells)) {
        err << QStringLiteral("A feladványban a(z) %1. jel két különböző betűt kapott "
                              "(„%2” és „%3”).").arg(clash->Symbol + 1).arg(clash->First).arg(clash->Second)
            << '\n';
        err.flush();
        return 1;
    }
    const solver::Problem problem = solver::ProblemOf(read.Cells);

    // The dictionary takes a few tenths of a second to load, about as long as the search of
    // the letters; it loads beside it, and the word polish after the search waits for it.
    // Without the dictionary the suggestion only lacks its word polish.
    const std::shared_ptr<const solver::LanguageData> language = solver::LoadLanguageData(dataFolder);
    // The model is dereferenced for the search below, so its absence ends the run; a missing word
    // list does not.
    if (!language->Model) {
        err << QStringLiteral("A nyelvi adatok nem tölthetők be: %1").arg(language->ModelError) << '\n';
        err.flush();
        return 1;
    }
    // Without the word list the polish only tries single letters.
    if (!language->Words) {
        err << QStringLiteral("A szólista nem olvasható, a javaslat nélküle készül. %1")
                   .arg(language->WordsError)
            << '\n';
        err.flush();
    }

    const solver::Options options = language->WithData({});
    // The checker is passed as a callable, not a value, so that asking for it here does not hold
    // up the start of the search.
    const solver::Suggestion suggestion = solver::Suggest(
        problem, *language->Model, [&language] { return language->Checker(); }, options);
    if (!suggestion.Ok) {
        err << suggestion.Error << '\n';
        err.flush();
        return 1;
    }

    QString line;
    for (size_t i = 0; i < read.Cells.size(); ++i) {
        // A gap before the first cell is dropped so the line never starts with a blank: letters A,
        // B, C with gaps before A and C print as "AB C".
        if (i > 0 && read.Cells[i].GapBefore)
            line += u' ';
        line += suggestion.Symbols[size_t(read.Cells[i].Symbol)].Letter;
    }
    out << line << '\n';
    if (details)
        out << DetailLines(read.Cells, suggestion);
    // Flushed before the time limit warning, so that the text comes first where both streams reach
    // the same console.
    out.flush();
    if (suggestion.Work.TimeLimitReached) {
        err << QStringLiteral("Figyelem: a keresés elérte az időkorlátot, ezért a javaslat a "
                              "szokásosnál kevesebb keresésen alapul, és más gépen más lehet.")
            << '\n';
        err.flush();
    }
    return 0;
}

} // namespace app
