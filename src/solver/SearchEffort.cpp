#include "solver/SearchEffort.h"

#include <algorithm>

namespace solver {

SearchEffort EffortFor(const CipherText &text)
{
    SearchEffort effort;
    // A short cipher has many keys that read almost as well as the right one, and its
    // restarts seldom agree, so it gets more of them; each is cheap there. A long one
    // settles in a few restarts that agree and end the search early. (On the tuning texts
    // doubling the short ciphers' restarts from 64 and 48 took 60 cells from 77 to 84 % right
    // and 80 cells from 93 to 96 %, for a few tens of milliseconds.)
    const int cells = text.CellCount;
    effort.Restarts = cells <= 60 ? 128 : cells <= 100 ? 96 : cells <= 160 ? 32 : 24;
    // A step moves one symbol; the steps grow with the symbols to move so that each gets
    // about as many trials whatever the alphabet the cipher uses.
    const int movable = int(text.Movable.size());
    effort.AnnealSteps = std::max(2000, 700 * movable);
    return effort;
}

} // namespace solver
