#!/usr/bin/env bash
# Runs a command in a private X server of its own and ends the server after it.
# Usage: bash with_xserver.sh COMMAND [ARGUMENT ...]
# The server picks a free display itself (-displayfd), so runs side by side never
# race for one number, and it writes that number only once it takes clients: the
# wait below polls for it rather than sleeping a fixed time, however loaded the
# machine is. -noreset keeps the server's state, the keyboard layout a driver sets
# among it, when the last client goes away between two xdotool calls.
set -euo pipefail
work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp \
  3>"$work/display" </dev/null >"$work/server.log" 2>&1 &
server=$!
deadline=$((SECONDS + 120))
until [ -s "$work/display" ] && grep -q '[0-9]' "$work/display"; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "error: the X server ended before it took clients:"; cat "$work/server.log"; exit 1
  fi
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "error: the X server took no clients within 120 s:"; cat "$work/server.log"; exit 1
  fi
  sleep 0.05
done
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
unset WAYLAND_DISPLAY XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
