#include "solver/KeySearch.h"

#include <QHash>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace solver {

namespace {

using Clock = std::chrono::steady_clock;

// A score drop of d bits against an alternative weighs 2^(-d / scale) against the chosen
// letter; the scale puts a single alternative 10 bits behind at UncertainConfidence.
const double confidenceScale = 10.0 / std::log2(UncertainConfidence / (1 - UncertainConfidence));

QString cancelledMessage() { return QStringLiteral("A javaslat keresése megszakadt."); }

bool cancelled(const Options &options)
{
    return options.Cancel && options.Cancel->load(std::memory_order_relaxed);
}

// The restarts, run on several threads and combined in restart order: the answer depends
// on which restarts finished, never on the order they finished in.
class RestartPool {
public:
    RestartPool(const CipherText &text, const SearchModel &model, const Options &options,
                const SearchParameters &parameters)
        : text_(text), model_(model), options_(options), parameters_(parameters),
          deadline_(Clock::now() + std::chrono::milliseconds(std::max(options.TimeBudgetMs, 0)))
    {
    }

    // The finished restarts of the longest unbroken run from restart 0.
    std::vector<RestartResult> Run()
    {
        int threads = options_.Threads > 0 ? options_.Threads
                                           : int(std::max(1u, std::thread::hardware_concurrency()));
        if (options_.MaxRestarts > 0)
            threads = std::min(threads, options_.MaxRestarts);
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back([this] { work(); });
        work();
        for (std::thread &worker : workers)
            worker.join();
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
            if (cancelled(options_) || stop_.load())
                return;
            const int restart = next_.fetch_add(1);
            if (options_.MaxRestarts > 0 && restart >= options_.MaxRestarts)
                return;
            // The first restart always finishes, so a short budget still has an answer.
            if (restart > 0 && pastDeadline())
                return;
            const std::function<bool()> stop = [this, restart] {
                return cancelled(options_) || stop_.load() || (restart > 0 && pastDeadline());
            };
            RestartResult result = RunRestart(text_, FourGram{model_.Four},
                                              RestartSeed(options_.Seed, restart),
                                              parameters_.Anneal, stop);
            if (!result.Done)
                return;
            std::lock_guard<std::mutex> lock(mutex_);
            finished_[restart] = result;
            while (finished_.count(prefix_) && !stop_.load()) {
                const RestartResult &next = finished_[prefix_];
                ++prefix_;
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

// The previous suggestion's letters where they still fit: fixed symbols take their fixed
// letters, a free symbol keeps its old letter unless that is now fixed or already given,
// and symbols left without one take the free letters that remain, in order.
Key repairedKey(const CipherText &text, const Suggestion &previous, bool *unchanged)
{
    Key key;
    key.fill(-1);
    std::array<bool, LetterCount> used{};
    for (int s : text.Occurring)
        if (text.FixedLetter[size_t(s)] >= 0) {
            key[size_t(s)] = std::int8_t(text.FixedLetter[size_t(s)]);
            used[size_t(text.FixedLetter[size_t(s)])] = true;
        }
    *unchanged = true;
    for (int s : text.Occurring) {
        const int old = SymbolOfLetter(previous.Symbols[size_t(s)].Letter);
        if (text.FixedLetter[size_t(s)] >= 0) {
            if (old != text.FixedLetter[size_t(s)])
                *unchanged = false;
            continue;
        }
        if (old >= 0 && !used[size_t(old)]) {
            key[size_t(s)] = std::int8_t(old);
            used[size_t(old)] = true;
        } else {
            *unchanged = false;
        }
    }
    size_t nextFree = 0;
    for (int s : text.Movable) {
        if (key[size_t(s)] >= 0)
            continue;
        while (used[size_t(text.FreeLetters[nextFree])])
            ++nextFree;
        key[size_t(s)] = std::int8_t(text.FreeLetters[nextFree]);
        used[size_t(text.FreeLetters[nextFree])] = true;
    }
    return key;
}

struct Ranked {
    double Drop = 0;
    int Letter = -1;
};

// For a free symbol: every other free letter with the score it costs, best first.
std::vector<Ranked> alternativesOf(const CipherText &text, ScoredText<FiveGram> &scored, int symbol)
{
    std::vector<Ranked> ranked;
    for (int letter : text.FreeLetters) {
        if (letter == scored.LetterOf(symbol))
            continue;
        ranked.push_back({-scored.Try(symbol, letter), letter});
        scored.Reject();
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked &a, const Ranked &b) { return a.Drop < b.Drop; });
    return ranked;
}

struct Confidence {
    double Own = 1;
    std::vector<int> Likeliest;   // the letters that cost least, best first
    std::array<Ranked, 2> Best{};
    std::array<double, 2> Share{0, 0};
};

Confidence confidenceOf(const std::vector<Ranked> &ranked)
{
    Confidence c;
    double sum = 1;
    for (const Ranked &r : ranked)
        sum += std::exp2(-std::max(r.Drop, -60.0) / confidenceScale);
    c.Own = 1 / sum;
    for (size_t k = 0; k < ranked.size() && k < 8; ++k)
        c.Likeliest.push_back(ranked[k].Letter);
    for (size_t k = 0; k < 2 && k < ranked.size(); ++k) {
        c.Best[k] = ranked[k];
        c.Share[k] = std::exp2(-std::max(ranked[k].Drop, -60.0) / confidenceScale) / sum;
    }
    return c;
}

// The word polish: the words of the text, which symbols they hold, and whether the
// checker knows them under the current key.
class WordPolish {
public:
    WordPolish(const CipherText &text, const WordJudge &judge) : text_(text), judge_(judge)
    {
        const int size = int(text.Sequence.size());
        int start = -1;
        for (int p = text.FirstScored() - 1; p < size; ++p) {
            if (text.Sequence[size_t(p)] == GapSymbol) {
                if (start >= 0)
                    words_.push_back({start, p});
                start = p + 1;
            }
        }
        for (size_t w = 0; w < words_.size(); ++w)
            for (int p = words_[w].first; p < words_[w].second; ++p) {
                auto &list = wordsOfSymbol_[text.Sequence[size_t(p)]];
                if (list.empty() || list.back() != int(w))
                    list.push_back(int(w));
            }
    }

    // How many of the words holding either symbol are words under the plaintext.
    int ValidWords(const std::vector<std::uint8_t> &plain, int a, int b)
    {
        stamp_++;
        int valid = 0;
        for (int symbol : {a, b}) {
            if (symbol < 0)
                continue;
            for (int w : wordsOfSymbol_[size_t(symbol)]) {
                if (seen_[size_t(w)] == stamp_)
                    continue;
                seen_[size_t(w)] = stamp_;
                valid += isWord(plain, w) ? 1 : 0;
            }
        }
        return valid;
    }

    void Prepare() { seen_.assign(words_.size(), 0); }

    int AllValidWords(const std::vector<std::uint8_t> &plain)
    {
        int valid = 0;
        for (size_t w = 0; w < words_.size(); ++w)
            valid += isWord(plain, int(w)) ? 1 : 0;
        return valid;
    }
    int WordCount() const { return int(words_.size()); }
    bool IsValid(const std::vector<std::uint8_t> &plain, int w) { return isWord(plain, w); }
    // The cipher symbols of a word, in order.
    std::vector<int> Pattern(int w) const
    {
        std::vector<int> pattern;
        for (int p = words_[size_t(w)].first; p < words_[size_t(w)].second; ++p)
            pattern.push_back(text_.Sequence[size_t(p)]);
        return pattern;
    }

private:
    bool isWord(const std::vector<std::uint8_t> &plain, int w)
    {
        QString word;
        for (int p = words_[size_t(w)].first; p < words_[size_t(w)].second; ++p)
            word += LetterOfSymbol(plain[size_t(p)]);
        auto found = cache_.constFind(word);
        if (found != cache_.constEnd())
            return *found;
        const bool valid = judge_(word);
        cache_.insert(word, valid);
        return valid;
    }

    const CipherText &text_;
    const WordJudge &judge_;
    std::vector<std::pair<int, int>> words_;   // [first, end) positions in the sequence
    std::array<std::vector<int>, LetterCount> wordsOfSymbol_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
    QHash<QString, bool> cache_;
};

// One round of word candidates: every word the checker does not know is replaced in turn
// by the likeliest words of the list that fit it (the fixed and confident letters kept),
// and the change that gains most (valid words weighed against score) is made. False when
// nothing gains.
bool candidateRound(const CipherText &text, ScoredText<FiveGram> &five, WordPolish &polish,
                    const WordCandidates &wordCandidates,
                    const std::array<Confidence, LetterCount> &confidence,
                    const SearchParameters &parameters, double floor)
{
    const auto certain = [&](int s) {
        return text.FixedLetter[size_t(s)] >= 0 || confidence[size_t(s)].Own >= parameters.PolishBelowConfidence;
    };
    const Key start = five.Letters();
    const double startValue = five.Total() + parameters.PolishBitsPerWord * polish.AllValidWords(five.Plain());
    double bestValue = startValue + 1e-6;
    std::optional<Key> bestKey;
    for (int w = 0; w < polish.WordCount(); ++w) {
        if (polish.IsValid(five.Plain(), w))
            continue;
        const std::vector<int> pattern = polish.Pattern(w);
        std::vector<QChar> known;
        bool open = false;
        for (int s : pattern) {
            known.push_back(certain(s) ? LetterOfSymbol(five.LetterOf(s)) : board::NoLetter);
            open = open || !certain(s);
        }
        if (!open)
            continue;
        QString taken;
        for (int s : text.Occurring)
            if (certain(s) && std::find(pattern.begin(), pattern.end(), s) == pattern.end())
                taken += LetterOfSymbol(five.LetterOf(s));
        for (const QString &word : wordCandidates(pattern, known, parameters.WordCandidatesTried, taken)) {
            if (word.size() != qsizetype(pattern.size()))
                continue;
            for (size_t k = 0; k < pattern.size(); ++k) {
                const int letter = SymbolOfLetter(word[qsizetype(k)]);
                if (letter < 0 || certain(pattern[k]) || five.LetterOf(pattern[k]) == letter)
                    continue;
                // A fixed symbol never gives its letter away.
                const int holder = five.SymbolOf(letter);
                if (holder >= 0 && text.FixedLetter[size_t(holder)] >= 0)
                    continue;
                five.Try(pattern[k], letter);
                five.Accept();
            }
            const double value = five.Total() + parameters.PolishBitsPerWord * polish.AllValidWords(five.Plain());
            if (value > bestValue && five.Total() >= floor - 1e-6) {
                bestValue = value;
                bestKey = five.Letters();
            }
            five.SetKey(start);
        }
    }
    if (bestKey)
        five.SetKey(*bestKey);
    return bool(bestKey);
}

} // namespace

Suggestion SearchKey(const Problem &problem, const SearchModel &model, const WordJudge &judge,
                     const WordCandidates &wordCandidates, const Options &options,
                     const SearchParameters &parameters)
{
    Suggestion suggestion;
    CipherTextResult laid = MakeCipherText(problem);
    if (!laid.Error.isEmpty()) {
        suggestion.Error = laid.Error;
        return suggestion;
    }
    const CipherText &text = laid.Text;
    ScoredText<FiveGram> five(text, FiveGram{&model.Five});

    // The candidates: the previous key where it still fits, and the restarts' best.
    std::vector<Key> candidates;
    bool previousFits = false;
    if (options.Previous && options.Previous->Ok) {
        candidates.push_back(repairedKey(text, *options.Previous, &previousFits));
        ScoredText<FourGram> four(text, FourGram{model.Four});
        four.SetKey(candidates.back());
        GreedyFinish(text, four);
        candidates.push_back(four.Letters());
    }
    if (text.Movable.empty()) {
        Random unused(0);
        candidates.push_back(RandomKey(text, unused));
    } else {
        std::vector<RestartResult> restarts = RestartPool(text, model, options, parameters).Run();
        if (cancelled(options)) {
            suggestion.Error = cancelledMessage();
            return suggestion;
        }
        std::stable_sort(restarts.begin(), restarts.end(),
                         [](const RestartResult &a, const RestartResult &b) { return a.Score > b.Score; });
        int taken = 0;
        std::vector<Key> distinct;
        for (const RestartResult &r : restarts) {
            if (taken >= parameters.RerankedKeys)
                break;
            if (std::find(distinct.begin(), distinct.end(), r.Letters) != distinct.end())
                continue;
            distinct.push_back(r.Letters);
            ++taken;
        }
        candidates.insert(candidates.end(), distinct.begin(), distinct.end());
    }

    // The 5-gram model ranks the candidates and the best gets a greedy finish under it.
    // (Counting valid words into the ranking was measured to pick worse keys.)
    std::optional<WordPolish> polish;
    if (judge && !text.Movable.empty()) {
        polish.emplace(text, judge);
        polish->Prepare();
    }
    double floor = -INFINITY;
    Key best{};
    double bestValue = -INFINITY;
    for (size_t k = 0; k < candidates.size(); ++k) {
        five.SetKey(candidates[k]);
        if (k == 0 && previousFits)
            floor = five.Total();
        if (five.Total() < floor)
            continue;
        const double value = five.Total();
        if (value > bestValue) {
            bestValue = value;
            best = candidates[k];
        }
    }
    five.SetKey(best);
    GreedyFinish(text, five);

    std::array<Confidence, LetterCount> confidence{};
    const auto rate = [&] {
        for (int s : text.Movable)
            confidence[size_t(s)] = confidenceOf(alternativesOf(text, five, s));
    };
    rate();

    if (polish) {
        // Each round makes the one move of an uncertain symbol that gains the most: a valid
        // word is worth PolishBitsPerWord bits of score.
        bool moved = false;
        for (int round = 0; round < 8; ++round) {
            double bestGain = 1e-6;
            int bestSymbol = -1, bestLetter = -1;
            for (int s : text.Movable) {
                if (confidence[size_t(s)].Own >= parameters.PolishBelowConfidence)
                    continue;
                // The letters the last rating found likeliest: the polish moves are few,
                // so the rating is not redone between them.
                for (int letter : confidence[size_t(s)].Likeliest) {
                    if (letter == five.LetterOf(s))
                        continue;
                    const int other = five.SymbolOf(letter);
                    const int before = polish->ValidWords(five.Plain(), s, other);
                    const double delta = five.Try(s, letter);
                    const int after = polish->ValidWords(five.Plain(), s, other);
                    five.Reject();
                    if (after <= before || five.Total() + delta < floor - 1e-6)
                        continue;
                    const double gain = parameters.PolishBitsPerWord * (after - before) + delta;
                    if (gain > bestGain) {
                        bestGain = gain;
                        bestSymbol = s;
                        bestLetter = letter;
                    }
                }
            }
            if (bestSymbol < 0)
                break;
            five.Try(bestSymbol, bestLetter);
            five.Accept();
            moved = true;
        }
        if (moved)
            rate();
        moved = false;
        if (wordCandidates) {
            for (int round = 0; round < 4; ++round)
                if (candidateRound(text, five, *polish, wordCandidates, confidence, parameters, floor))
                    moved = true;
                else
                    break;
        }
        if (moved)
            rate();
    }

    if (cancelled(options)) {
        suggestion.Error = cancelledMessage();
        return suggestion;
    }
    for (int s : text.Occurring) {
        SymbolSuggestion &out = suggestion.Symbols[size_t(s)];
        out.Letter = LetterOfSymbol(five.LetterOf(s));
        if (text.FixedLetter[size_t(s)] >= 0) {
            out.Fixed = true;
            out.Confidence = 1;
            continue;
        }
        const Confidence &c = confidence[size_t(s)];
        out.Confidence = c.Own;
        for (size_t k = 0; k < 2; ++k) {
            out.Alternatives[k] = c.Best[k].Letter >= 0 ? LetterOfSymbol(c.Best[k].Letter) : board::NoLetter;
            out.AlternativeConfidence[k] = c.Share[k];
        }
    }
    suggestion.Score = five.Total();
    suggestion.Ok = true;
    return suggestion;
}

} // namespace solver
