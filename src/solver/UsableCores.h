#pragma once

namespace solver {

// How many cores this process may run on: its affinity, not the machine's count, so that a
// program pinned to two cores starts two search threads. At least 1. One implementation per
// platform under platform/.
int UsableCores();

// Whether the process may start threads at all. A web page built for one thread may
// not: there the work meant to run beside another runs when its answer is first needed.
bool CanStartThreads();

} // namespace solver
