#!/usr/bin/env bash
# Runs a test program against a FlightGear of its own: started headless (its own Xvfb on a free
# display, its own ports) at the first waypoint of the plan FLIGHTGEAR_PLAN (default
# short-route.PLN: four legs of 10 NM, a turn of 90 degrees) heading for the second, ended by
# process id when the program ends, whatever it returns; FLIGHTGEAR_START_BEFORE_NM starts it that
# far before the first waypoint, on the course to it. The program finds FlightGear through
# FLIGHTGEAR_PORT and FLIGHTGEAR_PID, where it was started through FLIGHTGEAR_START ("LAT LON
# HEADING"), the plan through FLIGHTGEAR_PLAN, and the X display FlightGear's window is on
# through FLIGHTGEAR_DISPLAY.
#
#   with-flightgear.sh FGBRIDGE SESSION_DIR PROGRAM [ARGS...]
#
# Exit 77 (skipped) when FlightGear, Xvfb or dbus-run-session is not installed.
set -euo pipefail
fgbridge=$1 session=$2
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/flightgear-lib.sh"

for program in "$FG_FGFS" Xvfb dbus-run-session; do
  if ! command -v "$program" >/dev/null; then
    echo "$program is not installed: bash scripts/install-deps.sh flightgear dbus-daemon xvfb" >&2
    exit 77
  fi
done

# The test routes start west of Seattle, where Debian installs no scenery and FlightGear flies
# over its default sea.
plan=${FLIGHTGEAR_PLAN:-$here/short-route.PLN}
read -r start_lat start_lon start_heading <<<"$(fg_plan_start "$fgbridge" "$plan" "${FLIGHTGEAR_START_BEFORE_NM:-}")"

trap fg_stop EXIT
started=$SECONDS
fg_start_flying "$session" "$start_lat" "$start_lon" "$start_heading" "$fgbridge" 300 --headless
echo "FlightGear flying after $((SECONDS - started)) s"
export FLIGHTGEAR_PORT=$FG_PORT
export FLIGHTGEAR_PID=$FG_PID
export FLIGHTGEAR_START="$start_lat $start_lon $start_heading"
export FLIGHTGEAR_PLAN=$plan
export FLIGHTGEAR_DISPLAY=$FG_DISPLAY
status=0
"$@" || status=$?
exit "$status"
