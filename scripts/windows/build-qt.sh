#!/usr/bin/env bash
# Builds a minimal qtbase for 64-bit Windows from Debian's orig tarball and prints the
# folder it is installed in. The build is kept in the cache, in a folder named by the
# Qt source version and a hash of the options below and the toolchain file, so any
# change to either builds anew and an unchanged second run costs nothing.
# Usage: build-qt.sh SOURCES_DIR CACHE_DIR JOBS
set -euo pipefail
sources=$1 cache=$2 jobs=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
dsc=$(ls "$sources"/qt6-base_*.dsc | head -n1)
version=$(basename "$dsc" .dsc); version=${version#qt6-base_}
tarball=$(ls "$sources"/qt6-base_*.orig.tar.* | head -n1)

# Core, Gui, Widgets, Test and the windows platform plugin; the image formats, fonts
# and regular expressions from Qt's bundled copies, so the folder needs no other DLL.
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
  # Debian's tarball has no 3rdparty/wintab.
  -DFEATURE_tabletevent=OFF
  # No OpenGL at all: with dynamic GL off the input must be "no" too.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_vulkan=OFF
  # DirectWrite 3 depends on Direct2D.
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_fontconfig=OFF
  -DFEATURE_png=ON -DFEATURE_system_png=OFF -DFEATURE_gif=ON -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_zstd=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_pkg_config=OFF
)
hash=$( { printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-$hash
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

work=$cache/qt-$version-$hash.build
rm -rf "$work" "$prefix"
mkdir -p "$work/src"
echo "Building Qt $version for Windows ($jobs jobs) in $work" >&2
tar -xf "$tarball" -C "$work/src" --strip-components=1
cmake -G Ninja -S "$work/src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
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
