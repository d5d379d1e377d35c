/*
 * Runs numbered annealing restarts on several threads and gathers their results in number order.
 * Each worker draws the next number, runs that restart from its own seed and files the result
 * under the mutex; the worker that fills the gap at prefix_ then counts results in order and looks
 * for agreement. Run joins the workers before it reads the shared state, and reports only the
 * results counted.
 */
#include "solver/search/RestartPool.h"

#include "solver/UsableCores.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

namespace solver {

namespace {

class RestartPool {
public:
    RestartPool(const CipherText &text, const SearchModel &model, const Options &options,
                const SearchParameters &parameters, int restarts, int steps, const Deadline &deadline,
                const Key *start)
        : text_(text), model_(model), options_(options), parameters_(parameters),
          restarts_(std::max(1, restarts)), deadline_(deadline), start_(start)
    {
        anneal_ = parameters.Anneal;
        anneal_.Steps = steps;
    }

    RestartRun Run()
    {
        int threads = options_.Threads > 0 ? options_.Threads : UsableCores();
        threads = std::min(threads, restarts_);
        std::vector<std::thread> workers;
        // The calling thread works too, so one fewer is started.
        for (int t = 1; t < threads; ++t)
            workers.emplace_back([this] { work(); });
        work();
        for (std::thread &worker : workers)
            worker.join();
        RestartRun run;
        // No lock is needed once the workers are joined. Results past prefix_ are left out, since
        // which of them finished depends on timing.
        for (int r = 0; r < prefix_; ++r)
            run.Finished.push_back(finished_[r]);
        run.AnnealSteps = (long long)prefix_ * anneal_.Steps;
        // Cut short by the clock: neither all restarts nor their agreement ended the run.
        run.TimeLimitReached = timedOut_.load() && prefix_ < restarts_ && !agreed_;
        return run;
    }

private:
    // Also polled from inside a running restart, through its stop function.
    bool pastDeadline(int restart)
    {
        // The first restart always finishes, so that a starved machine still has an answer.
        if (restart == 0 || !deadline_.Passed())
            return false;
        timedOut_.store(true);
        return true;
    }

    void work()
    {
        for (;;) {
            if (IsCancelled(options_) || stop_.load())
                return;
            const int restart = next_.fetch_add(1);
            if (restart >= restarts_ || pastDeadline(restart))
                return;
            const std::function<bool()> stop = [this, restart] {
                return IsCancelled(options_) || stop_.load() || pastDeadline(restart);
            };
            RestartResult result = RunRestart(text_, model_.FourGramOf(),
                                              RestartSeed(options_.Seed, restart), anneal_, stop, start_);
            // A restart cut short leaves a hole at its number, and prefix_ cannot move past it.
            if (!result.Done)
                return;
            std::lock_guard<std::mutex> lock(mutex_);
            finished_[restart] = result;
            // With 0 and 2 finished, prefix_ waits at 1; when 1 arrives, the loop counts 1 and
            // then 2. Testing stop_ here freezes prefix_ once enough agree, so restarts that
            // finish later do not change the outcome.
            while (finished_.count(prefix_) && !stop_.load()) {
                const RestartResult &next = finished_[prefix_];
                ++prefix_;
                // The first result is taken whatever its score. A gain beyond rounding starts the
                // count anew; a different key that is no better leaves it alone. With three
                // needed, keys A, B (worse), A, A count 1, 1, 2, 3 and stop.
                if (prefix_ == 1 || next.Score > bestScore_ + 1e-6) {
                    bestScore_ = next.Score;
                    bestKey_ = next.Letters;
                    agreeing_ = 1;
                } else if (next.Letters == bestKey_) {
                    ++agreeing_;
                }
                const int enough = text_.Gapless ? parameters_.GaplessAgreeingRestarts : parameters_.AgreeingRestarts;
                if (agreeing_ >= enough) {
                    agreed_ = true;
                    stop_.store(true);
                }
            }
        }
    }

    const CipherText &text_;
    const SearchModel &model_;
    const Options &options_;
    const SearchParameters &parameters_;
    const int restarts_;
    const Deadline &deadline_;
    const Key *start_;
    AnnealParameters anneal_;
    std::atomic<int> next_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> timedOut_{false};
    std::mutex mutex_;
    std::map<int, RestartResult> finished_;
    int prefix_ = 0;
    double bestScore_ = 0;
    Key bestKey_{};
    int agreeing_ = 0;
    bool agreed_ = false;
};

} // namespace

RestartRun RunRestarts(const CipherText &text, const SearchModel &model, const Options &options,
                       const SearchParameters &parameters, int restarts, int steps,
                       const Deadline &deadline, const Key *start)
{
    return RestartPool(text, model, options, parameters, restarts, steps, deadline, start).Run();
}

} // namespace solver
