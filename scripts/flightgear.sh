#!/usr/bin/env bash
# Flies FlightGear's aircraft with the INS: installs FlightGear when it is missing, builds
# panelhost, and has panelhost start FlightGear itself (`--flightgear start`): the aircraft in the
# air at the plan's first waypoint heading for the second, waited for until it flies, started
# again where it was should it hang, and ended with everything started for it however panelhost
# ends. On a display the unit's window opens beside FlightGear's, bound to it, the plan imported;
# headless, `panelhost fly` flies the plan with FlightGear on an X server of its own.
# FlightGear's log and session: ./flightgear-out/; the flight's files: ./fly-out/.
#
#   bash scripts/flightgear.sh [PLAN.PLN] [--headless] [panelhost's options...]
#
# The options after the plan go to panelhost fly (headless) or window (see their --help), e.g.
#   bash scripts/flightgear.sh --headless --speed-up 8 --wind 270@30
#   bash scripts/flightgear.sh --aircraft qorjet --altitude 35000 --airspeed 264 --wind 270@80 \
#     --start-before 40
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

plan=()
if (($#)) && [[ $1 != -* ]]; then
  plan=("$1")
  shift
fi
headless=""
options=()
for word in "$@"; do
  case "$word" in
    --headless) headless=yes ;;
    -h | --help)
      sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'
      exit 0 ;;
    *) options+=("$word") ;;
  esac
done

(
  cd "$root"
  bash scripts/install-deps.sh flightgear dbus-daemon xvfb
  cmake --preset default >/dev/null
  cmake --build --preset default --target panelhost
)
panelhost="$root/build/default/panelhost/panelhost"

if [ -n "$headless" ]; then
  exec "$panelhost" fly ${plan[@]+"${plan[@]}"} --flightgear start --headless \
    --flightgear-dir "$PWD/flightgear-out" --out "$PWD/fly-out" ${options[@]+"${options[@]}"}
fi
echo "The INS window beside FlightGear's: a (AUTO), i (WPT INC: the aircraft flew past waypoint"
echo "01 while it settled) and h (HOLD) hand the heading to the unit; F1 lists the keys"
mkdir -p "$PWD/fly-out"
exec "$panelhost" window ${plan[@]+"${plan[@]}"} --flightgear start \
  --flightgear-dir "$PWD/flightgear-out" --dir "$PWD/fly-out" ${options[@]+"${options[@]}"}
