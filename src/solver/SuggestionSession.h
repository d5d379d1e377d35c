#pragma once

#include "board/Puzzle.h"
#include "solver/Problem.h"

#include <array>
#include <optional>

namespace solver {

// What the key suggestion remembers from one search to the next, without a window: the
// board as the solver sees it, whether it leaves anything to suggest, the search that
// runs and the last answer applied, which warms up the next search of the same cells
// and gives a hint without a new search while the board is as it was.
class SuggestionSession {
public:
    // The board as the solver sees it: a suggested letter is not the user's, so it is
    // not fixed and may change.
    static Problem ProblemOf(const board::Puzzle &puzzle);
    // Some symbol of the problem has no letter of the user's.
    static bool HasOpenSymbol(const Problem &problem);
    // What the board keeps of an answer: a letter, how sure it is and two others for
    // every symbol the user had not given a letter.
    static std::array<board::SymbolHint, board::SymbolCount> HintsOf(const Suggestion &suggestion);

    // The last answer's hints while it still fits the problem (the same cells, gaps and
    // user's letters); nothing otherwise.
    std::optional<std::array<board::SymbolHint, board::SymbolCount>> HintsStillFitting(
        const Problem &problem) const;

    // A search of problem starts; hintOnly: its answer gives one letter. The earlier
    // answer to start from, when it was for the same cells and gaps, else null.
    const Suggestion *Begin(const Problem &problem, bool hintOnly);
    bool HintOnly() const { return hintOnly; }
    // The board the running search was for is still the board now: its answer fits.
    bool StillFits(const Problem &now) const;
    // The running search's answer is applied; its hints.
    std::array<board::SymbolHint, board::SymbolCount> Accept(const Suggestion &suggestion);

private:
    Problem running;
    bool hintOnly = false;
    std::optional<Suggestion> last;
    Problem lastProblem;
};

} // namespace solver
