#include "solver/LetterShares.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace solver {

namespace {

// A word gap comes every few letters and resets most of the context, so the
// chain forgets where it began within some tens of steps; it stops once no
// share moves by more than Settled.
constexpr int MostRounds = 200;
constexpr double Settled = 1e-8;

} // namespace

// The model stores no plain letter frequencies (its single-symbol values are the
// smoothing's continuation shares, near uniform), so they are taken from the
// 4-gram table: the share of each symbol in the long run of the chain that steps
// from the context a b c to b c d with P(d | a b c).
std::array<double, LetterCount> LetterShares(const LanguageModel &model)
{
    constexpr int S = AlphabetSize;
    constexpr int States = S * S * S;
    // Each context's row made to sum to 1: the stored values are rounded.
    std::vector<float> step(States * S);
    for (int state = 0; state < States; ++state) {
        float *row = &step[size_t(state) * S];
        float sum = 0;
        for (int d = 0; d < S; ++d) {
            row[d] = std::exp2(model.Log4At(state * S + d));
            sum += row[d];
        }
        for (int d = 0; d < S; ++d)
            row[d] /= sum;
    }
    // Starting from three gaps, the beginning of a text.
    std::vector<double> share(States, 0.0);
    std::vector<double> next(States, 0.0);
    share[size_t((GapCode * S + GapCode) * S + GapCode)] = 1;
    for (int round = 0; round < MostRounds; ++round) {
        std::fill(next.begin(), next.end(), 0.0);
        for (int state = 0; state < States; ++state) {
            const double p = share[size_t(state)];
            if (p == 0)
                continue;
            const int tail = (state % (S * S)) * S;
            const float *row = &step[size_t(state) * S];
            for (int d = 0; d < S; ++d)
                next[size_t(tail + d)] += p * row[d];
        }
        // Half of the old share is kept, so a chain that cycles (a b gap a b gap...)
        // settles on its average instead of swinging.
        double moved = 0;
        for (int state = 0; state < States; ++state) {
            const double settled = 0.5 * (share[size_t(state)] + next[size_t(state)]);
            moved = std::max(moved, std::abs(settled - share[size_t(state)]));
            share[size_t(state)] = settled;
        }
        if (moved < Settled)
            break;
    }
    std::array<double, LetterCount> letters{};
    double sum = 0;
    for (int state = 0; state < States; ++state) {
        const int last = state % S;
        if (last < LetterCount) {
            letters[size_t(last)] += share[size_t(state)];
            sum += share[size_t(state)];
        }
    }
    for (double &letter : letters)
        letter = sum > 0 ? letter / sum : 0;
    return letters;
}

std::array<double, LetterCount> ExpectedLetterCounts(const LanguageModel &model, int cells)
{
    return ExpectedLetterCounts(LetterShares(model), cells);
}

std::array<double, LetterCount> ExpectedLetterCounts(const std::array<double, LetterCount> &shares,
                                                     int cells)
{
    std::array<double, LetterCount> counts = shares;
    for (double &count : counts)
        count *= qMax(0, cells);
    return counts;
}

} // namespace solver
