#!/usr/bin/env bash
# Builds hunspell's library for 64-bit Windows (or, with TARGET web, for WebAssembly with
# emscripten) from Debian's orig tarball as one static library, kept in the cache like Qt,
# and prints its prefix (include/hunspell, lib).
# Usage: build-hunspell.sh SOURCES_DIR CACHE_DIR JOBS [TARGET]
set -euo pipefail
sources=$1 cache=$2 jobs=$3 target=${4:-windows}
case $target in
  windows) cxx=x86_64-w64-mingw32-g++-posix ar=x86_64-w64-mingw32-ar ;;
  web) cxx=em++ ar=emar
       . "$(dirname "$0")/../web/emsdk-env.sh" "$cache" ;;
  *) echo "build-hunspell.sh: unknown target $target" >&2; exit 1 ;;
esac
dsc=$(ls "$sources"/hunspell_*.dsc | head -n1)
version=$(basename "$dsc" .dsc); version=${version#hunspell_}
tarball=$(ls "$sources"/hunspell_*.orig.tar.* | head -n1)
flags=(-O2 -std=c++11 -DHUNSPELL_STATIC -DNDEBUG)
hash=$(printf '%s\n' "$cxx" "${flags[@]}" | sha256sum | cut -c1-12)
prefix=$cache/hunspell-$version-$hash
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

work=$prefix.build
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include/hunspell" "$prefix/lib" "$prefix/share"
tar -xf "$tarball" -C "$work" --strip-components=1
lib=$work/src/hunspell
# The library alone: its sources need no configure step (hunvisapi.h comes with them).
ls "$lib"/*.cxx | xargs -P "$jobs" -I{} sh -c '"$0" "$@" -c "{}" -o "{}.o"' "$cxx" "${flags[@]}"
"$ar" rcs "$prefix/lib/libhunspell.a" "$lib"/*.o
cp "$lib"/*.hxx "$lib"/*.h "$prefix/include/hunspell/"
cp "$work/COPYING.LESSER" "$work/COPYING.MPL" "$work/license.hunspell" "$prefix/share/"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
