#include "solver/search/KeySearch.h"

#include "solver/search/Confidence.h"
#include "solver/search/FixedKey.h"
#include "solver/search/Gapless.h"
#include "solver/search/PatternStarts.h"
#include "solver/search/RestartPool.h"
#include "solver/UsableCores.h"
#include "solver/WordList.h"
#include "solver/search/WordPolish.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

namespace solver {

namespace {

// Below this many symbols to rate a thread more is not worth its start.
constexpr int MovablePerRatingThread = 8;

QString cancelledMessage() { return QStringLiteral("A javaslat keresése megszakadt."); }

// The 4-gram table as floats, for the stages of a cipher without gaps that read it so.
std::vector<float> unpackedFour(const SearchModel &model)
{
    constexpr int entries = AlphabetSize * AlphabetSize * AlphabetSize * AlphabetSize;
    std::vector<float> four(size_t(entries), 0.f);
    for (int i = 0; i < entries; ++i)
        four[size_t(i)] = model.FourDecode[model.FourPacked[i]];
    return four;
}

// The previous suggestion's letters where they still fit: fixed symbols take their fixed
// letters, a free symbol keeps its old letter unless that is now fixed or already given,
// and symbols left without one take the free letters that remain, in order.
Key repairedKey(const CipherText &text, const Suggestion &previous, bool *unchanged)
{
    FixedKey key(text);
    *unchanged = true;
    for (int s : text.Occurring) {
        const int old = CodeOfLetter(previous.Symbols[size_t(s)].Letter);
        if (text.FixedLetter[size_t(s)] >= 0) {
            if (old != text.FixedLetter[size_t(s)])
                *unchanged = false;
            continue;
        }
        if (old < 0 || !key.Give(s, old))
            *unchanged = false;
    }
    return key.Completed(text);
}

// Gives a free symbol holding a full stop or a comma the other mark (exchanging the two
// where both occur), or a mark to a symbol that stands only at words' ends, where marks
// stand, while the marks' bias gains more than the score loses; never below the floor.
// True when a mark moved.
bool weighMarks(const CipherText &text, ScoredText<FiveGram> &five, const MarkWeights &weights,
                const MarkWords *words, double floor)
{
    const int stop = CodeOfLetter(u'.');
    const int comma = CodeOfLetter(u',');
    const auto isFree = [&](int letter) {
        return std::find(text.FreeLetters.begin(), text.FreeLetters.end(), letter) != text.FreeLetters.end();
    };
    const auto onlyAtWordEnds = [&](int symbol) {
        for (int p : text.Positions[size_t(symbol)])
            if (text.Sequence[size_t(p + 1)] != GapCode || text.Sequence[size_t(p - 1)] == GapCode)
                return false;
        return true;
    };
    const auto tryMove = [&](int symbol, int letter) {
        const double before = MarkBias(five.Plain(), weights, words);
        const double delta = five.Try(symbol, letter);
        const double after = MarkBias(five.Plain(), weights, words);
        if (delta + after - before > 1e-6 && five.Total() + delta >= floor - 1e-6) {
            five.Accept();
            return true;
        }
        five.Reject();
        return false;
    };
    bool movedAny = false;
    for (int pass = 0; pass < 2; ++pass) {
        bool moved = false;
        for (int letter : {stop, comma}) {
            const int symbol = five.SymbolOf(letter);
            const int other = letter == stop ? comma : stop;
            if (symbol < 0 || text.FixedLetter[size_t(symbol)] >= 0 || !isFree(other))
                continue;
            moved = tryMove(symbol, other) || moved;
        }
        for (int letter : {stop, comma}) {
            const int holder = five.SymbolOf(letter);
            if (!isFree(letter) || (holder >= 0 && text.FixedLetter[size_t(holder)] >= 0))
                continue;
            for (int s : text.Movable) {
                const int held = five.LetterOf(s);
                if (held == stop || held == comma || !onlyAtWordEnds(s))
                    continue;
                if (tryMove(s, letter))
                    moved = true;
                if (five.SymbolOf(letter) != holder)
                    break;
            }
        }
        movedAny = movedAny || moved;
        if (!moved)
            break;
    }
    return movedAny;
}

// The keys the 5-gram model chooses among: the previous suggestion's where it still fits
// (as it was and after a greedy finish under the 4-gram table), and the best distinct keys
// of the restarts.
struct Candidates {
    std::vector<Key> Keys;
    bool PreviousFits = false;   // Keys[0] is the previous key, unchanged: a floor for the score
    bool Cancelled = false;
};

Candidates candidateKeys(const CipherText &text, const SearchModel &model, const Options &options,
                         const SearchParameters &parameters, const Deadline &deadline, SearchWork &work,
                         double restartShare = 1, const Key *start = nullptr, double stepShare = 1)
{
    Candidates candidates;
    if (options.Previous && options.Previous->Ok) {
        candidates.Keys.push_back(repairedKey(text, *options.Previous, &candidates.PreviousFits));
        ScoredText<FourGram> four(text, model.FourGramOf());
        four.SetKey(candidates.Keys.back());
        GreedyFinish(text, four);
        candidates.Keys.push_back(four.Letters());
    }
    if (text.Movable.empty()) {
        Random unused(0);
        candidates.Keys.push_back(RandomKey(text, unused));
        return candidates;
    }
    const SearchEffort effort = EffortFor(text, start != nullptr);
    const int wanted = options.MaxRestarts > 0 ? options.MaxRestarts : effort.Restarts;
    const int restarts = std::max(1, int(std::lround(wanted * restartShare)));
    const int steps = std::max(1, int(std::lround(effort.AnnealSteps * stepShare)));
    RestartRun run = RunRestarts(text, model, options, parameters, restarts, steps, deadline, start);
    if (!start && !text.Gapless && options.Vocabulary && text.CellCount <= parameters.PatternStartCells
        && parameters.PatternRestartsPerKey > 0 && !IsCancelled(options)) {
        const WordList *list = options.Vocabulary;
        const WordCandidates fromList = [list](const std::vector<int> &pattern, const std::vector<QChar> &known,
                                               int limit, const QString &taken) {
            return list->Candidates(pattern, known, limit, taken);
        };
        const std::vector<Key> starts = PatternStartKeys(text, fromList);
        if (!starts.empty()) {
            SearchParameters fromWords = parameters;
            fromWords.Anneal.GivenKeyStartTemperature = parameters.PatternStartTemperature;
            Options seeded = options;
            seeded.Seed = options.Seed ^ 0x5157A27ull;
            RestartRun more = RunRestarts(text, model, seeded, fromWords,
                                          int(starts.size()) * parameters.PatternRestartsPerKey, steps, deadline, starts);
            run.Finished.insert(run.Finished.end(), more.Finished.begin(), more.Finished.end());
            run.AnnealSteps += more.AnnealSteps;
            run.TimeLimitReached = run.TimeLimitReached || more.TimeLimitReached;
        }
    }
    work.Restarts = int(run.Finished.size());
    work.AnnealSteps = run.AnnealSteps;
    work.TimeLimitReached = run.TimeLimitReached;
    if (IsCancelled(options)) {
        candidates.Cancelled = true;
        return candidates;
    }
    std::stable_sort(run.Finished.begin(), run.Finished.end(),
                     [](const RestartResult &a, const RestartResult &b) { return a.Score > b.Score; });
    std::vector<Key> distinct;
    for (const RestartResult &r : run.Finished) {
        if (int(distinct.size()) >= parameters.RerankedKeys)
            break;
        if (std::find(distinct.begin(), distinct.end(), r.Letters) == distinct.end())
            distinct.push_back(r.Letters);
    }
    candidates.Keys.insert(candidates.Keys.end(), distinct.begin(), distinct.end());
    return candidates;
}

// The 5-gram model ranks the candidates and the best gets a greedy finish under it; the
// previous key's score, where it fits, is the floor no later stage goes below. (Counting
// valid words into the ranking was measured to pick worse keys.) Returns the floor.
double rankCandidates(const CipherText &text, const Candidates &candidates, ScoredText<FiveGram> &five)
{
    double floor = -INFINITY;
    Key best{};
    double bestValue = -INFINITY;
    for (size_t k = 0; k < candidates.Keys.size(); ++k) {
        five.SetKey(candidates.Keys[k]);
        if (k == 0 && candidates.PreviousFits)
            floor = five.Total();
        if (five.Total() < floor)
            continue;
        if (five.Total() > bestValue) {
            bestValue = five.Total();
            best = candidates.Keys[k];
        }
    }
    five.SetKey(best);
    GreedyFinish(text, five);
    return floor;
}

// The cipher again with the gaps that the best candidate under the table (on the text as it
// was) reads likeliest with; that candidate in best.
CipherTextResult withLikeliestGaps(const Problem &problem, const CipherText &text, const Candidates &candidates,
                                   const FourGram &gaplessFour, const float *four, Key &best,
                                   const Key *chosen = nullptr)
{
    if (chosen) {
        best = *chosen;
    } else {
        ScoredText<FourGram> scored(text, gaplessFour);
        best = candidates.Keys.front();
        double bestScore = -INFINITY;
        for (const Key &key : candidates.Keys) {
            scored.SetKey(key);
            if (scored.Total() > bestScore) {
                bestScore = scored.Total();
                best = key;
            }
        }
    }
    Problem parted = problem;
    parted.GapBefore = LikeliestGaps(text, best, four);
    return MakeCipherText(parted);
}

// Each symbol's confidence is rated apart from the others' (a trial leaves the scored text
// as it was), so the symbols are dealt out in turn to the threads, each trying them on a
// copy of its own and writing only their places: the same confidences on any number of
// threads.
void rateSymbols(const CipherText &text, ScoredText<FiveGram> &five, Confidences &confidence, int threads,
                 double uncertainBits = 10)
{
    const int movable = int(text.Movable.size());
    const int count = std::max(1, std::min(threads, movable / MovablePerRatingThread));
    const auto rate = [&](ScoredText<FiveGram> &scored, int first) {
        for (int k = first; k < movable; k += count) {
            const int s = text.Movable[size_t(k)];
            confidence[size_t(s)] = ConfidenceOf(AlternativesOf(text, scored, s), uncertainBits);
        }
    };
    // The copies are made before any trial writes into the text.
    std::vector<ScoredText<FiveGram>> copies(size_t(count - 1), five);
    std::vector<std::thread> workers;
    for (int t = 1; t < count; ++t)
        workers.emplace_back([&, t] { rate(copies[size_t(t - 1)], t); });
    rate(five, 0);
    for (std::thread &worker : workers)
        worker.join();
}

// Moves of single uncertain symbols while they make more words valid: each round makes the
// one move that gains the most, a valid word worth PolishBitsPerWord bits of score. True
// when a letter moved.
bool polishLetters(const CipherText &text, ScoredText<FiveGram> &five, WordPolish &polish,
                   const Confidences &confidence, const SearchParameters &parameters, double floor,
                   const Deadline &deadline, SearchWork &work)
{
    bool moved = false;
    for (int round = 0; round < 8 && !polish.BudgetSpent(); ++round) {
        if (deadline.Passed()) {
            work.TimeLimitReached = true;
            break;
        }
        double bestGain = 1e-6;
        int bestSymbol = -1, bestLetter = -1;
        for (int s : text.Movable) {
            if (confidence[size_t(s)].Own >= parameters.PolishBelowConfidence)
                continue;
            // The letters the last rating found likeliest: the polish moves are few, so the
            // rating is not redone between them.
            for (int letter : confidence[size_t(s)].Likeliest) {
                if (letter == five.LetterOf(s))
                    continue;
                const int other = five.SymbolOf(letter);
                const int before = polish.ValidWords(five.Plain(), s, other);
                const double delta = five.Try(s, letter);
                // The speller is asked about the trial's words only where the most they can
                // be would make the move the best so far: mostly the words of an uncertain
                // symbol are words already, and no other letter can make more of them.
                const WordPolish::WordsKnown known = polish.ChargeWords(five.Plain(), s, other);
                const int most = known.Valid + known.Open;
                if (most <= before || five.Total() + delta < floor - 1e-6
                    || (parameters.PolishBitsPerWord >= 0
                        && parameters.PolishBitsPerWord * (most - before) + delta <= bestGain)) {
                    five.Reject();
                    continue;
                }
                const int after = known.Open > 0 ? polish.ValidWords(five.Plain(), s, other) : known.Valid;
                five.Reject();
                if (after <= before)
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
    return moved;
}

// Rounds of word candidates (see CandidateRound). True when a word was put in.
bool polishWithCandidates(const CipherText &text, ScoredText<FiveGram> &five, WordPolish &polish,
                          const WordCandidates &wordCandidates, const Confidences &confidence,
                          const SearchParameters &parameters, double floor, const Deadline &deadline,
                          SearchWork &work)
{
    bool moved = false;
    for (int round = 0; round < 4 && !polish.BudgetSpent(); ++round) {
        if (deadline.Passed()) {
            work.TimeLimitReached = true;
            break;
        }
        if (!CandidateRound(text, five, polish, wordCandidates, confidence, parameters, floor))
            break;
        moved = true;
    }
    return moved;
}

void fillSuggestion(const CipherText &text, const ScoredText<FiveGram> &five, const Confidences &confidence,
                    Suggestion &suggestion)
{
    for (int s : text.Occurring) {
        SymbolSuggestion &out = suggestion.Symbols[size_t(s)];
        out.Letter = LetterOfCode(five.LetterOf(s));
        if (text.FixedLetter[size_t(s)] >= 0) {
            out.Fixed = true;
            out.Confidence = 1;
            continue;
        }
        const Confidence &c = confidence[size_t(s)];
        out.Confidence = c.Own;
        for (size_t k = 0; k < 2; ++k) {
            out.Alternatives[k] = c.Best[k].Letter >= 0 ? LetterOfCode(c.Best[k].Letter) : board::NoLetter;
            out.AlternativeConfidence[k] = c.Share[k];
        }
    }
    suggestion.Score = five.Total();
    suggestion.Ok = true;
}

// The gapless rounds: a cipher without gaps, after its first restarts under the gapless
// table, gets its gaps placed under the best keys and its restarts run again with them,
// round by round until the gaps stay. laid becomes the text with the gaps placed; every
// round's keys join the candidates. False when the search was cancelled.
bool placeGapsInRounds(const Problem &problem, CipherTextResult &laid, Candidates &candidates,
                       const SearchModel &model, const SearchModel &searched, const float *four,
                       const Options &options, const SearchParameters &parameters,
                       const Deadline &deadline, SearchWork &work)
{
    // With the gaps in place the restarts run again under the dense table, and the gaps
    // are placed anew under their best key, until the gaps stay; every round's keys stay
    // among the candidates. The previous key (if any) keeps its first place: its score
    // is the floor.
    const long previous = options.Previous && options.Previous->Ok ? 2 : 0;
    FourGram table = searched.FourGramOf();
    // The gapless table sums a gap's two cases over one letter, and its best key often
    // reads a mark for a letter or has a few letters exchanged that the whole text with
    // its gaps shows wrong; gaps placed from such a key fit its wrong letters and keep
    // them. So its best few keys are first moved while the text with its gaps placed anew
    // reads likelier, and the first gaps come from the likeliest of them (on the tuning
    // texts two keys took 250 cells from 94.1 to 96.8 % of the cells right, and the
    // ciphers solved whole at 150 cells from 47 to 81 of 207; three gained no more at 250).
    std::optional<Key> gappedBest;
    if (parameters.GaplessGappedKeys > 0) {
        ScoredText<FourGram> scored(laid.Text, table);
        std::vector<std::pair<double, size_t>> order;
        for (size_t k = size_t(previous); k < candidates.Keys.size(); ++k) {
            scored.SetKey(candidates.Keys[k]);
            order.emplace_back(-scored.Total(), k);
        }
        std::stable_sort(order.begin(), order.end());
        double bestScore = -INFINITY;
        std::vector<Key> mended;
        for (size_t r = 0; r < order.size() && int(r) < parameters.GaplessGappedKeys; ++r) {
            const Key &from = candidates.Keys[order[r].second];
            double score = 0;
            const Key key = GappedFinish(laid.Text, from, FourGram{four}, &score);
            if (score > bestScore) {
                bestScore = score;
                gappedBest = key;
            }
            if (key != from)
                mended.push_back(key);
        }
        candidates.Keys.insert(candidates.Keys.begin() + previous, mended.begin(), mended.end());
    }
    for (int round = 0; round < parameters.GapRounds; ++round) {
        const std::vector<std::uint8_t> before = laid.Text.Sequence;
        Key best;
        laid = withLikeliestGaps(problem, laid.Text, candidates, table, four, best,
                                 round == 0 && gappedBest ? &*gappedBest : nullptr);
        table = FourGram{four};
        if (round > 0 && laid.Text.Sequence == before)
            break;
        // The round's restarts begin from the best key, finished under the dense table with
        // its gaps: most of its letters are right where its gaps are, and random keys
        // with gaps placed by a wrong key rarely found better.
        ScoredText<FourGram> fromBest(laid.Text, model.FourGramOf());
        fromBest.SetKey(best);
        GreedyFinish(laid.Text, fromBest);
        const Key start = fromBest.Letters();
        SearchWork again;
        Candidates parted = candidateKeys(laid.Text, model, options, parameters, deadline, again,
                                          parameters.GapRoundRestartShare, &start,
                                          parameters.GapRoundStepShare);
        parted.Keys.insert(parted.Keys.begin() + previous, start);
        if (parted.Cancelled)
            return false;
        work.Restarts += again.Restarts;
        work.AnnealSteps += again.AnnealSteps;
        work.TimeLimitReached = work.TimeLimitReached || again.TimeLimitReached;
        candidates.Keys.insert(candidates.Keys.begin() + previous, parted.Keys.begin() + previous,
                               parted.Keys.end());
    }
    return true;
}

} // namespace

Suggestion SearchKey(const Problem &problem, const SearchModel &model, const WordJudge &judge,
                     const WordCandidates &wordCandidates, const Options &options,
                     const SearchParameters &parameters)
{
    return SearchKey(problem, model, [&] { return WordTools{judge, wordCandidates}; }, options, parameters);
}

Suggestion SearchKey(const Problem &problem, const SearchModel &model, const WordToolsSource &words,
                     const Options &options, const SearchParameters &parameters)
{
    const Deadline deadline(options.TimeLimitMs);
    Suggestion suggestion;
    CipherTextResult laid = MakeCipherText(problem);
    if (!laid.Error.isEmpty()) {
        suggestion.Error = laid.Error;
        return suggestion;
    }
    // Without gaps the restarts search under a table that lets a gap stand unseen before
    // each letter; the likeliest gaps under their best key then make the text the later
    // stages work on.
    const bool gapless = laid.Text.Gapless;
    std::vector<float> dense;
    const float *four = model.Four;
    std::vector<float> gaplessFour;
    SearchModel searched = model;
    if (gapless) {
        if (!four) {
            dense = unpackedFour(model);
            four = dense.data();
        }
        searched.FourPacked = nullptr;
        searched.FourWide = model.GaplessPacked;
        searched.FourDecode = model.GaplessDecode;
        searched.Four = nullptr;
        if (!model.GaplessPacked) {
            gaplessFour = GaplessTable(four);
            searched.Four = gaplessFour.data();
        }
    }
    Candidates candidates = candidateKeys(laid.Text, searched, options, parameters, deadline, suggestion.Work);
    if (candidates.Cancelled) {
        suggestion.Error = cancelledMessage();
        return suggestion;
    }
    if (gapless && !laid.Text.Movable.empty()
        && !placeGapsInRounds(problem, laid, candidates, model, searched, four, options, parameters,
                              deadline, suggestion.Work)) {
        suggestion.Error = cancelledMessage();
        return suggestion;
    }
    const CipherText &text = laid.Text;
    const int threads = options.Threads > 0 ? options.Threads : UsableCores();
    ScoredText<FiveGram> five(text, FiveGram{&model.Five});
    const double floor = rankCandidates(text, candidates, five);

    Confidences confidence{};
    rateSymbols(text, five, confidence, threads);
    // Asked for only now, so that the dictionary can load while the letters are searched.
    const WordTools tools = words ? words() : WordTools{};
    const WordJudge &judge = tools.Judge;
    const WordCandidates &wordCandidates = tools.Candidates;
    std::optional<WordPolish> polish;
    if (judge && !text.Movable.empty()) {
        const long perCell =
            long(gapless ? parameters.GaplessWordCheckSpellingsPerCell : parameters.WordCheckSpellingsPerCell)
            * text.CellCount;
        const long budget = gapless ? perCell : std::max(long(parameters.WordCheckSpellingsAtLeast), perCell);
        polish.emplace(text, judge, budget);
        if (polishLetters(text, five, *polish, confidence, parameters, floor, deadline, suggestion.Work))
            rateSymbols(text, five, confidence, threads);
        if (wordCandidates
            && polishWithCandidates(text, five, *polish, wordCandidates, confidence, parameters, floor,
                                    deadline, suggestion.Work))
            rateSymbols(text, five, confidence, threads);
    }
    if (parameters.WeighMarks && weighMarks(text, five, parameters.Marks, options.Marks, floor))
        rateSymbols(text, five, confidence, threads);
    // What the user is shown is rated on a scale of its own (the polish's is stricter).
    rateSymbols(text, five, confidence, threads, parameters.Doubt.UncertainBits);
    const FourGram denseFour = model.FourGramOf();
    DoubtSymbols(text, five, polish ? &*polish : nullptr, parameters.Doubt, parameters.Marks, options.Marks,
                 gapless ? &denseFour : nullptr, confidence);
    if (polish) {
        suggestion.Work.WordChecks = polish->Checks();
        suggestion.Work.WordCheckWork = polish->CheckWork();
    }

    if (IsCancelled(options)) {
        suggestion.Error = cancelledMessage();
        return suggestion;
    }
    fillSuggestion(text, five, confidence, suggestion);
    return suggestion;
}

} // namespace solver
