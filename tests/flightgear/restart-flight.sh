#!/usr/bin/env bash
# A flight whose FlightGear hangs goes on with another: `panelhost fly --flightgear start
# --headless` starts FlightGear at the first waypoint of two-leg-route.PLN (two legs of 4 NM, a
# turn of 90 degrees) and flies the route, and a few seconds into the flight FlightGear is stopped
# (SIGSTOP: alive, its frames gone, as when it hangs loading scenery). The flight counts it
# stopped after 10 s without a frame rather than the default 30: a headless FlightGear at 16x
# sends several frames a second, and the test waits for the bound in full.
# panelhost must end it and start another where the aircraft was, and the flight must reach the
# last waypoint, every waypoint in order. The legs are short: what is checked is that the flight
# goes on, through a turn, and the whole FlightGear part of the tests stays within minutes.
# Afterwards none of the processes panelhost started is left: not the hung FlightGear, not the
# second, nor their Xvfb or session bus.
#
#   restart-flight.sh PANELHOST SESSION_DIR OUT_DIR
#
# Exit 77 (skipped) when FlightGear, Xvfb or dbus-daemon is not installed.
set -euo pipefail
panelhost=$1 session=$2 out=$3
here="$(cd "$(dirname "$0")" && pwd)"

for program in fgfs Xvfb dbus-daemon; do
  if ! PATH=$PATH:/usr/games command -v "$program" >/dev/null; then
    echo "$program is not installed: bash scripts/install-deps.sh flightgear dbus-daemon xvfb" >&2
    exit 77
  fi
done

fail() {
  echo "FAILED: $*" >&2
  echo "--- the flight's output" >&2
  cat "$out.log" >&2 || true
  exit 1
}

# True while the process runs: one that has ended but is not yet reaped counts as ended.
alive() {
  local state
  [ -n "$1" ] && state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) && [ "$state" != Z ]
}

rm -rf "$out" "$out.log"
mkdir -p "$out"
fly_pid="" stopper_pid=""
trap 'kill "$stopper_pid" 2>/dev/null || true; [ -z "$fly_pid" ] || kill -TERM "$fly_pid" 2>/dev/null || true' EXIT
started=$SECONDS
"$panelhost" fly "$here/two-leg-route.PLN" --flightgear start --headless \
  --flightgear-dir "$session" --speed-up 16 --out "$out" --frame-timeout 10 >"$out.log" 2>&1 &
fly_pid=$!
(
  until grep -q "the flight starts at" "$out.log"; do sleep 0.5; done
  hung=$(grep -m1 -o 'FlightGear (process [0-9]*)' "$out.log" | grep -o '[0-9]*')
  sleep 2
  kill -STOP "$hung"
  echo "FlightGear (process $hung) stopped by SIGSTOP, $((SECONDS - started)) s in"
) &
stopper_pid=$!
status=0
wait "$fly_pid" || status=$?
fly_pid=""
cat "$out.log"
echo "($((SECONDS - started)) s wall clock in all)"

[ "$status" -eq 0 ] || fail "the flight exited $status, not 0"
mapfile -t fgfs < <(grep -o 'FlightGear (process [0-9]*) started' "$out.log" | grep -o '[0-9]*')
((${#fgfs[@]} == 2)) || fail "${#fgfs[@]} FlightGears started, not 2"
grep -q "sent no frame for 10.0 s" "$out.log" || fail "the flight did not say why FlightGear went"
grep -q "waiting for another FlightGear where its aircraft was" "$out.log" ||
  fail "the flight did not ask for another FlightGear"
grep -q "FlightGear started again on 127.0.0.1:" "$out.log" ||
  fail "the flight did not take the FlightGear started again"
grep -qx "end reached_last" "$out/summary.txt" || fail "summary.txt: the last waypoint not reached"
# One "passage N ..." line per waypoint passed, each judged after the one before: "1 2 3" is all.
passed=$(awk '$1 == "passage" { printf "%s%s", sep, $2; sep = " " }' "$out/summary.txt")
[ "$passed" = "1 2 3" ] || fail "summary.txt: waypoints passed \"$passed\", not \"1 2 3\""
# Nothing panelhost started is left: both FlightGears, the Xvfb and the session bus.
for pid in $(grep -o '(process [0-9]*)' "$out.log" | grep -o '[0-9]*' | sort -u); do
  ! alive "$pid" || fail "process $pid, started for the flight, still runs: $(ps -o args= -p "$pid")"
done
echo "PASSED: the flight went on with FlightGear process ${fgfs[1]} after process ${fgfs[0]} hung"
