/*
 * Keeps the state between key searches: the problem being searched, and the last applied answer
 * with the problem it was for. A search goes through Begin, then StillFits against the board as it
 * is now, then Accept. While cells, gaps and the user's letters are unchanged, hints come from the
 * stored answer alone.
 */
#include "solver/SuggestionSession.h"

#include "solver/ProblemOfCells.h"

namespace solver {

namespace {

bool sameProblem(const Problem &a, const Problem &b)
{
    return a.Symbols == b.Symbols && a.GapBefore == b.GapBefore && a.Fixed == b.Fixed;
}

} // namespace

Problem SuggestionSession::ProblemOf(const board::Puzzle &puzzle)
{
    return solver::ProblemOf(puzzle.UsersCells());
}

bool SuggestionSession::HasOpenSymbol(const Problem &problem)
{
    for (int s : problem.Symbols)
        if (board::IsSymbol(s) && problem.Fixed[size_t(s)] == board::NoLetter)
            return true;
    return false;
}

std::array<board::SymbolHint, board::SymbolCount> SuggestionSession::HintsOf(const Suggestion &suggestion)
{
    // A fixed symbol answers with the user's own letter: no hint of the board's.
    std::array<board::SymbolHint, board::SymbolCount> hints{};
    for (size_t s = 0; s < hints.size(); ++s)
        if (!suggestion.Symbols[s].Fixed)
            hints[s] = board::SymbolHint(suggestion.Symbols[s]);
    return hints;
}

std::optional<std::array<board::SymbolHint, board::SymbolCount>> SuggestionSession::HintsStillFitting(
    const Problem &problem) const
{
    if (!last || !sameProblem(problem, lastProblem))
        return std::nullopt;
    return HintsOf(*last);
}

// The pointer leads into last, so the next Accept overwrites what it points to. A change in the
// user's letters alone does not rule the earlier answer out.
const Suggestion *SuggestionSession::Begin(const Problem &problem, bool hintOnlyAnswer)
{
    hintOnly = hintOnlyAnswer;
    running = problem;
    // An earlier answer helps only a search of the same cells and gaps.
    const bool sameCells = last && lastProblem.Symbols == problem.Symbols
        && lastProblem.GapBefore == problem.GapBefore;
    return sameCells ? &*last : nullptr;
}

bool SuggestionSession::StillFits(const Problem &now) const
{
    return sameProblem(now, running);
}

std::array<board::SymbolHint, board::SymbolCount> SuggestionSession::Accept(const Suggestion &suggestion)
{
    last = suggestion;
    // The answer is paired with the problem Begin stored, not with the board of the moment, so
    // Begin must have been called for this very search.
    lastProblem = running;
    return HintsOf(suggestion);
}

} // namespace solver
