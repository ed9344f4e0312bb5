#!/bin/sh
# Runs a Windows program under wine with a private prefix, which it creates on first use.
# 64-bit programs run under wine64; 32-bit ones (--win32) under Debian's wine32 loader, in the
# same kind of 64-bit (WoW64) prefix: created by wine64, its own system programs (services,
# the desktop, ...) run natively, and only the program itself needs 32-bit execution, which
# on a machine without it goes through qemu-i386 at about a minute of CPU for each start.
# Usage: wine-run.sh [--win32] PREFIX [PROGRAM [ARG...]]; without a program, only the prefix.
set -eu
win32=
if [ "$1" = --win32 ]; then
  win32=/usr/lib/wine/wine
  [ -x "$win32" ] || { echo "wine-run.sh: $win32 is missing (Debian's wine32)" >&2; exit 1; }
  shift
fi
if [ -x /usr/lib/wine/wine64 ]; then
  wine64=/usr/lib/wine/wine64
else
  wine64=$(command -v wine64 || command -v wine)
fi
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# A running wineserver writes system.reg at once, so a mark of our own says the prefix is made.
ready="$prefix/.wine-run-ready"
if [ ! -f "$ready" ]; then
  mkdir -p "$prefix"
  # Tests may start at once; one of them creates the prefix, the others wait for it.
  flock "$prefix.lock" sh -c '[ -f "$1" ] || { "$0" wineboot -i >/dev/null 2>&1 && touch "$1"; }' \
    "$wine64" "$ready"
fi
[ $# -gt 0 ] || exit 0
exec "${win32:-$wine64}" "$@"
