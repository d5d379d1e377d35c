#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/app/).
# Usage: bash scripts/build.sh [extra cmake -D options ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
