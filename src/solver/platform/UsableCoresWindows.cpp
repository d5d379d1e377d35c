/*
 * Counts the set bits of the process's affinity mask: 0b1011 gives 3.
 */
#include "solver/UsableCores.h"

#include <windows.h>

#include <algorithm>
#include <bitset>
#include <thread>

namespace solver {

int UsableCores()
{
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return std::max(1, int(std::bitset<sizeof(DWORD_PTR) * 8>(process).count()));
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

bool CanStartThreads()
{
    return true;
}

} // namespace solver
