#include "solver/WordCandidates.h"

#include "solver/WordList.h"

#include "board/Puzzle.h"

#include <algorithm>
#include <bitset>

namespace solver {

namespace {

void appendNew(std::vector<QString> &into, std::vector<QString> words, size_t limit)
{
    for (QString &word : words) {
        if (into.size() >= limit)
            return;
        if (std::find(into.begin(), into.end(), word) == into.end())
            into.push_back(std::move(word));
    }
}

} // namespace

std::optional<CandidateWord> CandidateWordAt(const board::Puzzle &puzzle, int cell)
{
    if (cell < 0 || cell >= puzzle.CellCount)
        return std::nullopt;
    int first = cell;
    while (first > 0 && !puzzle.Cells[size_t(first)].GapBefore)
        --first;
    int end = cell + 1;
    while (end < puzzle.CellCount && !puzzle.Cells[size_t(end)].GapBefore)
        ++end;

    CandidateWord word;
    std::bitset<board::SymbolCount> inWord;
    bool open = false;
    for (int i = first; i < end; ++i) {
        const board::Cell &c = puzzle.Cells[size_t(i)];
        const bool symbol = c.Symbol >= 0 && c.Symbol < board::SymbolCount;
        const bool given = c.Letter != board::NoLetter;
        const bool suggested = given && symbol && puzzle.IsSuggested(c.Symbol);
        word.Pattern.push_back(c.Symbol);
        word.UserLetters.push_back(given && !suggested ? c.Letter : board::NoLetter);
        word.SuggestedLetters.push_back(suggested ? c.Letter : board::NoLetter);
        open = open || !given || suggested;
        if (symbol)
            inWord.set(size_t(c.Symbol));
    }
    if (!open)
        return std::nullopt;
    // A letter the user gave a symbol outside the word is never offered for it; a
    // suggested one may still move, so it does not count.
    for (int i = 0; i < puzzle.CellCount; ++i) {
        const board::Cell &c = puzzle.Cells[size_t(i)];
        if (c.Symbol >= 0 && c.Symbol < board::SymbolCount && !inWord[size_t(c.Symbol)]
            && c.Letter != board::NoLetter && !puzzle.IsSuggested(c.Symbol) && !word.Taken.contains(c.Letter))
            word.Taken += c.Letter;
    }
    return word;
}

std::vector<QString> RankCandidates(const CandidateWord &word, const WordList *store, const WordList *list,
                                    int limit)
{
    const size_t most = limit > 0 ? size_t(limit) : size_t(-1);
    // Each list is asked for up to `limit` words more than the result can hold, since the
    // first group's words come again in the second.
    const int asked = limit > 0 ? 2 * limit : 0;
    std::vector<QChar> both = word.UserLetters;
    bool anySuggested = false;
    for (size_t k = 0; k < both.size() && k < word.SuggestedLetters.size(); ++k) {
        if (word.SuggestedLetters[k] != board::NoLetter) {
            both[k] = word.SuggestedLetters[k];
            anySuggested = true;
        }
    }
    std::vector<QString> result;
    auto group = [&](const std::vector<QChar> &known) {
        if (store)
            appendNew(result, store->Candidates(word.Pattern, known, asked, word.Taken), most);
        if (list)
            appendNew(result, list->Candidates(word.Pattern, known, asked, word.Taken), most);
    };
    if (anySuggested)
        group(both);
    group(word.UserLetters);
    return result;
}

std::vector<QString> WordCandidatesOfSelection(const board::Puzzle &puzzle, const WordList *store,
                                               const WordList *list, int limit)
{
    const std::optional<CandidateWord> word = CandidateWordAt(puzzle, puzzle.SelectedCell);
    return word ? RankCandidates(*word, store, list, limit) : std::vector<QString>();
}

} // namespace solver
