#!/usr/bin/env bash
# Builds the program as a web page, for WebAssembly with Debian's emscripten, from Debian's
# own packages and its qt6-base and hunspell source packages, into build-web/ (or
# $TITKOS_WEB_BUILD): index.html, titkosiras.js, .wasm and .data (the pictures, language
# data, dictionary, fonts and demo rounds), Qt's loader, the touch translation, an icon
# and a web app manifest. Any static web server can serve that folder: the page runs on
# one thread, so it needs no special headers.
# Qt and hunspell are built once and kept in $TITKOS_WEB_CACHE (default
# ~/.cache/titkosiras, beside the Windows build's), in folders named by their source
# version and build options. The CMake build tree is build-web.tree/ beside the page.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${TITKOS_WEB_BUILD:-$root/build-web}
tree=$out.tree
cache=${TITKOS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/titkosiras}
jobs=${TITKOS_WEB_JOBS:-$(nproc)}

bash "$root/scripts/deps.sh" web
bash "$root/scripts/windows/fetch-sources.sh" "$cache/sources"
qt=$(bash "$root/scripts/web/build-qt.sh" "$cache/sources" "$cache" "$jobs")
hunspell=$(bash "$root/scripts/windows/build-hunspell.sh" "$cache/sources" "$cache" "$jobs" web)
. "$root/scripts/web/emsdk-env.sh" "$cache"
dictionary=$(dirname "$(dpkg -L hunspell-hu | grep '/hu_HU\.aff$' | head -n1)")

# The page's data: the program folder as on the desktop, the dictionary in dict/ as on
# Windows, and the fonts the window asks for, which a browser does not lend to a canvas.
data=$tree/data
rm -rf "$data"
mkdir -p "$data/dict" "$data/fonts"
cp -r "$root/app/." "$data/"
cp "$dictionary/hu_HU.aff" "$dictionary/hu_HU.dic" "$data/dict/"
while read -r font; do
  cp "$(fc-list -f '%{file}\n' | grep "/$font\$" | head -n1)" "$data/fonts/"
done <<'FONTS'
DejaVuSans.ttf
DejaVuSans-Bold.ttf
LiberationSans-Regular.ttf
LiberationSans-Bold.ttf
LiberationSerif-Regular.ttf
LiberationSerif-Bold.ttf
FONTS

# The link packs the data; its stamp changes only when the data does.
stamp=$(cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum)
[ "$(cat "$data.stamp" 2>/dev/null)" = "$stamp" ] || echo "$stamp" >"$data.stamp"

cmake -G Ninja -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$EMSDK/emscripten/cmake/Modules/Platform/Emscripten.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DTITKOS_HUNSPELL_PREFIX="$hunspell" -DTITKOS_WEB_DATA="$data" \
  -DTITKOS_BUILD_TESTS=OFF -DTITKOS_BUILD_BENCH=OFF >"$out.configure.log" 2>&1 \
  || { tail -n 40 "$out.configure.log" >&2; exit 1; }
mv "$out.configure.log" "$tree/titkos-configure.log"
cmake --build "$tree" --parallel "$jobs" --target titkosiras >"$tree/titkos-build.log" 2>&1 \
  || { grep -A12 -m5 'error' "$tree/titkos-build.log" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out/licenses"
cp "$tree/app/titkosiras.js" "$tree/app/titkosiras.wasm" "$tree/app/titkosiras.data" "$out/"
cp "$qt/plugins/platforms/qtloader.js" "$out/"
cp "$root/packaging/web/index.html" "$root/packaging/web/manifest.webmanifest" \
  "$root/packaging/web/touch.js" "$root/packaging/web/files.js" "$out/"
cp "$root/packaging/icons/256x256/titkosiras.png" "$root/packaging/icons/scalable/titkosiras.svg" "$out/"
# The notices of everything the page bundles.
cp "$root/LICENSE" "$out/licenses/LICENSE"
tar -xf "$(ls "$cache"/sources/qt6-base_*.orig.tar.* | head -n1)" -C "$out/licenses" --strip-components=2 \
  --wildcards '*/LICENSES/LGPL-3.0-only.txt' '*/LICENSES/GPL-3.0-only.txt' '*/LICENSES/GPL-2.0-only.txt'
for f in "$out/licenses/"*-only.txt; do mv "$f" "$out/licenses/Qt-$(basename "$f")"; done
cp "$hunspell/share/COPYING.LESSER" "$out/licenses/hunspell-LGPL-2.1.txt"
cp "$hunspell/share/COPYING.MPL" "$out/licenses/hunspell-MPL-1.1.txt"
cp /usr/share/doc/hunspell-hu/copyright "$out/licenses/hu_HU-szotar.txt"
cp /usr/share/doc/fonts-liberation/copyright "$out/licenses/fonts-liberation.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$out/licenses/fonts-dejavu.txt"
cp /usr/share/doc/emscripten/copyright "$out/licenses/emscripten-runtime.txt"
echo "$out"
