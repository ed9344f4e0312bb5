#!/bin/sh
# Runs a Windows program under wine with a private prefix, which it creates on first use.
# 64-bit programs run under wine64; 32-bit ones (--win32) under Debian's wine32 loader, in the
# same kind of 64-bit (WoW64) prefix: created by wine64, its own system programs (services,
# the desktop, ...) run natively, and only the program itself needs 32-bit execution, which
# on a machine without it goes through qemu-i386 at about a minute of CPU for each start.
# Every start of wine, and so every 32-bit program wine starts, goes through this script: the
# tests, the flight comparison and scripts/setup-win32-run.sh.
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
wineserver=$(dirname "$wine64")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo wineserver)
prefix=$1
shift
# DLL overrides of a test's own (INS_WINE_DLLOVERRIDES, e.g. "winealsa.drv=d") follow the
# prefix's; one in the caller's WINEDLLOVERRIDES is not taken.
export WINEPREFIX="$prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=${INS_WINE_DLLOVERRIDES:+;$INS_WINE_DLLOVERRIDES}"

# Under qemu-i386 (7.2) a 32-bit guest is given the whole 4 GiB, and on some kernels wine then
# finds the fixed address of its shared user data taken and stops with "failed to map the shared
# user data: c0000018". With a guest space that ends at 0xf7000000 it starts. The variable is
# read by qemu only, so it changes nothing where 32-bit programs run natively; it is set for
# 64-bit starts too, because wineboot starts 32-bit programs while it makes the prefix.
export QEMU_RESERVED_VA=0xf7000000

# A running wineserver writes system.reg at once, so marks of our own say the prefix is made:
# one when wineboot finished, one more when a 32-bit program has then started in it. A prefix
# made while 32-bit programs could not start lacks their half for good, so it is made anew.
ready="$prefix/.wine-run-ready"
ready32="$prefix/.wine-run-ready-win32"
needed=$ready
[ -z "$win32" ] || needed=$ready32

make_prefix() {
  "$wine64" wineboot -i >/dev/null 2>&1 && touch "$ready"
}

# Starts a 32-bit program in the prefix and marks it ready for them; when none starts, prints
# one line naming why, from wine's own complaint.
prove_win32() {
  log="$prefix.win32-start.log"
  # Under qemu-i386 a start takes about a minute of CPU; one that hangs is given up.
  if WINEDEBUG=err+all timeout 900 "$win32" cmd /c exit 0 >"$log" 2>&1 </dev/null; then
    touch "$ready32"
    rm -f "$log"
    return 0
  fi
  cause=$(grep -m1 '^wine: ' "$log" || grep -m1 ':err:' "$log" || tail -n1 "$log")
  echo "wine-run.sh: no 32-bit Windows program starts in $prefix: ${cause:-no output}" >&2
  return 1
}

if [ ! -f "$needed" ]; then
  mkdir -p "$prefix"
  # Tests may start at once; one of them makes the prefix, the others wait for it.
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$needed" ]; then
    [ -f "$ready" ] || make_prefix || {
      echo "wine-run.sh: wineboot could not make the prefix $prefix" >&2
      exit 1
    }
    if [ -n "$win32" ] && ! prove_win32 2>/dev/null; then
      # Made anew once: the prefix may date from a run where 32-bit programs could not start.
      WINEPREFIX="$prefix" "$wineserver" -k >/dev/null 2>&1 || true
      rm -rf "$prefix"
      mkdir -p "$prefix"
      make_prefix || { echo "wine-run.sh: wineboot could not make the prefix $prefix" >&2; exit 1; }
      prove_win32 || exit 1
    fi
  fi
  exec 9>&-
fi
[ $# -gt 0 ] || exit 0
exec "${win32:-$wine64}" "$@"
