#include "solver/search/SearchEffort.h"

#include <algorithm>

namespace solver {

SearchEffort EffortFor(const CipherText &text)
{
    SearchEffort effort;
    // A short cipher has many keys that read almost as well as the right one, and its
    // restarts seldom agree, so it gets more of them; each is cheap there. A long one
    // settles in a few restarts that agree and end the search early. (On the tuning texts
    // doubling the short ciphers' restarts from 64 and 48 took 60 cells from 77 to 84 % right
    // and 80 cells from 93 to 96 %, for a few tens of milliseconds; on the grown tuning set
    // doubling them again at 60 cells and fewer took 60 cells from 83.1 to 86.7 % and 40
    // cells from 60.7 to 64.5 %, 80 cells unchanged; at 61 to 100 cells, where most wrong
    // keys that read as no Hungarian still scored below the right one, 144 restarts instead
    // of 96 took 80 cells from 94.4 to 95.7 % and 100 cells from 97.6 to 98.0 %, for about
    // 30 ms more on two cores; 192 gained half as much again for twice that time.)
    const int cells = text.CellCount;
    effort.Restarts = cells <= 60 ? 256 : cells <= 100 ? 144 : cells <= 160 ? 32 : 24;
    // A step moves one symbol; the steps grow with the symbols to move so that each gets
    // about as many trials whatever the alphabet the cipher uses.
    const int movable = int(text.Movable.size());
    effort.AnnealSteps = std::max(2000, 700 * movable);
    // Without gaps the key forms slowly under the gapless table: longer walks find it where
    // more restarts do not (on the tuning texts at 250 cells, with the walk ending at half its
    // start temperature: 24 restarts of three times the steps left 98 % of the cells right,
    // twice the steps 89 %, 72 restarts of the same steps fewer than 24 of three times). A
    // long cipher needs less and each of its steps costs more: at 400 cells twice the steps
    // solved every tuning cipher. The restarts are fewer than a short cipher with gaps gets
    // (at 150 cells 24 instead of 32 left 79 % of the cells right instead of 82 %, for about a
    // fifth less time), so that a call stays within about the time of one with gaps.
    if (text.Gapless) {
        effort.Restarts = 24;
        effort.AnnealSteps *= cells <= 300 ? 3 : 2;
    }
    return effort;
}

} // namespace solver
