#!/usr/bin/env bash
# Checks the Windows build that scripts/package-windows.sh made, under Wine:
#  1. the portable zip holds one folder titkosiras/ with exactly the DLLs and plugins
#     that packaging/windows/files.txt lists, and those are what the program loads;
#  2. the cross-built test suite passes under wine (ctest, offscreen platform);
#  3. the unzipped folder alone runs the program with the windows platform under Xvfb:
#     a demo round imported through the window, F5, Enter, saved; the .kod is the same,
#     byte for byte, as the Linux build's for the same steps; under Openbox the window
#     maximises to more than its normal size and restores to it;
#  4. --suggest on both demo pages and on a file with accented letters in its name,
#     --version and --help answer as the Linux build does;
#  5. setup.exe /S into a fresh Wine prefix: the installed program starts in installed
#     mode, its work folder appears in the user's application data with the demo pages;
#     the uninstaller removes the program and keeps that work folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${TITKOS_WINDOWS_BUILD:-$root/build-windows}
jobs=${TITKOS_WINDOWS_JOBS:-$(nproc)}
build=$out/build
triple=x86_64-w64-mingw32
fail() { echo "check-windows.sh: $*" >&2; exit 1; }
step() { echo "== $*"; }
# The window is driven under Xvfb with xdotool, as the end-to-end tests drive it.
bash "$root/scripts/deps.sh" test

[ -f "$build/CMakeCache.txt" ] || fail "no Windows build in $build: run scripts/package-windows.sh first"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")
qt=${toolchain%/lib/cmake/Qt6/qt.toolchain.cmake}
zip=$out/titkosiras-$version-windows-x64.zip
setup=$out/titkosiras-$version-setup.exe
[ -f "$zip" ] && [ -f "$setup" ] || fail "missing $zip or $setup"
gcc_dir=$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
mingw_dir=/usr/$triple/lib

