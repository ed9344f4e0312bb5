#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the optimised build and the
# AddressSanitizer + UndefinedBehaviorSanitizer build; a minute of fuzzing for each fuzz target;
# the 32-bit Windows module and its PE check; the 64-bit Windows build with the scenario suite
# under wine64; and the 32-bit Linux build with its tests under qemu-i386.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh \
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine64 qemu-user g++-multilib

for preset in default asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$(nproc)"
done

echo "== fuzz: the waypoint file and the flight plan import, a minute each"
bash scripts/fuzz.sh 60

echo "== win32: the module for 32-bit Windows, and its PE check"
cmake --preset win32 >/dev/null
cmake --build --preset win32
build/default/tools/pecheck/pecheck build/win32/QOR_INS.gau

for preset in win64 linux32; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$(nproc)"
done
