#include "solver/UsableCores.h"

namespace solver {

// A web page built for one thread: the search runs on it alone.
int UsableCores()
{
    return 1;
}

bool CanStartThreads()
{
    return false;
}

} // namespace solver
