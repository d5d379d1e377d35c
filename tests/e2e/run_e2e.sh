#!/usr/bin/env bash
# Runs the end-to-end window test in a private X server.
# Usage: bash run_e2e.sh PROGRAM_FOLDER [OUTPUT_FOLDER]
# PROGRAM_FOLDER holds the built titkosiras beside Pic/ and the demo pages; the
# screenshots and the program's output go to OUTPUT_FOLDER (default: the current one).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program_folder=${1:?usage: run_e2e.sh PROGRAM_FOLDER [OUTPUT_FOLDER]}
output_folder=${2:-$PWD}

# Without these the test cannot run at all; scripts/deps.sh installs them.
# Exit code 77 tells ctest to count the test as skipped rather than passed.
missing=()
for tool in Xvfb xdotool xprop python3; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: missing ${missing[*]} (bash scripts/deps.sh installs them)"
  exit 77
fi
command -v import >/dev/null 2>&1 || echo "note: no ImageMagick import, so no screenshots"

# with_xserver.sh gives the run an X server of its own on a free display, once
# that server takes clients; nothing is read from stdin, which CI does not have.
# The run gets a process group of its own: when ctest's timeout ends this script,
# the trap ends the X server, the driver and the program with it instead of
# leaving them behind.
setsid bash "$here/with_xserver.sh" \
  python3 "$here/drive_window.py" "$program_folder" "$here/../data/demo_pages.txt" \
  "$output_folder" </dev/null &
run=$!
trap 'kill -TERM -- "-$run" 2>/dev/null; wait "$run"; exit 1' TERM INT
wait "$run"
