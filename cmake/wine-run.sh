#!/bin/sh
# Runs a Windows program under wine64 with a private prefix, which it creates on first use.
# Usage: wine-run.sh PREFIX PROGRAM [ARG...]
set -eu
prefix=$1
shift

if [ -x /usr/lib/wine/wine64 ]; then
  wine=/usr/lib/wine/wine64
else
  wine=$(command -v wine64 || command -v wine)
fi
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$(dirname "$prefix")"
  # Tests may start at once; one of them creates the prefix, the others wait for it.
  flock "$prefix.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || "$0" wineboot -i >/dev/null 2>&1' "$wine"
fi
exec "$wine" "$@"
