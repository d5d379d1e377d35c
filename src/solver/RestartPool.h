#pragma once

#include "solver/KeySearch.h"

#include <vector>

namespace solver {

inline bool IsCancelled(const Options &options)
{
    return options.Cancel && options.Cancel->load(std::memory_order_relaxed);
}

// Runs the restarts on the options' threads until the budget, the restart count or the
// restarts' agreement ends them, and returns those of the longest unbroken run from
// restart 0, in restart order: the answer depends on which restarts finished, never on
// the order they finished in.
std::vector<RestartResult> RunRestarts(const CipherText &text, const SearchModel &model,
                                       const Options &options, const SearchParameters &parameters);

} // namespace solver
