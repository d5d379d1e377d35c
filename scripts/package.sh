#!/usr/bin/env bash
# Builds the Debian package titkosiras_<version>_amd64.deb into build-package/
# (or $TITKOS_PACKAGE_BUILD) and prints its path. Install it with
#   apt install ./build-package/titkosiras_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TITKOS_PACKAGE_BUILD:-$root/build-package}
bash "$root/scripts/deps.sh" package
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DTITKOS_BUILD_TESTS=OFF -DTITKOS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j8 --target titkosiras >&2
# The program only: the package holds no test or benchmark.
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/titkosiras_${version}_amd64.deb"
[ -f "$deb" ] || { echo "package.sh: no $deb" >&2; exit 1; }
echo "$deb"
