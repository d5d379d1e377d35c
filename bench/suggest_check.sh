#!/usr/bin/env bash
# The key suggestion as a user measures it: every test case saved as a puzzle (.kod) and
# solved by its own call of "titkosiras --suggest FILE", once pinned to two cores
# (taskset -c 0,1) and once on every core; each call timed by its wall clock and its
# answer compared with the truth. The texts (data/check_hu.txt) are never used to choose
# the solver's settings. Prints a Markdown table per gaps and length, whether both runs
# answered alike, and the slow calls. Exits non-zero when an answer differs between the
# two runs, a call fails, or a call takes over 2 s.
#
# Usage: bash bench/suggest_check.sh [--quick] [--lengths 40,60,...] [--keys N] [--texts FILE]
#   --quick: one key, lengths 80,150,400 (about a tenth of the full run).
#   --lengths: the cipher lengths (40,60,80,100,150,250,400), each with gaps and without.
#   --keys: random keys per text, length and gap mode (3).
#   --texts: the paragraphs, one a line (bench/data/check_hu.txt).
# TITKOS_CHECK_BUILD sets the build folder (build-bench/), TITKOS_JOBS the build's jobs (4),
# TITKOS_CHECK_CORES the two cores of the pinned run (0,1), for a machine whose first cores
# are taken by other work.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TITKOS_CHECK_BUILD:-$root/build-bench}
lengths=40,60,80,100,150,250,400
keys=3
texts=$root/bench/data/check_hu.txt
while (($#)); do
  case $1 in
    --quick) lengths=80,150,400; keys=1 ;;
    --lengths) lengths=${2:?--lengths needs a list}; shift ;;
    --keys) keys=${2:?--keys needs a number}; shift ;;
    --texts) texts=${2:?--texts needs a file}; shift ;;
    *) echo "usage: $0 [--quick] [--lengths 40,60,...] [--keys N] [--texts FILE]" >&2; exit 2 ;;
  esac
  shift
done
texts=$(realpath "$texts")

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTITKOS_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"${TITKOS_JOBS:-4}" --target titkosiras make_cipher_files >/dev/null
program=$build/app/titkosiras

work=$(mktemp -d "${TMPDIR:-/tmp}/suggest_check.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/bench/make_cipher_files" --out "$work/files" --texts "$texts" --lengths "$lengths" --keys "$keys" >&2
calls=$(grep -vc '^#' "$work/files/index.tsv" || true)

# --suggest needs no display; the offscreen platform keeps Qt from looking for one.
export QT_QPA_PLATFORM=offscreen
# EPOCHREALTIME follows the locale's decimal mark.
export LC_ALL=C

# run NAME [LAUNCHER ...]: every case once, in the index's order; times.tsv gets the case,
# the wall clock before and after the call (seconds) and the exit code.
run() {
  local name=$1 case rest start end status done=0 began=$EPOCHREALTIME
  shift
  mkdir -p "$work/$name"
  {
    echo "# ${*:-every one of $(nproc) cores}, load before $(cut -d' ' -f1-3 /proc/loadavg)"
    while IFS=$'\t' read -r case rest; do
      [[ $case == '#'* ]] && continue
      status=0
      start=$EPOCHREALTIME
      "$@" "$program" --suggest "$work/files/$case.kod" >"$work/$name/$case.out" 2>"$work/$name/$case.err" || status=$?
      end=$EPOCHREALTIME
      printf '%s\t%s\t%s\t%s\n' "$case" "$start" "$end" "$status"
      done=$((done + 1))
      ((done % 200)) || echo "  $name: $done of $calls calls" >&2
    done <"$work/files/index.tsv"
    echo "# load after $(cut -d' ' -f1-3 /proc/loadavg), wall $(python3 -c "print(round($EPOCHREALTIME - $began))") s"
  } >"$work/$name/times.tsv"
}

cores=${TITKOS_CHECK_CORES:-0,1}
echo "Solving $calls ciphers pinned to two cores ($cores) ..." >&2
run two taskset -c "$cores"
echo "Solving them again on every core ..." >&2
run all
python3 "$root/bench/suggest_check.py" "$work/files" "$work/two" "$work/all"
