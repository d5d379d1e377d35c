/*
 * Spreads the restarts of the key search over threads and picks the ones that count. Workers draw
 * restart numbers from a shared counter, run them without holding the lock, then store their
 * results under it. Results are ranked strictly in number order, and enough agreement on the best
 * key raises a flag that stops the other workers. The caller gets an empty list when restart 0 did
 * not finish.
 */
#include "solver/RestartPool.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace solver {

namespace {

using Clock = std::chrono::steady_clock;

// The restarts leave a quarter of the budget to what follows them (the 5-gram ranking,
// the confidences and the word polish take some tens of milliseconds on a short text, whose
// restarts rarely agree early), so that the whole suggestion stays within the budget.
int restartBudgetMs(int budgetMs)
{
    // 4000 ms leaves 3000 for the restarts; a negative budget counts as 0.
    return std::max(budgetMs - budgetMs / 4, 0);
}

class RestartPool {
public:
    RestartPool(const CipherText &text, const SearchModel &model, const Options &options,
                const SearchParameters &parameters)
        : text_(text), model_(model), options_(options), parameters_(parameters),
          deadline_(Clock::now() + std::chrono::milliseconds(restartBudgetMs(options.TimeBudgetMs)))
    {
    }

    // The finished restarts of the longest unbroken run from restart 0.
    std::vector<RestartResult> Run()
    {
        // hardware_concurrency may answer 0 when it cannot tell, hence the floor of one.
        int threads = options_.Threads > 0 ? options_.Threads
                                           : int(std::max(1u, std::thread::hardware_concurrency()));
        if (options_.MaxRestarts > 0)
            threads = std::min(threads, options_.MaxRestarts);
        std::vector<std::thread> workers;
        // Counts from 1 because the calling thread works too.
        for (int t = 1; t < threads; ++t)
            workers.emplace_back([this] { work(); });
        work();
        for (std::thread &worker : workers)
            worker.join();
        // The workers have joined, so this reads without the lock; results stored beyond prefix_
        // are left out.
        std::vector<RestartResult> results;
        for (int r = 0; r < prefix_; ++r)
            results.push_back(finished_[r]);
        return results;
    }

private:
    bool pastDeadline() const { return Clock::now() >= deadline_; }

    void work()
    {
        for (;;) {
            if (IsCancelled(options_) || stop_.load())
                return;
            const int restart = next_.fetch_add(1);
            if (options_.MaxRestarts > 0 && restart >= options_.MaxRestarts)
                return;
            // The first restart always finishes, so a short budget still has an answer.
            if (restart > 0 && pastDeadline())
                return;
            // Handed into the restart so that it can break off midway; restart 0 ignores the
            // deadline but not a cancel.
            const std::function<bool()> stop = [this, restart] {
                return IsCancelled(options_) || stop_.load() || (restart > 0 && pastDeadline());
            };
            RestartResult result = RunRestart(text_, FourGram{model_.Four},
                                              RestartSeed(options_.Seed, restart),
                                              parameters_.Anneal, stop);
            // An abandoned restart leaves a gap at its number, which prefix_ cannot pass.
            if (!result.Done)
                return;
            std::lock_guard<std::mutex> lock(mutex_);
            finished_[restart] = result;
            // If restarts 1 and 2 finish before 0, they wait in the map, and the worker that
            // stores 0 ranks all three. Once agreement is reached the prefix stands still, so late
            // finishers cannot change the answer.
            while (finished_.count(prefix_) && !stop_.load()) {
                const RestartResult &next = finished_[prefix_];
                ++prefix_;
                // A better score starts the count anew and a worse key leaves it alone: keys A, B,
                // B, A, B with B the better give 1, 1, 2, 2, 3.
                if (prefix_ == 1 || next.Score > bestScore_ + 1e-6) {
                    bestScore_ = next.Score;
                    bestKey_ = next.Letters;
                    agreeing_ = 1;
                } else if (next.Letters == bestKey_) {
                    ++agreeing_;
                }
                if (agreeing_ >= parameters_.AgreeingRestarts)
                    stop_.store(true);
            }
        }
    }

    const CipherText &text_;
    const SearchModel &model_;
    const Options &options_;
    const SearchParameters &parameters_;
    const Clock::time_point deadline_;
    std::atomic<int> next_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::map<int, RestartResult> finished_;
    int prefix_ = 0;
    double bestScore_ = 0;
    Key bestKey_{};
    int agreeing_ = 0;
};

} // namespace

std::vector<RestartResult> RunRestarts(const CipherText &text, const SearchModel &model,
                                       const Options &options, const SearchParameters &parameters)
{
    return RestartPool(text, model, options, parameters).Run();
}

} // namespace solver
