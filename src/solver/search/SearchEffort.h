#pragma once

#include "solver/search/CipherText.h"

#include <chrono>

namespace solver {

// How much search a cipher gets: a function of its cells and symbols alone, never of the
// clock, so that every machine gives the same answer and threads only make it sooner.
struct SearchEffort {
    int Restarts = 0;       // at most this many annealing restarts (fewer when they agree)
    int AnnealSteps = 0;    // steps of each restart
};

SearchEffort EffortFor(const CipherText &text);

// The wall-clock safety net of one search. It stops what would otherwise run on a machine
// starved of time; once it has been passed the search says so.
class Deadline {
public:
    using Clock = std::chrono::steady_clock;
    explicit Deadline(int limitMs) : end_(Clock::now() + std::chrono::milliseconds(limitMs)) {}
    bool Passed() const { return Clock::now() >= end_; }

private:
    Clock::time_point end_;
};

} // namespace solver
