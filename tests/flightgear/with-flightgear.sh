#!/usr/bin/env bash
# Runs a test program against a FlightGear of its own: started headless (its own Xvfb on a free
# display, its own ports) at the test route's first waypoint heading for the second, ended by
# process id when the program ends, whatever it returns. The program finds FlightGear through
# FLIGHTGEAR_PORT and where it was started through FLIGHTGEAR_START ("LAT LON HEADING").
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

# The test route's first waypoint, N 47°27.00' W 122°18.60', heading 090 true for the second:
# west of Seattle, where Debian installs no scenery and FlightGear flies over its default sea.
start_lat=47.45 start_lon=-122.31 start_heading=90

trap fg_stop EXIT
started=$SECONDS
fg_start_flying "$session" "$start_lat" "$start_lon" "$start_heading" "$fgbridge" 300 --headless
echo "FlightGear flying after $((SECONDS - started)) s"
export FLIGHTGEAR_PORT=$FG_PORT
export FLIGHTGEAR_START="$start_lat $start_lon $start_heading"
status=0
"$@" || status=$?
exit "$status"