check=$out/check
if [ -d "$check" ]; then
  for prefix in "$check"/prefix-*; do [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; done
  rm -rf "$check"
fi
mkdir -p "$check"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their install prompt would wait forever.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH WINEQT_QPA_PLATFORM QT_QPA_PLATFORM
prefixes=()
# new_prefix NAME: a fresh Wine prefix in $prefix, ended with the script.
new_prefix() {
  prefix=$check/prefix-$1
  WINEPREFIX=$prefix wineboot -i >/dev/null 2>&1
  prefixes+=("$prefix")
}
cleanup() {
  for p in "${prefixes[@]}"; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done
}
trap cleanup EXIT

# ---------------------------------------------------------------- 1. the folder
step "the portable folder"
portable=$check/portable
mkdir -p "$portable"
(cd "$portable" && unzip -q "$zip")
[ "$(ls "$portable")" = titkosiras ] || fail "the zip holds more than the folder titkosiras/: $(ls "$portable")"
app=$portable/titkosiras
for need in titkosiras.exe titkosiras.com qt.conf Pic fordulo1.htm fordulo2.htm sugo.html nyelv dict/hu_HU.aff dict/hu_HU.dic \
            translations/qtbase_hu.qm LICENSE NOTICES.txt licenses; do
  [ -e "$app/$need" ] || fail "the folder lacks $need"
done
listed=$(grep -v '^#' "$root/packaging/windows/files.txt" | awk 'NF { print $1 }' | sort)
present=$(cd "$app" && find . -iname '*.dll' | sed 's|^\./||' | sort)
[ "$listed" = "$present" ] || fail "the folder's DLLs are not those of files.txt:
$(diff <(echo "$listed") <(echo "$present") || true)"
# What the program and its plugins load, among the DLLs that Qt and MinGW-w64 have.
plugins=$(echo "$listed" | grep / | sed "s|^|$app/|")
loaded=$(python3 "$root/scripts/windows/dll-closure.py" "$triple-objdump" "$qt/bin:$gcc_dir:$mingw_dir" \
  "$app/titkosiras.exe" $plugins | sort)
[ "$loaded" = "$(echo "$listed" | grep -v /)" ] || fail "the program loads other DLLs than files.txt lists:
$(diff <(echo "$listed" | grep -v /) <(echo "$loaded") || true)"
echo "$(echo "$present" | wc -l) DLLs, each loaded by the program or its plugins"
# The console twin starts from the folder alone: it needs no DLL besides the system's.
twin_dlls=$("$triple-objdump" -p "$app/titkosiras.com" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
[ "$twin_dlls" = "kernel32.dll msvcrt.dll " ] || fail "titkosiras.com loads $twin_dlls"
# What the user gets is code alone: no debug information in any binary.
while IFS= read -r -d '' binary; do
  ! "$triple-objdump" -h "$binary" | grep -q '\.debug' || fail "${binary#"$app/"} carries debug information"
done < <(find "$app" \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.com' \) -print0)
echo "titkosiras.exe, titkosiras.com and the DLLs stripped; $(du -sm "$app" | cut -f1) MB unpacked"

# ---------------------------------------------------------------- 2. the test suite
step "the test suite under wine"
fonts=$check/fonts
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/"
new_prefix tests; tests_prefix=$prefix
# Wine hands WINEQT_ variables to the program as QT_ (the QT_ ones it does not pass);
# QtTest writes to the debugger channel unless told otherwise; the offscreen platform
# reads its fonts from a folder. The DLLs come from where they were built.
WINEPREFIX=$tests_prefix WINEPATH="Z:$qt/bin;Z:$gcc_dir;Z:$mingw_dir" \
  WINEQT_FORCE_STDERR_LOGGING=1 WINEQT_QPA_FONTDIR="Z:$fonts" \
  ctest --test-dir "$build" -j"$jobs" --timeout 300 --output-on-failure

# ---------------------------------------------------------------- 3. the window
step "a demo round solved in the window, Linux and Windows"
linux_build=$out/linux
cmake -S "$root" -B "$linux_build" -DCMAKE_BUILD_TYPE=Release -DTITKOS_BUILD_TESTS=OFF \
  -DTITKOS_BUILD_BENCH=OFF >/dev/null
cmake --build "$linux_build" -j"$jobs" --target titkosiras >/dev/null
linux_app=$check/linux/app
mkdir -p "$(dirname "$linux_app")"
cp -r "$linux_build/app" "$linux_app"
rm -f "$linux_app"/*.kod "$linux_app/megfejtések.txt"
new_prefix portable; portable_prefix=$prefix
driver=$root/tests/windows/drive_suggest_save.py
# No WINEPATH: the folder alone must be enough.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  set -e
  QT_QPA_PLATFORM=xcb python3 "$1" "$2" fordulo1.htm javaslat.kod "$4/linux.png" -- "$2/titkosiras"
  WINEPREFIX="$5" python3 "$1" "$3" fordulo1.htm javaslat.kod "$4/windows.png" -- wine "$3/titkosiras.exe"
' _ "$driver" "$linux_app" "$app" "$check" "$portable_prefix" </dev/null
cmp "$linux_app/javaslat.kod" "$app/javaslat.kod" || fail "the .kod files differ"
echo "javaslat.kod: $(stat -c %s "$app/javaslat.kod") bytes, the same on both"

step "maximise under a window manager"
# The prefix's server must be started under this X server, or the window has no display.
WINEPREFIX=$portable_prefix wineserver -k 2>/dev/null || true
xvfb-run -a -s "-screen 0 1366x768x24" bash "$root/tests/windows/maximise.sh" "$app" \
  "$portable_prefix" "$check" </dev/null || fail "the window does not maximise under Openbox"

# ---------------------------------------------------------------- 4. --suggest
step "the command-line forms: --suggest on the demo pages, --version, --help"
for arguments in "--suggest fordulo1.htm" "--suggest fordulo2.htm" --version --help; do
  # shellcheck disable=SC2086
  want=$(cd "$linux_app" && ./titkosiras $arguments)
  # Windows ends its lines with CR LF.
  # shellcheck disable=SC2086
  got=$(cd "$app" && WINEPREFIX=$portable_prefix wine titkosiras.exe $arguments | tr -d '\r')
  [ -n "$want" ] && [ "$got" = "$want" ] || fail "$arguments: Windows printed
$got
Linux printed
$want"
  # Typed in cmd as a user types it: the bare name finds the console twin.
  # shellcheck disable=SC2086
  got=$(cd "$app" && WINEPREFIX=$portable_prefix wine cmd /c titkosiras $arguments | tr -d '\r')
  [ "$got" = "$want" ] || fail "cmd /c titkosiras $arguments printed
$got"
  echo "$arguments: the same answer, from titkosiras.exe and from cmd"
done
# An interactive cmd (the prompt a user types at) does not wait for a window program;
# the twin is waited for, so the answer comes before the next prompt: the output ends
# with the prompt, on a line of its own after the answer.
for arguments in --help "--suggest fordulo1.htm"; do
  want=$(cd "$linux_app" && ./titkosiras $arguments | tail -n1)
  session=$(cd "$app" && printf 'titkosiras %s\r\n' "$arguments" \
    | WINEPREFIX=$portable_prefix wine cmd 2>&1 | tr -d '\r')
  last=$(printf '%s\n' "$session" | grep -v '^$' | tail -n1)
  # The typed line is not echoed from a pipe: a one-line answer stands after the first prompt.
  before=$(printf '%s\n' "$session" | grep -v '^$' | tail -n2 | head -n1 | sed 's/^[A-Z]:[^>]*>//')
  [[ "$last" =~ ^[A-Z]:.*'>'$ ]] && [ "$before" = "$want" ] || fail "titkosiras $arguments at cmd's prompt: the answer did not come before the next prompt:
$session"
  echo "titkosiras $arguments at cmd's prompt: the answer, then the prompt"
done
code=0
(cd "$app" && WINEPREFIX=$portable_prefix wine cmd /c titkosiras --nincs-ilyen >/dev/null 2>&1) || code=$?
[ "$code" -eq 2 ] || fail "cmd /c titkosiras --nincs-ilyen ended with $code, not 2"
echo "cmd /c titkosiras --nincs-ilyen: exit code 2, as on Linux"
# A file name with accented letters, typed on a console: it must reach the program whole,
# whatever the local 8-bit code page can spell. Wine hands the program its arguments from
# the UTF-8 locale.
accented="első forduló.htm"
cp "$linux_app/fordulo1.htm" "$linux_app/$accented"
cp "$app/fordulo1.htm" "$app/$accented"
want=$(cd "$linux_app" && ./titkosiras --suggest "$accented")
got=$(cd "$app" && LC_ALL=C.UTF-8 WINEPREFIX=$portable_prefix wine titkosiras.exe --suggest "$accented" | tr -d '\r')
[ -n "$want" ] && [ "$got" = "$want" ] || fail "--suggest \"$accented\": Windows printed
$got
Linux printed
$want"
rm -f "$linux_app/$accented" "$app/$accented"
echo "--suggest \"$accented\": the same answer"

# ---------------------------------------------------------------- 5. the installer
step "the installer"
new_prefix install; install_prefix=$prefix
WINEPREFIX=$install_prefix wine "$setup" /S
WINEPREFIX=$install_prefix wineserver -w
# Wine's user is the Unix one.
user=$(id -un)
drive=$install_prefix/drive_c
# "Just me" is the default, for Wine's user (an administrator) too.
instdir=$drive/users/$user/AppData/Local/Programs/titkosiras
[ ! -e "$drive/Program Files/titkosiras" ] || fail "setup.exe /S installed for all users, not just for the user"
[ -x "$instdir/bin/titkosiras.exe" ] && [ -f "$instdir/bin/titkosiras.com" ] \
  || fail "setup.exe /S installed no titkosiras.exe and titkosiras.com for the user"
[ -d "$instdir/share/titkosiras/Pic" ] && [ -f "$instdir/share/titkosiras/sugo.html" ] && [ -f "$instdir/uninstall.exe" ] || fail "the installation in $instdir is incomplete"
shortcut=$(find "$drive" -path '*Start Menu/Programs/Titkosírás megfejtő.lnk' | head -n1)
[ -n "$shortcut" ] || fail "no Start-menu entry"
# reg prints in the console's code page: the entry is known by its uninstall command.
registered() {
  WINEPREFIX=$install_prefix wine reg query "$1\Software\Microsoft\Windows\CurrentVersion\Uninstall\titkosiras" \
    /v UninstallString 2>/dev/null | grep -q 'uninstall.exe'
}
registered HKCU || fail "no uninstaller entry in the user's Apps & features"
# What Apps & features shows beside the name: publisher, version, size.
entry=$(WINEPREFIX=$install_prefix wine reg query \
  'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\titkosiras' 2>/dev/null | tr -d '\r')
for value in Publisher DisplayVersion EstimatedSize; do
  grep -q "^ *$value " <<<"$entry" || fail "the Apps & features entry has no $value:
$entry"
done
grep -q "DisplayVersion *REG_SZ *$version\$" <<<"$entry" || fail "the entry's version is not $version"
size=$(sed -n 's/^ *EstimatedSize *REG_DWORD *0x\([0-9a-fA-F]*\)$/\1/p' <<<"$entry")
[ -n "$size" ] && [ $((16#$size)) -gt 1000 ] || fail "the entry's size is $size"
echo "Apps & features: publisher, version $version, $((16#$size)) kB"
echo "installed in ${instdir#"$drive/"}, Start-menu entry ${shortcut#"$drive/"}"

work=$drive/users/$user/AppData/Roaming/titkosiras
# The prefix's server must be started under the X server, or its windows have no display.
WINEPREFIX=$install_prefix wineserver -w
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  (WINEPREFIX="$1" exec wine "$2" </dev/null >"$3/installed.log" 2>&1) &
  shown=1
  for i in $(seq 1 600); do
    xdotool search --onlyvisible --name "^Titkosírás megfejtő$" >/dev/null 2>&1 && { shown=0; break; }
    sleep 0.2
  done
  sleep 1
  import -window root "$3/installed.png" || true
  WINEPREFIX="$1" wineserver -k
  exit $shown
' _ "$install_prefix" "$instdir/bin/titkosiras.exe" "$check" </dev/null \
  || fail "the installed program showed no window (see $check/installed.log)"
for page in fordulo1.htm fordulo2.htm; do
  [ -f "$work/$page" ] || fail "the installed program's work folder ${work#"$drive/"} lacks $page"
done
echo "work folder ${work#"$drive/"} made with the demo pages"

WINEPREFIX=$install_prefix wine "$instdir/uninstall.exe" /S
# The uninstaller runs a copy of itself and returns at once: wait for the copy.
WINEPREFIX=$install_prefix wineserver -w
[ ! -e "$instdir" ] || fail "the uninstaller left $(find "$instdir" | head -n5)"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
[ -f "$work/fordulo1.htm" ] || fail "the uninstaller removed the user's work folder"
echo "uninstalled; the work folder is kept"
echo "check-windows.sh: all checks passed"
