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

# The asan preset runs each test program whole (INS_TEST_WHOLE_PROGRAMS), as one test named
# program.NAME, so its row counts those programs' cases, from their result files in DIR, with
# the other tests in LOG: record_cases STAGE SECONDS NOTE LOG DIR. In CI a skipped case stops
# the run, as a skipped test does.
record_cases() {
  local stage=$1 seconds=$2 note=$3 log=$4 dir=$5 line counts
  local passed=0 failed=0 cases_passed cases_failed skipped programs_passed programs_failed
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    passed=$((BASH_REMATCH[2] - BASH_REMATCH[1]))
    failed=${BASH_REMATCH[1]}
  fi
  programs_passed=$(grep -cE 'Test +#[0-9]+: program\.[^ ]+ \.+ +Passed' "$log" || true)
  programs_failed=$(grep -cE 'Test +#[0-9]+: program\.[^ ]+ \.+\**' "$log" || true)
  programs_failed=$((programs_failed - programs_passed))
  counts=$(cat "$dir"/*.xml 2>/dev/null | awk '
    function finish() { if (open) { if (skip) s++; else if (fail) f++; else p++ } open = 0 }
    /<testcase / { finish(); if ($0 ~ /status="run"/) { open = 1; fail = 0; skip = ($0 ~ /result="skipped"/) }
                   if ($0 ~ /\/>[ \t]*$/) finish() }
    /<failure/ { fail = 1 }
    /<\/testcase>/ { finish() }
    END { finish(); print p + 0, f + 0, s + 0 }')
  read -r cases_passed cases_failed skipped <<<"$counts"
  passed=$((passed - programs_passed + cases_passed))
  failed=$((failed - programs_failed + cases_failed))
  local tests="$passed passed, $failed failed"
  ((passed + failed)) || tests="no test ran"
  ((skipped == 0)) || note="$note; $skipped skipped"
  printf '%s\t%s\t%s\t%s\n' "$stage" "$seconds" "$tests" "$note" >>"$summary"
  if [ -n "${CI:-}" ] && ((skipped > 0)); then
    echo "$dir: $skipped cases were skipped, which CI does not accept" >&2
    exit 1
  fi
}

print_table() {
  local status=$?
  if [ -n "$beside_pid" ]; then
    kill -TERM -- "-$beside_pid" 2>/dev/null || true
    wait "$beside_pid" 2>/dev/null || true
  fi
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
beside_pid=
trap print_table EXIT

# The flights' FlightGears and what was started for them are ended by process id by whoever
# started them: none may be left once a flights job has ended. Those running before the run began
# are not ours.
flightgear_processes() { for name in fgfs Xvfb dbus-daemon; do pgrep -x "$name" || true; done | sort; }
before_flights=$(flightgear_processes)
no_flightgear_left() {
  local left
  sleep 1
  left=$(comm -13 <(echo "$before_flights") <(flightgear_processes))
  if [ -n "$left" ]; then
    echo "$1: started during the run and left running:" >&2
    ps -o pid=,args= -p "$(echo $left | tr ' ' ,)" >&2 || true
    exit 1
  fi
}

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

# A job in the background, beside the builds that follow: beside NAME LOG COMMAND... starts it
# in a process group of its own (so that a run that stops ends it too); join_beside NOTE [TESTS]
# waits for it, shows its output and records its row, with its count of tests when TESTS is
# given.
beside() {
  beside_name=$1 beside_log=$2 beside_start=$(date +%s)
  shift 2
  echo "== $beside_name, beside the builds that follow (output in $beside_log)"
  # The job notes when it ended: its row gives its own time, not the time until it was joined.
  setsid bash -c '"$@"; status=$?; date +%s >"$0.end"; exit $status' "$beside_log" "$@" \
    >"$beside_log" 2>&1 &
  beside_pid=$!
}
join_beside() {
  local status=0
  wait "$beside_pid" || status=$?
  beside_pid=
  echo "== $beside_name"
  cat "$beside_log"
  local end
  end=$(cat "$beside_log.end" 2>/dev/null || date +%s)
  record "$beside_name" $((end - beside_start)) "$1" ${2:+"$beside_log"}
  ((status == 0)) || exit "$status"
  [ -z "${2:-}" ] || no_flightgear_left "$beside_name"
  [ -z "${2:-}" ] || no_skips "$beside_log"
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
beside "win32 setup" build/win32-setup.log bash scripts/setup-win32-run.sh

# The compiler cache shares its hits between clones of the repository: paths under the clone
# are hashed relative to it, and the folder a file is compiled in is not hashed.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true

echo "== default"
start=$SECONDS
build_preset default
# The default preset's tests build the 32-bit Windows module with the sources the setup fetches.
join_beside "beside default's build"
test_preset default -LE flightgear
record default $((SECONDS - start)) "" build/default-test.log
beside "default flights" build/default-flightgear.log ctest --preset default -L flightgear

echo "== asan"
start=$SECONDS
NICE=19 build_preset asan
join_beside "beside asan's build" tests
rm -rf build/asan/test-results
test_preset asan
record_cases asan $((SECONDS - start)) "build beside the flights; programs run whole" \
  build/asan-test.log build/asan/test-results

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
beside "win32 flights" build/win32-flightgear.log ctest --preset win32 -L flightgear

echo "== win64 and linux32: their builds"
start=$SECONDS
NICE=19 build_preset win64
win64_build=$((SECONDS - start))
start=$SECONDS
NICE=19 build_preset linux32
linux32_build=$((SECONDS - start))
join_beside "beside win64's and linux32's builds" tests

echo "== win64"
start=$SECONDS
test_preset win64
record win64 $((SECONDS - start + win64_build)) "build beside the flights" build/win64-test.log

echo "== linux32"
start=$SECONDS
test_preset linux32
record linux32 $((SECONDS - start + linux32_build)) "build beside the flights" \
  build/linux32-test.log
