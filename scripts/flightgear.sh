#!/usr/bin/env bash
# Flies FlightGear's Cessna 172 with the INS: installs FlightGear when it is missing, builds the
# link, starts FlightGear with the 172 in the air at the plan's first waypoint heading for the
# second (5,000 ft, engine running, property server on a free local port, under a session bus of
# its own; --headless: under an Xvfb of its own on a free display), waits until it flies, flies,
# and ends what it started by process id. FlightGear's log and session: ./flightgear-out/.
#
#   bash scripts/flightgear.sh [PLAN.PLN] [--headless]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  echo "usage: bash scripts/flightgear.sh [PLAN.PLN] [--headless]" >&2
  exit 2
}

plan="$root/examples/sample-route.PLN"
headless=""
for arg in "$@"; do
  case "$arg" in
    --headless) headless=--headless ;;
    -h | --help) usage ;;
    -*) echo "flightgear.sh: unknown option $arg" >&2; usage ;;
    *) plan=$arg ;;
  esac
done
if [ ! -f "$plan" ]; then
  echo "flightgear.sh: no flight plan $plan" >&2
  exit 2
fi

source "$root/scripts/flightgear-lib.sh"
if ! start=$(fg_plan_start "$plan"); then
  echo "flightgear.sh: $plan has no waypoint.0 and waypoint.1 to start from" >&2
  exit 2
fi
read -r lat lon heading <<<"$start"

(
  cd "$root"
  bash scripts/install-deps.sh flightgear dbus-daemon
  cmake --preset default -DPANELHOST_FLIGHTGEAR=ON >/dev/null
  cmake --build --preset default --target fgbridge
)
fgbridge="$root/build/default/panelhost/flightgear/fgbridge"

out="$PWD/flightgear-out"
trap fg_stop EXIT
echo "Starting FlightGear at $lat $lon heading $heading (true), the start of $plan"
fg_start_flying "$out" "$lat" "$lon" "$heading" "$fgbridge" 300 ${headless:+"$headless"}

# The flight. `panelhost fly --flightgear 127.0.0.1:$FG_PORT "$plan"` (headless) and
# `panelhost window --flightgear 127.0.0.1:$FG_PORT "$plan"` (on a display) come here once
# panelhost flies FlightGear; until then the link's demonstration sets the 172 up for cruise,
# engages its autopilot on the present heading and prints what the unit would be fed.
"$fgbridge" demo "127.0.0.1:$FG_PORT" --speed-up 4 --seconds 300
