#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root (dpkg -x) and checks
# it as a user would meet it: its fields and dependencies, the menu entry and
# metainfo against the desktop's own validators, --version, and then the program
# started by the menu entry's Exec line in a private X server with an empty HOME,
# which must come up with the demo rounds listed from the user's own folder and
# save there (tests/e2e/drive_installed.py). Screenshots go to build-package/check/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" check
deb=$(bash "$root/scripts/package.sh" | tail -n 1)
out=$(dirname "$deb")/check
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package_check: $*" >&2; exit 1; }

version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "titkosiras_${version}_amd64.deb" ] || fail "package named $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libhunspell-1.7-0 hunspell-hu; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib"
done

dpkg -x "$deb" "$work/root"
program="$work/root/usr/bin/titkosiras"
[ "$("$program" --version)" = "titkosiras $version" ] || fail "--version says: $("$program" --version)"
desktop-file-validate "$work/root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work/root"/usr/share/metainfo/*.metainfo.xml >/dev/null \
  || appstreamcli validate --no-net "$work/root"/usr/share/metainfo/*.metainfo.xml
icon=$(sed -n 's/^Icon=//p' "$work/root"/usr/share/applications/*.desktop)
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  [ -s "$work/root/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon named $icon"
done
[ -s "$work/root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
[ -d "$work/root/usr/share/titkosiras/Pic" ] || fail "no Pic/ in share/titkosiras"
[ -s "$work/root/usr/share/titkosiras/sugo.html" ] || fail "no help (sugo.html) in share/titkosiras"

# A process group of its own, so an interrupted run takes the X server with it.
# -noreset: the program is started three times, and a server that resets when the
# last client leaves may refuse the next start while it does ("could not connect").
setsid xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  python3 "$root/tests/e2e/drive_installed.py" "$work/root" "$root/tests/data/demo_pages.txt" "$out" \
  </dev/null &
run=$!
trap 'kill -TERM -- "-$run" 2>/dev/null; wait "$run"; rm -rf "$work"; exit 1' TERM INT
wait "$run"
echo "package_check: $(basename "$deb") passed"
