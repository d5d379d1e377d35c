#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60)
# on a temporary copy of its seed corpus, so the committed corpus never grows.
# Any crash, sanitizer report, leak or timeout fails the run.
# Usage: bash scripts/fuzz.sh [SECONDS]   (build folder: $TITKOS_FUZZ_BUILD or build-fuzz/)
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TITKOS_FUZZ_BUILD:-$root/build-fuzz}
targets=(fuzz_roundpage fuzz_pagemarkup fuzz_workfile fuzz_solutionline fuzz_undo fuzz_langdata fuzz_suggest)

bash "$root/scripts/deps.sh" fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DTITKOS_BUILD_FUZZ=ON -DTITKOS_BUILD_TESTS=OFF -DTITKOS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_targets

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  cp "$root/fuzz/corpus/$t/"* "$work/$t/corpus/"
  echo "== $t: ${seconds}s"
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
       -print_final_stats=1 -artifact_prefix="$work/$t/artifacts/" \
       "$work/$t/corpus" >"$work/$t/log" 2>&1; then
    failed+=("$t")
    tail -n 60 "$work/$t/log"
    for a in "$work/$t/artifacts/"*; do
      [ -e "$a" ] || continue
      echo "-- input that failed ($a), base64:"
      head -c 4096 "$a" | base64
    done
  else
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$work/$t/log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: FAILED: ${failed[*]}"
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets ran ${seconds}s without a finding"
