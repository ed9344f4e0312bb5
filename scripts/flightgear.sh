#!/usr/bin/env bash
# Flies FlightGear's Cessna 172 with the INS: installs FlightGear when it is missing, builds
# panelhost, starts FlightGear with the 172 in the air at the plan's first waypoint heading for
# the second (5,000 ft, engine running, property server on a free local port, under a session
# bus of its own; --headless: under an Xvfb of its own on a free display) and waits until it
# flies. On a display it then sets the 172 up for cruise with its autopilot on and opens the
# unit's window bound to it, the plan imported, for the pilot to fly; headless,
# `panelhost fly --flightgear` flies the plan with it, and a FlightGear that stops mid-flight is
# replaced by another where the aircraft was, three times at most. What was started is ended by
# process id.
# FlightGear's log and session: ./flightgear-out/; the flight's files: ./fly-out/.
#
#   bash scripts/flightgear.sh [PLAN.PLN] [--headless] [--speed-up N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  echo "usage: bash scripts/flightgear.sh [PLAN.PLN] [--headless] [--speed-up N]" >&2
  echo "  --headless    no display needed: FlightGear on an Xvfb of its own, the plan flown by" >&2
  echo "                panelhost fly instead of the window" >&2
  echo "  --speed-up N  FlightGear's rate during the headless flight, 0.25 to 8 (default 8)" >&2
  exit 2
}

plan="$root/examples/sample-route.PLN"
headless=""
speed_up=""
while (($#)); do
  case "$1" in
    --headless) headless=--headless ;;
    --speed-up)
      [ $# -ge 2 ] || usage
      speed_up=$2
      shift ;;
    --speed-up=*) speed_up=${1#--speed-up=} ;;
    -h | --help) usage ;;
    -*) echo "flightgear.sh: unknown option $1" >&2; usage ;;
    *) plan=$1 ;;
  esac
  shift
done
if [ -n "$speed_up" ] && [ -z "$headless" ]; then
  echo "flightgear.sh: --speed-up is for --headless; in the window the time keys set the rate" >&2
  exit 2
fi
[ -n "$speed_up" ] || speed_up=8
if [ ! -f "$plan" ]; then
  echo "flightgear.sh: no flight plan $plan" >&2
  exit 2
fi
plan=$(cd "$(dirname "$plan")" && pwd)/$(basename "$plan")

(
  cd "$root"
  bash scripts/install-deps.sh flightgear dbus-daemon
  cmake --preset default >/dev/null
  cmake --build --preset default --target panelhost fgbridge
)
fgbridge="$root/build/default/panelhost/flightgear/fgbridge"
panelhost="$root/build/default/panelhost/panelhost"

source "$root/scripts/flightgear-lib.sh"
# fgbridge says why a plan cannot be flown.
start=$(fg_plan_start "$fgbridge" "$plan") || exit 2
read -r lat lon heading <<<"$start"

out="$PWD/flightgear-out"
trap fg_stop EXIT
echo "Starting FlightGear at $lat $lon heading $heading (true), the start of $plan"
fg_start_flying "$out" "$lat" "$lon" "$heading" "$fgbridge" 300 ${headless:+"$headless"}

status=0
if [ -n "$headless" ]; then
  restarts="$out/restarts"
  rm -rf "$restarts"
  "$panelhost" fly "$plan" --flightgear "127.0.0.1:$FG_PORT" --speed-up "$speed_up" \
    --out "$PWD/fly-out" --restart-dir "$restarts" &
  fly_pid=$!
  trap 'fg_end "$fly_pid" 5; fg_stop' EXIT
  fg_serve_restarts "$fly_pid" "$restarts" "$fgbridge" 3 "$headless"
  wait "$fly_pid" || status=$?
else
  echo "Setting the 172 up for cruise with its autopilot on (a simulated minute at 4x)"
  "$fgbridge" cruise "127.0.0.1:$FG_PORT" || exit $?
  echo "The INS window: a (AUTO), i (WPT INC: the 172 flew past waypoint 01 while it settled)"
  echo "and h (HOLD) hand the heading to the unit; F1 lists the keys"
  mkdir -p "$PWD/fly-out"
  "$panelhost" window "$plan" --flightgear "127.0.0.1:$FG_PORT" --dir "$PWD/fly-out" || status=$?
fi
exit "$status"
