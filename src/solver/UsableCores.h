#pragma once

namespace solver {

// How many cores this process may run on: its affinity, not the machine's count, so that a
// program pinned to two cores starts two search threads. At least 1. One implementation per
// platform under platform/.
int UsableCores();

} // namespace solver
