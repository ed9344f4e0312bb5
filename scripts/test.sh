#!/usr/bin/env bash
# Installs what is missing, then runs every preset's workflow (configure, build, test), in turn:
# the optimised build and its tests; the same under AddressSanitizer and UndefinedBehaviorSanitizer;
# a minute of fuzzing for each fuzz target; the 32-bit Windows build with its PE check, the
# scenario suite and a flight under wine32 (set up by scripts/setup-win32-run.sh); the 64-bit
# Windows build with the scenario suite under wine64; and the 32-bit Linux build with its tests
# under qemu-i386. The optimised build's tests and the 32-bit Windows build's each fly a short
# route in FlightGear (installed here, about 1.8 GB), started headless by the test itself.
# In CI (CI set) a test that cannot run fails instead of skipping.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh \
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine64 qemu-user g++-multilib \
  clang libclang-rt-14-dev \
  flightgear dbus-daemon
# 32-bit programs through qemu-i386, the i386 architecture, wine32 and GeographicLib's sources
# for the Windows panelhost.
setup_start=$SECONDS
bash scripts/setup-win32-run.sh
echo "== win32 setup took $((SECONDS - setup_start)) s"

for preset in default asan fuzz win32 win64 linux32; do
  echo "== $preset"
  log="build/$preset-test.log"
  mkdir -p build
  start=$SECONDS
  cmake --workflow --preset "$preset" 2>&1 | tee "$log"
  echo "== $preset took $((SECONDS - start)) s"
  # A test that skipped is a check that did not happen; CI does not pass it.
  if [ -n "${CI:-}" ] && grep -q 'The following tests did not run' "$log"; then
    echo "$preset: tests were skipped, which CI does not accept" >&2
    exit 1
  fi
done
