#!/usr/bin/env bash
# Flies FlightGear's Cessna 172 with the INS: installs FlightGear when it is missing, builds
# panelhost, starts FlightGear with the 172 in the air at the plan's first waypoint heading for
# the second (5,000 ft, engine running, property server on a free local port, under a session
# bus of its own; --headless: under an Xvfb of its own on a free display), waits until it flies,
# then `panelhost fly --flightgear` flies the plan with it, and what was started is ended by
# process id. FlightGear's log and session: ./flightgear-out/; the flight's files: ./fly-out/.
#
#   bash scripts/flightgear.sh [PLAN.PLN] [--headless] [--speed-up N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  echo "usage: bash scripts/flightgear.sh [PLAN.PLN] [--headless] [--speed-up N]" >&2
  echo "  --speed-up N  FlightGear's rate during the flight, 0.25 to 8 (default 8 headless, else 1)" >&2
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
[ -n "$speed_up" ] || speed_up=$([ -n "$headless" ] && echo 8 || echo 1)
if [ ! -f "$plan" ]; then
  echo "flightgear.sh: no flight plan $plan" >&2
  exit 2
fi
plan=$(cd "$(dirname "$plan")" && pwd)/$(basename "$plan")

source "$root/scripts/flightgear-lib.sh"
if ! start=$(fg_plan_start "$plan"); then
  echo "flightgear.sh: $plan has no waypoint.0 and waypoint.1 to start from" >&2
  exit 2
fi
read -r lat lon heading <<<"$start"

(
  cd "$root"
  bash scripts/install-deps.sh flightgear dbus-daemon
  cmake --preset default >/dev/null
  cmake --build --preset default --target panelhost fgbridge
)
fgbridge="$root/build/default/panelhost/flightgear/fgbridge"
panelhost="$root/build/default/panelhost/panelhost"

out="$PWD/flightgear-out"
trap fg_stop EXIT
echo "Starting FlightGear at $lat $lon heading $heading (true), the start of $plan"
fg_start_flying "$out" "$lat" "$lon" "$heading" "$fgbridge" 300 ${headless:+"$headless"}

# FlightGear's window shows the 172 on a display; the INS flies it from here either way.
status=0
"$panelhost" fly "$plan" --flightgear "127.0.0.1:$FG_PORT" --speed-up "$speed_up" \
  --out "$PWD/fly-out" || status=$?
exit "$status"
