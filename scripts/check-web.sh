#!/usr/bin/env bash
# Checks the web page that package-web.sh built (build-web/, or $TITKOS_WEB_BUILD) in a
# real browser: the folder is served on 127.0.0.1 by python3's plain static server, and
# Debian's headless Chromium is driven through its DevTools protocol
# (tests/web/drive_page.py): the window shows within 2 s; both demo rounds are imported,
# solved with F5 and Enter and saved, and each .kod reaches IndexedDB byte for byte as
# the Linux build saves it after the same steps, spelling the `titkosiras --suggest`
# text; the window looks as the Linux window does; after a reload the work is still
# there and loads; two tabs keep each other's saves; Ctrl+O's browser picker and a drop
# import a round page; the page's bar downloads and uploads .kod files; a long press of
# a finger opens the palette and a tap gives a letter; the window fits a Chromebook's and
# a phone's screen.
# The Linux side is the program of build/ (scripts/build.sh) in a private X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${TITKOS_WEB_BUILD:-$root/build-web}
check=$site.check
bash "$root/scripts/deps.sh" webcheck
[ -f "$site/index.html" ] && [ -f "$site/titkosiras.wasm" ] \
  || { echo "check-web.sh: no page in $site; run scripts/package-web.sh first" >&2; exit 1; }
step() { echo "== $*"; }
fail() { echo "check-web.sh: $*" >&2; exit 1; }
# Debian's own python3, which has python3-websocket (another one earlier on PATH may not).
python=/usr/bin/python3

step "the Linux build: the same rounds through its window, and --suggest"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target titkosiras >/dev/null
rm -rf "$check"
mkdir -p "$check/linux" "$check/web"
linux=$check/linux
cp -r "$root/build/app" "$linux/app"
rm -f "$linux/app"/*.kod "$linux/app/megfejtések.txt"
cp -r "$linux/app/Pic" "$linux/Pic"
driver=$root/tests/windows/drive_suggest_save.py
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  set -e
  QT_QPA_PLATFORM=xcb "$1" "$2" "$3/app" fordulo1.htm javaslat1.kod "$3/linux.png" -- "$3/app/titkosiras" >"$3/linux1.log"
  QT_QPA_PLATFORM=xcb "$1" "$2" "$3/app" fordulo2.htm javaslat2.kod "$3/linux2.png" -- "$3/app/titkosiras" >"$3/linux2.log"
' _ "$python" "$driver" "$linux" </dev/null
sed -n 's/.*main window [0-9]* at \([0-9]*\),\([0-9]*\),.*/\1 \2/p' "$linux/linux1.log" >"$linux/linux.pos"
[ -s "$linux/linux.pos" ] || fail "no window position in $linux/linux1.log"
for n in 1 2; do
  cp "$linux/app/javaslat$n.kod" "$linux/"
  (cd "$linux/app" && ./titkosiras --suggest "fordulo$n.htm") >"$linux/suggest$n.txt"
done

step "the page in headless Chromium"
port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$python" -m http.server --bind 127.0.0.1 --directory "$site" "$port" >"$check/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  "$python" -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" \
    2>/dev/null && break
  sleep 0.1
done
"$python" "$root/tests/web/drive_page.py" "http://127.0.0.1:$port/index.html" "$linux" "$check/web"
for f in titkosiras.wasm titkosiras.data titkosiras.js; do
  echo "$f: $(stat -c %s "$site/$f") bytes, $(gzip -9c "$site/$f" | wc -c) gzipped"
done
echo "check-web.sh: the page passed; screenshots in $check/web"
