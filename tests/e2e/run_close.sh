#!/usr/bin/env bash
# Runs the close and help test under a window manager in a private X server.
# Usage: bash run_close.sh PROGRAM_FOLDER [OUTPUT_FOLDER]
# The first installed manager of the list is used.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program_folder=${1:?usage: run_close.sh PROGRAM_FOLDER [OUTPUT_FOLDER]}
output_folder=${2:-$PWD}

# Exit code 77 tells ctest to count the test as skipped rather than passed.
missing=()
for tool in Xvfb xdotool xprop wmctrl python3; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: missing ${missing[*]} (bash scripts/deps.sh installs them)"
  exit 77
fi

# As in run_e2e.sh: a free display, and a process group of its own that the
# trap ends when ctest's timeout ends this script.
setsid bash "$here/with_xserver.sh" \
  python3 "$here/drive_close.py" "$program_folder" "$output_folder" openbox icewm </dev/null &
run=$!
trap 'kill -TERM -- "-$run" 2>/dev/null; wait "$run"; exit 1' TERM INT
wait "$run"
