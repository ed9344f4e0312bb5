#!/usr/bin/env bash
# Installs what is missing, then configures, builds and tests every preset in turn; the README
# says what each preset runs and why. The flights in FlightGear (installed here, about 1.8 GB)
# keep one core busy and leave the other idle, so they run beside the next presets' builds,
# which are niced to leave FlightGear its pace; no test runs beside them. In CI (CI set) a test
# that cannot run fails instead of skipping.
# Ends with a table: each stage's time and its count of tests.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
summary=build/test-summary.txt
: >"$summary"
run_start=$SECONDS

# One row of the table: STAGE SECONDS NOTE [LOG...]; with logs, the count of tests from ctest's
# line "N% tests passed, F tests failed out of T" in each.
record() {
  local stage=$1 seconds=$2 note=$3 passed=0 failed=0 counted=0 log line
  shift 3
  for log in "$@"; do
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
    if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
      passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
      failed=$((failed + BASH_REMATCH[1]))
      counted=1
    fi
  done
  local tests=-
  if (($# > 0)); then
    tests="no test ran"
    ((counted)) && tests="$passed passed, $failed failed"
  fi
  printf '%s\t%s\t%s\t%s\n' "$stage" "$seconds" "$tests" "$note" >>"$summary"
}

print_table() {
  local status=$?
  local pid
  for pid in $flights_pid $setup_pid; do
    kill -TERM -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  local total=$((SECONDS - run_start)) passed=0 failed=0 stage seconds tests note
  echo
  echo "== The stages"
  printf '%-18s %7s  %-22s %s\n' stage seconds tests ""
  while IFS=$'\t' read -r stage seconds tests note; do
    printf '%-18s %7s  %-22s %s\n' "$stage" "$seconds" "$tests" "$note"
    if [[ $tests =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
      passed=$((passed + BASH_REMATCH[1]))
      failed=$((failed + BASH_REMATCH[2]))
    fi
  done <"$summary"
  printf '%-18s %7s  (wall clock; the flights ran beside other stages)\n' "whole run" "$total"
  ((status == 0)) || echo "The run stopped with status $status in the stage after the last row."
  echo "tests: $passed passed, $failed failed"
  exit "$status"
}
flights_pid= setup_pid=
trap print_table EXIT

# A test that skipped is a check that did not happen; CI does not pass it.
no_skips() {
  if [ -n "${CI:-}" ] && grep -q 'The following tests did not run' "$1"; then
    echo "$1: tests were skipped, which CI does not accept" >&2
    exit 1
  fi
}

# Runs a command with its output shown and kept in LOG: logged LOG COMMAND...
logged() {
  local log=$1
  shift
  "$@" 2>&1 | tee -a "$log"
}

# A preset's configure and build; NICE (default 0) is the build's niceness.
build_preset() {
  local preset=$1 log=build/$1-test.log
  : >"$log"
  logged "$log" cmake --preset "$preset"
  logged "$log" nice -n "${NICE:-0}" cmake --build --preset "$preset"
}

# A preset's tests, with ctest's extra arguments (a label to leave out).
test_preset() {
  local preset=$1 log=build/$1-test.log
  shift
  logged "$log" ctest --preset "$preset" "$@"
  no_skips "$log"
}

# The FlightGear flights of a built preset, in the background: start_flights PRESET, then
# finish_flights waits for them, shows their output and records their row.
start_flights() {
  flights_preset=$1
  flights_log=build/$1-flightgear.log
  flights_start=$SECONDS
  echo "== $1: the FlightGear flights start, beside the next builds (output in $flights_log)"
  # In a process group of its own, so that a run that stops ends the flights with it.
  setsid ctest --preset "$1" -L flightgear >"$flights_log" 2>&1 &
  flights_pid=$!
}
finish_flights() {
  local status=0
  wait "$flights_pid" || status=$?
  flights_pid=
  echo "== $flights_preset: the FlightGear flights"
  cat "$flights_log"
  record "$flights_preset flights" $((SECONDS - flights_start)) "$1" "$flights_log"
  ((status == 0)) || exit "$status"
  no_skips "$flights_log"
}

start=$SECONDS
bash scripts/install-deps.sh \
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine64 qemu-user g++-multilib \
  clang libclang-rt-14-dev \
  flightgear dbus-daemon lintian ccache
record install $((SECONDS - start)) ""

# 32-bit programs through qemu-i386, the i386 architecture, wine32, the Windows builds' wine
# prefix and GeographicLib's sources for the Windows panelhost: beside the optimised build,
# since making the prefix keeps one core busy for minutes.
setup_start=$SECONDS
setup_log=build/win32-setup.log
echo "== win32 setup, beside default's build (output in $setup_log)"
setsid bash scripts/setup-win32-run.sh >"$setup_log" 2>&1 &
setup_pid=$!

# The compiler cache shares its hits between clones of the repository: paths under the clone
# are hashed relative to it, and the folder a file is compiled in is not hashed.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true

echo "== default"
start=$SECONDS
build_preset default
# The default preset's tests build the 32-bit Windows module with the sources the setup fetches.
status=0
wait "$setup_pid" || status=$?
setup_pid=
echo "== win32 setup"
cat "$setup_log"
record "win32 setup" $((SECONDS - setup_start)) "beside default's build"
((status == 0)) || exit "$status"
test_preset default -LE flightgear
record default $((SECONDS - start)) "" build/default-test.log
start_flights default

echo "== asan"
start=$SECONDS
NICE=19 build_preset asan
finish_flights "beside asan's build"
test_preset asan
record asan $((SECONDS - start)) "build beside the flights" build/asan-test.log

echo "== fuzz"
start=$SECONDS
build_preset fuzz
test_preset fuzz
record fuzz $((SECONDS - start)) "" build/fuzz-test.log

echo "== win32"
start=$SECONDS
build_preset win32
test_preset win32 -LE flightgear
record win32 $((SECONDS - start)) "" build/win32-test.log
start_flights win32

echo "== win64 and linux32: their builds"
start=$SECONDS
NICE=19 build_preset win64
win64_build=$((SECONDS - start))
start=$SECONDS
NICE=19 build_preset linux32
linux32_build=$((SECONDS - start))
finish_flights "beside win64's and linux32's builds"

echo "== win64"
start=$SECONDS
test_preset win64
record win64 $((SECONDS - start + win64_build)) "build beside the flights" build/win64-test.log

echo "== linux32"
start=$SECONDS
test_preset linux32
record linux32 $((SECONDS - start + linux32_build)) "build beside the flights" \
  build/linux32-test.log
