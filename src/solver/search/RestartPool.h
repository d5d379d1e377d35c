#pragma once

#include "solver/search/KeySearch.h"
#include "solver/search/SearchEffort.h"

#include <vector>

namespace solver {

inline bool IsCancelled(const Options &options)
{
    return options.Cancel && options.Cancel->load(std::memory_order_relaxed);
}

struct RestartRun {
    // Those of the longest unbroken run from restart 0, in restart order.
    std::vector<RestartResult> Finished;
    long long AnnealSteps = 0;    // the steps of those restarts
    bool TimeLimitReached = false;
};

// Runs up to restarts restarts of the given steps on the options' threads (or every core
// the process may use) until their count or their agreement ends them; the deadline stops
// them early, restart 0 excepted, so that there is always an answer. The answer depends on
// which restarts finished, never on the order they finished in, so with the deadline unpassed
// it is the same on any number of threads. With start given every restart begins from that
// key (each with a random walk of its own) instead of a random one.
RestartRun RunRestarts(const CipherText &text, const SearchModel &model, const Options &options,
                       const SearchParameters &parameters, int restarts, int steps,
                       const Deadline &deadline, const Key *start = nullptr);

} // namespace solver
