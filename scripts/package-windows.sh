#!/usr/bin/env bash
# Builds the Windows x86-64 program with MinGW-w64 from Debian's own packages and
# source packages, into build-windows/ (or $TITKOS_WINDOWS_BUILD):
#   titkosiras-<version>-windows-x64.zip   the portable folder titkosiras/
#   titkosiras-<version>-setup.exe         the installer (per user or for all users)
# and the test suite cross-built beside them (build/), which check-windows.sh runs.
# Qt and hunspell are built once and kept in $TITKOS_WINDOWS_CACHE (default
# ~/.cache/titkosiras), in folders named by their source version and build options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${TITKOS_WINDOWS_BUILD:-$root/build-windows}
cache=${TITKOS_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/titkosiras}
jobs=${TITKOS_WINDOWS_JOBS:-$(nproc)}
triple=x86_64-w64-mingw32

bash "$root/scripts/deps.sh" g++-mingw-w64-x86-64-posix wine64 wine nsis ninja-build zip unzip \
  dpkg-dev hunspell-hu qt6-translations-l10n

bash "$root/scripts/windows/fetch-sources.sh" "$cache/sources"
qt=$(bash "$root/scripts/windows/build-qt.sh" "$cache/sources" "$cache" "$jobs")
hunspell=$(bash "$root/scripts/windows/build-hunspell.sh" "$cache/sources" "$cache" "$jobs")
dictionary=$(dirname "$(dpkg -L hunspell-hu | grep '/hu_HU\.aff$' | head -n1)")

# The program and its tests. wine runs what ctest starts.
build=$out/build
cmake -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DTITKOS_WINDOWS_PREFIXES="$qt;$hunspell" -DTITKOS_HUNSPELL_PREFIX="$hunspell" \
  -DTITKOS_DICTIONARY_DIR="$dictionary" -DTITKOS_BUILD_BENCH=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine >"$out.configure.log" 2>&1 \
  || { tail -n 40 "$out.configure.log" >&2; exit 1; }
mv "$out.configure.log" "$build/titkos-configure.log"
cmake --build "$build" --parallel "$jobs" >"$build/titkos-build.log" 2>&1 \
  || { grep -A12 -m5 'error' "$build/titkos-build.log" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# Where each line of files.txt comes from.
gcc_dir=$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
mingw_dir=/usr/$triple/lib
source_of() {
  case $1 in
    qt/*) echo "$qt/${1#qt/}" ;;
    gcc) echo "$gcc_dir" ;;
    mingw) echo "$mingw_dir" ;;
    *) echo "package-windows.sh: unknown origin $1" >&2; exit 1 ;;
  esac
}

# bin: the program, its DLLs and plugins; data: what the program reads.
lay_out_binaries() {
  local bin=$1
  mkdir -p "$bin/translations"
  cp "$build/app/titkosiras.exe" "$build/app/titkosiras.com" "$bin/"
  "$triple-strip" "$bin/titkosiras.exe" "$bin/titkosiras.com"
  grep -v '^#' "$root/packaging/windows/files.txt" | while read -r file origin; do
    [ -n "$file" ] || continue
    mkdir -p "$bin/$(dirname "$file")"
    cp "$(source_of "$origin")/$file" "$bin/$file"
    # The debug information stays in the cache; the user gets the code alone.
    "$triple-strip" --strip-unneeded "$bin/$file"
  done
  cp /usr/share/qt6/translations/qtbase_hu.qm "$bin/translations/"
  # Plugins and Qt's Hungarian texts beside the program, wherever it is unpacked.
  printf '[Paths]\r\nPrefix=.\r\nPlugins=.\r\nTranslations=translations\r\n' >"$bin/qt.conf"
}

lay_out_data() {
  local data=$1
  mkdir -p "$data/dict" "$data/licenses"
  cp -r "$root/app/." "$data/"
  cp "$dictionary/hu_HU.aff" "$dictionary/hu_HU.dic" "$data/dict/"
  cp "$root/LICENSE" "$data/LICENSE"
  cp "$stage/licenses/"* "$data/licenses/"
  cp "$root/packaging/windows/NOTICES.txt" "$data/NOTICES.txt"
  sed -i 's/$/\r/' "$data/NOTICES.txt"
}

stage=$out/stage
rm -rf "$stage"
mkdir -p "$stage/licenses"
# The notices of everything the folder bundles.
qt_tarball=$(ls "$cache"/sources/qt6-base_*.orig.tar.* | head -n1)
tar -xf "$qt_tarball" -C "$stage/licenses" --strip-components=2 --wildcards '*/LICENSES/LGPL-3.0-only.txt' \
  '*/LICENSES/GPL-3.0-only.txt' '*/LICENSES/GPL-2.0-only.txt'
for f in "$stage/licenses/"*.txt; do mv "$f" "$stage/licenses/Qt-$(basename "$f")"; done
cp "$hunspell/share/COPYING.LESSER" "$stage/licenses/hunspell-LGPL-2.1.txt"
cp "$hunspell/share/COPYING.MPL" "$stage/licenses/hunspell-MPL-1.1.txt"
cp "$hunspell/share/license.hunspell" "$stage/licenses/hunspell-license.txt"
cp /usr/share/doc/hunspell-hu/copyright "$stage/licenses/hu_HU-szotar.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64-runtime.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime.txt"

# Portable: one folder, the program's folder is its work folder.
portable=$stage/portable/titkosiras
lay_out_binaries "$portable"
lay_out_data "$portable"
zip=$out/titkosiras-$version-windows-x64.zip
rm -f "$zip"
(cd "$stage/portable" && zip -qrX "$zip" titkosiras)

# Installed: bin\ without Pic\ beside it, the data in share\titkosiras\ as on Linux.
installed=$stage/installed
lay_out_binaries "$installed/bin"
lay_out_data "$installed/share/titkosiras"
cp "$build/src/titkosiras.ico" "$installed/titkosiras.ico"
setup=$out/titkosiras-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$installed" -DOUTFILE="$setup" \
  "$root/packaging/windows/titkosiras.nsi" >"$out/makensis.log" 2>&1 \
  || { tail -n 30 "$out/makensis.log" >&2; exit 1; }

echo "$zip"
echo "$setup"
