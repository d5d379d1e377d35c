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
list=/etc/apt/sources.list.d/titkosiras-deb-src.list
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
cleanup() {
  $SUDO rm -f "$entry" "$list"
  $SUDO apt-get update -qq || true
}
trap cleanup EXIT
# The same Debian archives as the deb entries, as deb-src: deb822 files and one-line lists.
src=""
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && [ "$f" != "$entry" ] || continue
  if grep -q '^Types:.*\bdeb\b' "$f" && grep -q 'debian' "$f"; then
    src+=$(sed 's/^Types:.*/Types: deb-src/' "$f")$'\n\n'
  fi
done
lines=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
  | grep -E '^deb[[:space:]]' | grep debian | sed 's/^deb[[:space:]]/deb-src /' || true)
[ -n "$src$lines" ] || { echo "fetch-sources.sh: no Debian archive entry to mirror" >&2; exit 1; }
[ -z "$src" ] || printf '%s\n' "$src" | $SUDO tee "$entry" >/dev/null
[ -z "$lines" ] || printf '%s\n' "$lines" | $SUDO tee "$list" >/dev/null
$SUDO apt-get update -qq
cd "$dest"
# The orig tarballs are enough: they are built as they stand, without Debian's patches.
apt-get source --download-only -qq qt6-base hunspell 2>&1 | grep -v 'unsandboxed' >&2 || true
have qt6-base && have hunspell || { echo "fetch-sources.sh: download failed" >&2; exit 1; }
