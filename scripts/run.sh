#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no benchmarks), and starts
# it from its folder build/app/; it works in the user's own folder, out of the build's way.
# The build's own lines go to build/run-build.log; on the screen a single progress line.
# Arguments are the program's: bash scripts/run.sh MAPPA works in MAPPA.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
bash "$root/scripts/deps.sh" run
mkdir -p "$build"
log=$build/run-build.log
: >"$log"

failed() {
  echo
  tail -n 30 "$log"
  echo "A fordítás nem sikerült; a teljes napló: $log" >&2
  exit 1
}

# Configured once: a later build configures again by itself when a CMakeLists.txt changed.
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "A fordítás előkészítése (csak az első alkalommal)..."
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >>"$log" 2>&1 || failed
fi

# Make's "[ 42%]" becomes one line that is written over; without a terminal, one line at the start.
progress() {
  if [ -t 1 ]; then
    awk '/^\[ *[0-9]+%\]/ { match($0, /[0-9]+%/); pct = substr($0, RSTART, RLENGTH - 1)
                            printf "\rA program fordítása: %3d %%", pct; fflush() }'
    printf '\rA program fordítása: kész. \n'
  else
    echo "A program fordítása..."
    cat >/dev/null
  fi
}
cmake --build "$build" -j"$(nproc)" --target titkosiras 2>&1 | tee -a "$log" | progress || failed

cd "$build/app"
exec ./titkosiras "$@"
