#!/usr/bin/env bash
# A build never reaches the user's files. The program started from the build's
# own program folder works in the user's folder, out of the build tree; a build
# after the user saved a round page named like a demo page (and a .kod and the
# store) leaves them byte for byte, and so does the program's next start.
# Usage: build_keeps_user_files.sh BUILD_FOLDER PROGRAM_FOLDER SOURCE_FOLDER
set -euo pipefail
build=$(realpath "$1")
app=$(realpath "$2")
source=$(realpath "$3")
fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp/home XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config \
  XDG_CACHE_HOME=$tmp/cache QT_QPA_PLATFORM=offscreen TITKOS_EXIT_AFTER_FIRST_FRAME=1
mkdir -p "$HOME"
work=$XDG_DATA_HOME/titkosiras
listing() { (cd "$app" && find . -newer "$tmp/start" -print | sort); }

touch "$tmp/start"
sleep 1
"$app/titkosiras" </dev/null >"$tmp/first.log" 2>&1 || fail "the first start: $(cat "$tmp/first.log")"
[ -f "$work/fordulo1.htm" ] || fail "the program made no work folder with the demo pages in $work"
changed=$(listing)
[ -z "$changed" ] || fail "the program wrote into the build's folder: $changed"
case "$(realpath "$work")/" in
  "$build"/*) fail "the work folder $work lies in the build tree" ;;
esac

# What the user saved: a round page of their own under a demo page's name, a
# saved puzzle and a store line.
printf '<HTML><BODY>a felhaszn\xe1l\xf3 saj\xe1t oldala<IMG SRC="pic/t3.gif"></BODY></HTML>\r\n' \
  >"$work/fordulo1.htm"
printf '<e0><b1>\r\n' >"$work/munkam.kod"
printf 'eb\r\n' >"$work/megfejtések.txt"
sums=$(cd "$work" && sha256sum fordulo1.htm munkam.kod megfejtések.txt)

cmake --build "$build" --target app_folder >"$tmp/build.log" 2>&1 \
  || fail "the build: $(cat "$tmp/build.log")"
cmp -s "$app/fordulo1.htm" "$source/app/fordulo1.htm" \
  || fail "the build did not lay out its own demo page"
(cd "$work" && sha256sum --quiet -c - <<<"$sums") || fail "the build changed the user's files"

"$app/titkosiras" </dev/null >"$tmp/second.log" 2>&1 || fail "the second start: $(cat "$tmp/second.log")"
(cd "$work" && sha256sum --quiet -c - <<<"$sums") || fail "the next start changed the user's files"
echo "the user's files in $work are as they were saved"
