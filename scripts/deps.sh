#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
# Usage: bash scripts/deps.sh [extra-package ...]
set -euo pipefail
packages=(
  cmake g++ make
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-translations-l10n   # Qt's own Hungarian button texts (qtbase_hu)
  fonts-liberation        # Liberation Serif stands in for Times New Roman
  fonts-dejavu-core
  libfontconfig-dev       # the start-up reads the font configuration early, on a thread of its own
  libxcb1-dev             # the window's Motif hints are written on its X11 window
  python3                 # the symbol picture generator
  xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick   # the end-to-end test in a real X server
  openbox icewm wmctrl    # the end-to-end test of the window under two window managers
  clang libclang-rt-14-dev                   # libFuzzer and the sanitizer runtimes
  libbenchmark-dev                           # the benchmarks
  dpkg-dev file                              # the package: dpkg-shlibdeps finds its dependencies
  desktop-file-utils appstream               # the package check validates the menu entry and metainfo
  pkg-config libhunspell-dev hunspell-hu     # the key suggestion: spelling of the word polish
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
