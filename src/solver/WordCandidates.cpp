/*
 * Ranks the words that could fill a partly solved cipher word. WordCandidatesAt collects the
 * unconfirmed letters under the word and passes them to RankCandidates, which asks the store and
 * then the list, first with those letters merged in and then with the user's alone. The order of
 * these calls is the ranking, since appendNew keeps a repeated word at its earlier place.
 */
#include "solver/WordCandidates.h"

#include "solver/WordList.h"

#include "board/Puzzle.h"

#include <algorithm>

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

std::vector<QString> RankCandidates(const board::WordPattern &word, const std::vector<QChar> &suggested,
                                    const WordList *store, const WordList *list, int limit)
{
    if (!word.Open)
        return {};
    // A limit of zero or less means no bound: the largest size_t here, 0 for the lists.
    const size_t most = limit > 0 ? size_t(limit) : size_t(-1);
    // Each list is asked for up to `limit` words more than the result can hold, since the
    // first group's words come again in the second.
    const int asked = limit > 0 ? 2 * limit : 0;
    std::vector<QChar> both = word.Known;
    bool anySuggested = false;
    // The user's letter wins over a suggested one, and suggested may be shorter than the word.
    for (size_t k = 0; k < both.size() && k < suggested.size(); ++k) {
        if (suggested[k] != board::NoLetter && both[k] == board::NoLetter) {
            both[k] = suggested[k];
            anySuggested = true;
        }
    }
    std::vector<QString> result;
    auto group = [&](const std::vector<QChar> &known) {
        if (store)
            appendNew(result, store->Candidates(word.Symbols, known, asked, word.Taken), most);
        if (list)
            appendNew(result, list->Candidates(word.Symbols, known, asked, word.Taken), most);
    };
    // Without a suggested letter this pass would only repeat the next one.
    if (anySuggested)
        group(both);
    // With limit 5 each list gives up to 10 words, so 5 repeats still leave room for 5 new ones.
    group(word.Known);
    return result;
}

std::vector<QString> WordCandidatesAt(const board::Puzzle &puzzle, int cell, const WordList *store,
                                      const WordList *list, int limit)
{
    if (!puzzle.OnBoard(cell))
        return {};
    const board::WordSpan span = board::WordAround(puzzle, cell);
    std::vector<QChar> suggested;
    for (int i = span.First; i < span.End; ++i) {
        const board::Cell &c = puzzle.CellAt(i);
        suggested.push_back(c.Letter != board::NoLetter && puzzle.IsSuggested(c.Symbol) ? c.Letter
                                                                                         : board::NoLetter);
    }
    return RankCandidates(board::PatternOfWord(puzzle, cell), suggested, store, list, limit);
}

} // namespace solver
