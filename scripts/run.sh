#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from its own folder build/app/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" run
bash "$root/scripts/build.sh"
cd "$root/build/app"
exec ./titkosiras
