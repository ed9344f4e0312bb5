#!/usr/bin/env bash
# A flight whose FlightGear hangs goes on with another: FlightGear is started headless at the
# first waypoint of two-leg-route.PLN (two legs of 4 NM, a turn of 90 degrees), `panelhost fly
# --restart-dir` flies the route, and a few seconds into the flight FlightGear is stopped
# (SIGSTOP: alive, its frames gone, as when it hangs loading scenery). The flight counts it
# stopped after 10 s without a frame rather than the default 30: a headless FlightGear at 8x
# sends several frames a second, and the test waits for the bound in full.
# scripts/flightgear.sh's restart service must end it and start another where the aircraft was,
# and the flight must reach the last waypoint, every waypoint in order. The legs are short: what is checked is that the
# flight goes on, through a turn, and the whole FlightGear part of the tests stays within minutes.
#
#   restart-flight.sh FGBRIDGE PANELHOST SESSION_DIR OUT_DIR
#
# Exit 77 (skipped) when FlightGear, Xvfb or dbus-run-session is not installed.
set -euo pipefail
fgbridge=$1 panelhost=$2 session=$3 out=$4
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/flightgear-lib.sh"

for program in "$FG_FGFS" Xvfb dbus-run-session; do
  if ! command -v "$program" >/dev/null; then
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

plan="$here/two-leg-route.PLN"
read -r lat lon heading <<<"$(fg_plan_start "$fgbridge" "$plan")"
rm -rf "$out" "$out.log"
mkdir -p "$out"
fly_pid="" stopper_pid=""
trap 'kill "$stopper_pid" 2>/dev/null || true; fg_end "$fly_pid" 5; fg_stop' EXIT
started=$SECONDS
fg_start_flying "$session" "$lat" "$lon" "$heading" "$fgbridge" 300 --headless
hung_pid=$FG_PID
echo "FlightGear (process $hung_pid) flying after $((SECONDS - started)) s"

"$panelhost" fly "$plan" --flightgear "127.0.0.1:$FG_PORT" --speed-up 8 --out "$out" \
  --restart-dir "$out/restarts" --frame-timeout 10 >"$out.log" 2>&1 &
fly_pid=$!
(
  until grep -q "the flight starts at" "$out.log"; do sleep 0.5; done
  sleep 2
  kill -STOP "$hung_pid"
  echo "FlightGear (process $hung_pid) stopped by SIGSTOP, $((SECONDS - started)) s in"
) &
stopper_pid=$!
fg_serve_restarts "$fly_pid" "$out/restarts" "$fgbridge" 1 --headless
status=0
wait "$fly_pid" || status=$?
fly_pid=""
cat "$out.log"
echo "($((SECONDS - started)) s wall clock in all)"

[ "$status" -eq 0 ] || fail "the flight exited $status, not 0"
! fg_alive "$hung_pid" || fail "the hung FlightGear (process $hung_pid) still runs"
[ "$hung_pid" != "$FG_PID" ] || fail "no second FlightGear was started"
grep -q "sent no frame for 10.0 s" "$out.log" || fail "the flight did not say why FlightGear went"
grep -q "waiting for another FlightGear where its aircraft was" "$out.log" ||
  fail "the flight did not ask for another FlightGear"
grep -q "FlightGear started again on 127.0.0.1:$FG_PORT" "$out.log" ||
  fail "the flight did not take the FlightGear started again"
grep -qx "end reached_last" "$out/summary.txt" || fail "summary.txt: the last waypoint not reached"
# One "passage N ..." line per waypoint passed, each judged after the one before: "1 2 3" is all.
passed=$(awk '$1 == "passage" { printf "%s%s", sep, $2; sep = " " }' "$out/summary.txt")
[ "$passed" = "1 2 3" ] || fail "summary.txt: waypoints passed \"$passed\", not \"1 2 3\""
echo "PASSED: the flight went on with FlightGear process $FG_PID after process $hung_pid hung"
