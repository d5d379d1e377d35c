#!/usr/bin/env bash
# Builds a static, single-threaded qtbase for WebAssembly from Debian's orig tarball with
# Debian's emscripten and prints the folder it is installed in. Kept in the cache, in a
# folder named by the Qt source version, the emscripten version and a hash of the options
# below, so an unchanged second run costs nothing.
# Usage: build-qt.sh SOURCES_DIR CACHE_DIR JOBS
set -euo pipefail
sources=$1 cache=$2 jobs=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/web/emsdk-env.sh" "$cache"
dsc=$(ls "$sources"/qt6-base_*.dsc | head -n1)
version=$(basename "$dsc" .dsc); version=${version#qt6-base_}
tarball=$(ls "$sources"/qt6-base_*.orig.tar.* | head -n1)
emversion=$(cat /usr/share/emscripten/emscripten-version.txt | tr -d '"\n')

# Core, Gui, Widgets, Test and the wasm platform; one thread, so that any static server
# can host the page (threads need SharedArrayBuffer, and so COOP/COEP headers).
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DFEATURE_thread=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF
  -DFEATURE_png=ON -DFEATURE_gif=ON -DFEATURE_jpeg=OFF
)
hash=$(printf '%s\n' "$emversion" "${options[@]}" | sha256sum | cut -c1-12)
prefix=$cache/qt-wasm-$version-$hash
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

work=$prefix.build
rm -rf "$work" "$prefix"
mkdir -p "$work/src"
echo "Building Qt $version for WebAssembly ($jobs jobs) in $work" >&2
tar -xf "$tarball" -C "$work/src" --strip-components=1
cmake -G Ninja -S "$work/src" -B "$work/build" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}" >"$work/configure.log" 2>&1 \
  || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 \
  || { grep -B2 -A20 -m3 'error' "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 \
  || { tail -n 40 "$work/install.log" >&2; exit 1; }
cp "$work/configure.log" "$prefix/configure.log"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
