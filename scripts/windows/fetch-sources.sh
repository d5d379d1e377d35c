#!/usr/bin/env bash
# Puts Debian's source packages of qt6-base and hunspell into $1 (a cache folder), once.
# apt reads source packages only through a deb-src entry, so one for the archive this
# machine already uses is added for the download and taken out again afterwards.
set -euo pipefail
dest=$1
mkdir -p "$dest"
have() { compgen -G "$dest/$1_*.orig.tar.*" >/dev/null; }
if have qt6-base && have hunspell; then exit 0; fi

entry=/etc/apt/sources.list.d/titkosiras-deb-src.sources
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
cleanup() {
  $SUDO rm -f "$entry"
  $SUDO apt-get update -qq || true
}
trap cleanup EXIT
# The same archives as the deb entries, with Types: deb-src.
src=""
for f in /etc/apt/sources.list.d/*.sources; do
  [ "$f" = "$entry" ] && continue
  if grep -q '^Types:.*\bdeb\b' "$f" && grep -q 'debian' "$f"; then
    src+=$(sed 's/^Types:.*/Types: deb-src/' "$f")$'\n\n'
  fi
done
if [ -f /etc/apt/sources.list ]; then
  src+=$(sed -n 's/^deb \(.*debian.*\)$/Types: deb-src\nURIs: \1/p' /etc/apt/sources.list \
    | awk '/^URIs:/ { split($0, a, " "); print "URIs: " a[2]; print "Suites: " a[3];
                       c = ""; for (i = 4; i <= length(a); i++) c = c " " a[i];
                       print "Components:" c; print ""; next } { print }')
fi
[ -n "$src" ] || { echo "fetch-sources.sh: no Debian archive entry to mirror" >&2; exit 1; }
printf '%s\n' "$src" | $SUDO tee "$entry" >/dev/null
$SUDO apt-get update -qq
cd "$dest"
# The orig tarballs are enough: they are built as they stand, without Debian's patches.
apt-get source --download-only -qq qt6-base hunspell 2>&1 | grep -v 'unsandboxed' >&2 || true
have qt6-base && have hunspell || { echo "fetch-sources.sh: download failed" >&2; exit 1; }
