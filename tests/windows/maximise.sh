#!/usr/bin/env bash
# The Windows program's window maximises under a window manager, as on Linux, and
# restores to its normal size. Windows greys maximise for a window with Qt's fixed-size
# hint, and Wine hands the same refusal to the window manager, so the check runs the
# program under Wine with Openbox managing its window.
# Usage (inside an X server of its own): maximise.sh PROGRAM_FOLDER WINEPREFIX OUTPUT_FOLDER
set -euo pipefail
app=$1
export WINEPREFIX=$2
out=$3
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
sleep 1
(cd "$app" && exec wine titkosiras.exe </dev/null >"$out/maximise.log" 2>&1) &
disown   # ended with the prefix's server at the end, not waited for
window=
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --name "^Titkosírás megfejtő$" 2>/dev/null | head -n1) || true
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "maximise.sh: the program showed no window (see $out/maximise.log)" >&2; exit 1; }
sleep 1
size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: *//p'; }
area() { local w=${1%x*} h=${1#*x}; echo $((w * h)); }
normal=$(size)
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
maximised=$normal
for _ in $(seq 1 50); do
  maximised=$(size)
  [ "$maximised" != "$normal" ] && break
  sleep 0.1
done
import -window root "$out/maximised.png" 2>/dev/null || true
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
restored=$maximised
for _ in $(seq 1 50); do
  restored=$(size)
  [ "$restored" = "$normal" ] && break
  sleep 0.1
done
echo "normal $normal, maximised $maximised, restored $restored"
[ "$(area "$maximised")" -gt "$(area "$normal")" ] \
  || { echo "maximise.sh: the maximised window is no larger than the normal one" >&2; exit 1; }
[ "$restored" = "$normal" ] \
  || { echo "maximise.sh: restored, the window is $restored, not $normal" >&2; exit 1; }
