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
# cells right at 80 cells, 99 % at 150, 97 % at 400 without gaps, at most 1 % of the letters
# shown as certain wrong, no call over 1 s, no search cut short by the safety net), on two
# cores and on every core. The work is fixed by the cipher, so the two tables must agree in
# everything but their times.
cmake --build "$build" -j"$(nproc)" --target suggest_bench
echo "Key suggestion on the held-out texts, two cores:"
taskset -c 0,1 "$build/bench/suggest_bench" --check | tee "$build/suggest-table-2cores.md" || status=1
echo "Key suggestion on the held-out texts, every core:"
"$build/bench/suggest_bench" --check | tee "$build/suggest-table.md" || status=1
# The contest-like held-out texts (stories and dialogue, quotations and riddles, history,
# geography and nature, numbers in words, rare letters) at the contest's lengths, with gaps:
# the table and the search/model split, without limits of their own.
echo "Key suggestion on the contest-like held-out texts, two cores:"
taskset -c 0,1 "$build/bench/suggest_bench" --texts "$root/bench/data/contest_heldout_hu.txt" \
  --lengths 50,85,100,110,127,150 --gapless-lengths "" --no-resolve | tee "$build/suggest-contest-2cores.md" || status=1
# Everything but the time columns (the 7th and 9th) and the threads line.
answers() { grep '^| ' "$1" | awk -F'|' 'BEGIN { OFS = "|" } NF > 9 { $8 = ""; $10 = "" } { print }'; }
if ! diff <(answers "$build/suggest-table-2cores.md") <(answers "$build/suggest-table.md") >/dev/null; then
  echo "error: the key suggestion answers differently on two cores and on every core"
  status=1
fi
# F5 in the window on the contest-like held-out ciphers of 100 and 110 cells: from the key
# press to the board painted, each answer held against titkosiras --suggest, pinned to two
# cores (limit: 1.5 s in the mean) and on every core; both runs must give the same letters.
cmake --build "$build" -j"$(nproc)" --target window_suggest_bench
echo "F5 in the window, contest-like held-out texts, two cores:"
taskset -c 0,1 "$build/bench/window_suggest_bench" --limit 1500 --answers "$build/window-answers-2cores.tsv" \
  | tee "$build/window-suggest-2cores.md" || status=1
echo "F5 in the window, contest-like held-out texts, every core:"
"$build/bench/window_suggest_bench" --answers "$build/window-answers.tsv" \
  | tee "$build/window-suggest.md" || status=1
if ! cmp -s "$build/window-answers-2cores.tsv" "$build/window-answers.tsv"; then
  echo "error: F5 in the window answers differently on two cores and on every core"
  status=1
fi
exit "$status"
