#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing. Each script asks
# for its own task, so starting the program never pulls in what only the tests,
# the benchmarks, the fuzzers or the package check use.
# Usage: bash scripts/deps.sh [TASK ...] [extra-package ...]
#   run      building and running the program (the default when no task is named)
#   test     the whole test suite: widget tests, end-to-end tests in a real X server
#   bench    the benchmarks
#   fuzz     the libFuzzer targets (clang)
#   package  the Debian package
#   check    the package built and started as a user meets it
#   fixtures the demo pages saved as a browser saves them (tools/make_page_fixtures.py)
#   web      the web page (WebAssembly, Debian's emscripten; Qt and hunspell from source)
#   webcheck the web page driven in headless Chromium
set -euo pipefail

run=(
  cmake g++ make
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-translations-l10n   # Qt's own Hungarian button texts (qtbase_hu)
  fonts-liberation        # Liberation Serif stands in for Times New Roman
  fonts-dejavu-core
  libfontconfig-dev       # the start-up reads the font configuration early, on a thread of its own
  libxcb1-dev             # the window's Motif hints are written on its X11 window
  pkg-config libhunspell-dev hunspell-hu     # the key suggestion: spelling of the word polish
)
# A real X server and the tools that drive the window in it.
xserver=(xvfb xauth xdotool x11-utils x11-xkb-utils)
test=(
  python3                 # the end-to-end drivers; the generators the tests cross-check
  "${xserver[@]}" imagemagick   # the end-to-end test in a real X server, its screenshots
  openbox icewm wmctrl    # the end-to-end test of the window under two window managers
)
bench=(
  libbenchmark-dev        # the benchmarks
  python3 xvfb xauth      # the start-up to the first frame, timed on a private X server
)
fuzz=(clang libclang-rt-14-dev)   # libFuzzer and the sanitizer runtimes
fixtures=(python3 chromium)       # Chromium rewrites the demo pages as its saves do
package=(dpkg-dev file)           # dpkg-shlibdeps finds the package's dependencies
check=(
  "${package[@]}"
  desktop-file-utils appstream    # the menu entry and metainfo against the desktop's validators
  python3 "${xserver[@]}" imagemagick   # the installed program started and driven, its screenshots
)
web=(
  emscripten ninja-build dpkg-dev   # the WebAssembly compiler; Qt's build; apt-get source
  hunspell-hu fonts-liberation fonts-dejavu-core fontconfig   # the page's dictionary and fonts
)
webcheck=(
  chromium                # the page in a real browser, driven through its DevTools protocol
  python3-websocket       # the protocol's messages
  python3 imagemagick "${xserver[@]}"   # the driver; the screenshots; the Linux window beside it
)

packages=()
while [ $# -gt 0 ]; do
  case $1 in
    run) ;;
    test) packages+=("${test[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    package) packages+=("${package[@]}") ;;
    check) packages+=("${check[@]}") ;;
    fixtures) packages+=("${fixtures[@]}") ;;
    web) packages+=("${web[@]}") ;;
    webcheck) packages+=("${webcheck[@]}") ;;
    *) break ;;
  esac
  shift
done
# Every task builds the program first; the rest are extra packages.
packages=("${run[@]}" "${packages[@]}" "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  # Each package once, in the order first asked for.
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
