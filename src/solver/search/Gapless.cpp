/*
 * Scores and solves texts whose word gaps are unknown. GaplessTable folds a possible gap into the
 * 4-gram scores, so that a text can be scored without placing any. LikeliestGaps places the gaps
 * for a given key by dynamic programming over four states per letter, and gappedScore runs the
 * same recurrence for the score alone. GappedDrops and GappedFinish build on that score: they
 * exchange letters in a key and let the gaps settle anew for each exchange.
 */
#include "solver/search/Gapless.h"

#include <array>
#include <cmath>
#include <utility>

#include "solver/search/Annealer.h"

namespace solver {

namespace {

int indexOf(int a, int b, int c, int d) { return ((a * AlphabetSize + b) * AlphabetSize + c) * AlphabetSize + d; }

// The two symbols written before the last letter, given whether a gap stood before it (bit 0
// of state) or before the letter ahead of it (bit 1); v and w are the two letters before it.
std::pair<int, int> beforeLast(int state, int v, int w)
{
    // Bit 0 is tested first because it decides alone: with both gaps the text reads gap, w, gap,
    // last letter, and the two symbols before the last are still w and the gap.
    if (state & 1)
        return {w, GapCode};
    if (state & 2)
        return {GapCode, w};
    return {v, w};
}

} // namespace

std::vector<float> GaplessTable(const float *four)
{
    // Starts as a full copy, so entries with a gap among their four symbols keep their scores; the
    // loops below rewrite only those made of letters.
    std::vector<float> table(four, four + size_t(AlphabetSize) * AlphabetSize * AlphabetSize * AlphabetSize);
    for (int a = 0; a < LetterCount; ++a)
        for (int b = 0; b < LetterCount; ++b)
            for (int c = 0; c < LetterCount; ++c) {
                const double gap = four[indexOf(a, b, c, GapCode)];
                for (int d = 0; d < LetterCount; ++d) {
                    const double inWord = four[indexOf(a, b, c, d)];
                    // The other reading of the same two letters: a gap follows a, b, c, then d
                    // follows b, c and that gap.
                    const double afterGap = gap + four[indexOf(b, c, GapCode, d)];
                    const double high = std::max(inWord, afterGap);
                    // Adds the two probabilities while staying in log2. Taking the higher one out
                    // first keeps exp2 near 1 for it, where very low scores could otherwise both
                    // vanish to zero. Two readings at -3 bits each give -3 + log2(1 + 1) = -2.
                    table[size_t(indexOf(a, b, c, d))] =
                        float(high + std::log2(std::exp2(inWord - high) + std::exp2(afterGap - high)));
                }
            }
    return table;
}

// Entry i of the result says whether a gap stands before letter i; entry 0 stays false, as the
// opening gap is not reported. The key must hold a letter for every symbol that occurs, because
// its codes index the table directly.
std::vector<bool> LikeliestGaps(const CipherText &text, const Key &key, const float *four)
{
    // The letters in order: the cipher's sequence holds no gap between its padding.
    std::vector<int> letters;
    for (size_t p = size_t(text.FirstScored()); p < text.Sequence.size(); ++p)
        if (text.Sequence[p] != GapCode)
            letters.push_back(key[text.Sequence[p]]);
    const int n = int(letters.size());
    std::vector<bool> gaps(size_t(n), false);
    if (n < 2)
        return gaps;
    const auto score = [four](int a, int b, int c, int d) { return double(four[indexOf(a, b, c, d)]); };
    // State after letter i: whether a gap stood before letter i (bit 0) and before letter
    // i-1 (bit 1). The last three symbols written follow from it: two gaps never stand side
    // by side, and before the first letter stand gaps only.
    const auto context = [&](int i, int state) -> std::array<int, 3> {
        const int x = letters[size_t(i)];
        const int w = i >= 1 ? letters[size_t(i - 1)] : GapCode;
        const int v = i >= 2 ? letters[size_t(i - 2)] : GapCode;
        if (state & 1)
            return {w, GapCode, x};
        if (state & 2)
            return {GapCode, w, x};
        return {v, w, x};
    };
    // Marks a state no path has reached. Such states are skipped, so no score is ever added to the
    // marker.
    constexpr double none = -1e300;
    std::vector<std::array<double, 4>> best(static_cast<size_t>(n));
    std::vector<std::array<int, 4>> from(static_cast<size_t>(n));
    for (auto &row : best)
        row.fill(none);
    // Letter 0 follows the opening gaps: as though a gap stood before it.
    best[0][1] = score(GapCode, GapCode, GapCode, letters[0]);
    for (int i = 0; i + 1 < n; ++i) {
        const int x = letters[size_t(i + 1)];
        // Going on by one letter shifts bit 0 into bit 1, and the new bit 0 says whether a gap was
        // put in. From state 1, joining leads to state 2 and parting to state 3; from state 2 they
        // lead to 0 and 1, the older gap having dropped out of the context.
        for (int state = 0; state < 4; ++state) {
            if (best[size_t(i)][size_t(state)] <= none)
                continue;
            const std::array<int, 3> c = context(i, state);
            const double base = best[size_t(i)][size_t(state)];
            // No gap before letter i+1.
            const int joined = (state & 1) << 1;
            const double join = base + score(c[0], c[1], c[2], x);
            if (join > best[size_t(i + 1)][size_t(joined)]) {
                best[size_t(i + 1)][size_t(joined)] = join;
                from[size_t(i + 1)][size_t(joined)] = state;
            }
            // A gap before letter i+1.
            const int parted = 1 | ((state & 1) << 1);
            // A gap is a symbol of its own and costs a score too, so parting adds two table
            // entries where joining adds one.
            const double part = base + score(c[0], c[1], c[2], GapCode) + score(c[1], c[2], GapCode, x);
            if (part > best[size_t(i + 1)][size_t(parted)]) {
                best[size_t(i + 1)][size_t(parted)] = part;
                from[size_t(i + 1)][size_t(parted)] = state;
            }
        }
    }
    // The text ends with a gap.
    int state = 0;
    double top = none;
    for (int s = 0; s < 4; ++s) {
        if (best[size_t(n - 1)][size_t(s)] <= none)
            continue;
        const std::array<int, 3> c = context(n - 1, s);
        // The closing gap is scored before the states are compared, since it can change which of
        // them wins: a last word that ends badly loses here.
        const double total = best[size_t(n - 1)][size_t(s)] + score(c[0], c[1], c[2], GapCode);
        if (total > top) {
            top = total;
            state = s;
        }
    }
    // Walks back from the best last state: bit 0 tells the gap before letter i, and only then is
    // the state replaced by the one it was reached from.
    for (int i = n - 1; i >= 1; --i) {
        gaps[size_t(i)] = state & 1;
        state = from[size_t(i)][size_t(state)];
    }
    return gaps;
}

namespace {

// The score LikeliestGaps reaches, without the path: two rows of the same dynamic programming.
double gappedScore(const std::vector<int> &letters, const FourGram &four)
{
    const int n = int(letters.size());
    // A single letter leaves no gap to place. Every key then scores 0, so GappedFinish finds no
    // gain and returns its start key.
    if (n < 2)
        return 0;
    const auto score = [&four](int a, int b, int c, int d) { return double(four.At(indexOf(a, b, c, d))); };
    constexpr double none = -1e300;
    std::array<double, 4> row;
    row.fill(none);
    row[1] = score(GapCode, GapCode, GapCode, letters[0]);
    for (int i = 0; i + 1 < n; ++i) {
        const int x = letters[size_t(i + 1)];
        const int cur = letters[size_t(i)];
        const int w = i >= 1 ? letters[size_t(i - 1)] : GapCode;
        const int v = i >= 2 ? letters[size_t(i - 2)] : GapCode;
        std::array<double, 4> next;
        next.fill(none);
        for (int state = 0; state < 4; ++state) {
            const double base = row[size_t(state)];
            if (base <= none)
                continue;
            const auto [c0, c1] = beforeLast(state, v, w);
            const int joined = (state & 1) << 1;
            const double join = base + score(c0, c1, cur, x);
            if (join > next[size_t(joined)])
                next[size_t(joined)] = join;
            const int parted = 1 | ((state & 1) << 1);
            const double part = base + score(c0, c1, cur, GapCode) + score(c1, cur, GapCode, x);
            if (part > next[size_t(parted)])
                next[size_t(parted)] = part;
        }
        // Replaced only once all four states have been read, as each of them feeds two entries of
        // the next row.
        row = next;
    }
    double top = none;
    const int cur = letters[size_t(n - 1)];
    const int w = letters[size_t(n - 2)];
    const int v = n >= 3 ? letters[size_t(n - 3)] : GapCode;
    for (int state = 0; state < 4; ++state) {
        if (row[size_t(state)] <= none)
            continue;
        const auto [c0, c1] = beforeLast(state, v, w);
        top = std::max(top, row[size_t(state)] + score(c0, c1, cur, GapCode));
    }
    return top;
}

// The cipher's symbols in order, without its gaps.
std::vector<int> symbolsOf(const CipherText &text)
{
    std::vector<int> symbols;
    for (size_t p = size_t(text.FirstScored()); p < text.Sequence.size(); ++p)
        if (text.Sequence[p] != GapCode)
            symbols.push_back(text.Sequence[p]);
    return symbols;
}

} // namespace

// Keeps the text under the unchanged key and its best score, so that Of scores only the exchanged
// texts. plain_ takes its size from symbols_, which therefore has to be declared ahead of it in
// the class.
GappedDrops::GappedDrops(const CipherText &text, const Key &key, const FourGram &four)
    : four_(four), key_(key), symbols_(symbolsOf(text)), plain_(symbols_.size())
{
    for (size_t i = 0; i < symbols_.size(); ++i)
        plain_[i] = key_[size_t(symbols_[i])];
    own_ = gappedScore(plain_, four_);
}

// Gives one drop per letter asked for, in the order asked. Both sides are scored with their own
// best gaps, and a drop is negative where the exchange reads better.
std::vector<double> GappedDrops::Of(int symbol, const std::vector<int> &letters) const
{
    const int own = key_[size_t(symbol)];
    std::vector<double> drops;
    std::vector<int> exchanged(symbols_.size());
    for (int letter : letters) {
        // A swap, so the key stays one letter per symbol: if the symbol holds letter 2 and letter
        // 9 is asked for, its cells read 9 and the cells that read 9 now read 2. Fixed letters are
        // not checked for here.
        for (size_t i = 0; i < symbols_.size(); ++i)
            exchanged[i] = symbols_[i] == symbol ? letter : plain_[i] == letter ? own : plain_[i];
        drops.push_back(own_ - gappedScore(exchanged, four_));
    }
    return drops;
}

// Climbs greedily like GreedyFinish, but rescores the whole text with new gaps for every trial.
// The start key must already give each movable symbol a free letter of its own, as holder is
// indexed by those letters.
Key GappedFinish(const CipherText &text, const Key &start, const FourGram &four, double *score)
{
    const std::vector<int> symbols = symbolsOf(text);
    Key key = start;
    std::vector<int> letters(symbols.size());
    const auto scoreOf = [&] {
        for (size_t i = 0; i < symbols.size(); ++i)
            letters[i] = key[size_t(symbols[i])];
        return gappedScore(letters, four);
    };
    double current = scoreOf();
    // The movable symbol that holds each letter, or -1 for an unused one. It spares a search for
    // the swap partner and has to change together with key.
    std::array<int, AlphabetSize> holder;
    holder.fill(-1);
    for (int s : text.Movable)
        holder[size_t(key[size_t(s)])] = s;
    for (int pass = 0; pass < MaxGreedyPasses; ++pass) {
        bool improved = false;
        for (int symbol : text.Movable) {
            for (int letter : text.FreeLetters) {
                // Read again for every letter, since an accepted move has changed what the symbol
                // holds.
                const int old = key[size_t(symbol)];
                if (letter == old)
                    continue;
                const int other = holder[size_t(letter)];
                key[size_t(symbol)] = std::int8_t(letter);
                if (other >= 0)
                    key[size_t(other)] = std::int8_t(old);
                const double trial = scoreOf();
                // The margin keeps rounding differences from counting as gains, which could
                // otherwise move letters back and forth until the passes run out.
                if (trial > current + 1e-6) {
                    current = trial;
                    improved = true;
                    holder[size_t(letter)] = symbol;
                    // After a swap the partner holds the old letter; after a move to an unused
                    // letter, other is -1 and the old one becomes unused.
                    holder[size_t(old)] = other;
                    continue;
                }
                // Undoes the trial on both symbols; holder was not touched yet and still fits the
                // key.
                key[size_t(symbol)] = std::int8_t(old);
                if (other >= 0)
                    key[size_t(other)] = std::int8_t(letter);
            }
        }
        // A whole pass without a gain means no single move or swap helps any more, so further
        // passes would repeat the same trials.
        if (!improved)
            break;
    }
    if (score)
        *score = current;
    return key;
}

} // namespace solver
