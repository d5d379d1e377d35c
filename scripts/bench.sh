#!/usr/bin/env bash
# Builds the benchmarks into build-bench/, runs them, and prints each figure as a
# ratio against its baseline from the same run. Exits non-zero when a ratio is
# over its limit. The benchmarks are not part of ctest.
# Usage: bash scripts/bench.sh [extra titkos_bench options ...]
# TITKOS_BENCH_BUILD overrides the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TITKOS_BENCH_BUILD:-$root/build-bench}
bash "$root/scripts/deps.sh" bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTITKOS_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target titkos_bench titkos_bench_rss \
  titkos_bench_plain_window titkosiras
export QT_QPA_PLATFORM=offscreen
results="$build/bench-results.json"
log="$build/bench-log.txt"
echo "Running the benchmarks (a minute or two; details in $log) ..."
# Repetitions in random order spread the machine's noise over figure and
# baseline alike; the report takes the fastest repetition of each.
"$build/bench/titkos_bench" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
  --benchmark_out="$results" --benchmark_out_format=json "$@" >"$log" 2>&1
# Start-up as the user sees it: exec of the program to its first frame on a
# private Xvfb, against an empty window of the same size; its times join the
# results above.
size=$("$build/bench/titkos_bench_rss" size "$build/app" 2>>"$log") || {
  echo "error: the size of the program's window could not be read (see $log)"; exit 1; }
read -r width height <<<"$size"
python3 "$root/bench/startup_wall.py" "$build/app/titkosiras" \
  "$build/bench/titkos_bench_plain_window" "$width" "$height" "$results" \
  "${TITKOS_STARTUP_RUNS:-20}"
status=0
python3 "$root/bench/report.py" "$results" "$build/bench-table.md" || status=$?

# The key suggestion on the held-out texts: its own table and limits (at least 93 % of the
# cells right at 80 cells, 99 % at 150, at most 1 s per solve).
cmake --build "$build" -j"$(nproc)" --target suggest_bench
echo "Key suggestion on the held-out texts:"
"$build/bench/suggest_bench" --check | tee "$build/suggest-table.md" || status=1
exit "$status"
