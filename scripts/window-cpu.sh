#!/usr/bin/env bash
# Measures what `panelhost window` costs a machine: on an Xvfb screen of 1600x1000 (the window
# opens at the size it takes there), it opens the sample route, switches to AUTO and engages
# HOLD with the keyboard, lets it fly for a while to settle and then reads the process's user
# and system time (all threads, /proc/PID/stat) over SECONDS of wall clock, at each rate asked.
# Prints one line a rate: the share of one core.
#
#   bash scripts/window-cpu.sh [--build DIR] [--seconds S] [RATE...]   (default: 30 s, 1 and 64)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$source_dir/build/default
seconds=30
rates=()
while (($#)); do
  case $1 in
    --build) build_dir=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    -h | --help) sed -n '2,8p' "$0"; exit 0 ;;
    -*) echo "window-cpu.sh: unknown option $1" >&2; exit 2 ;;
    *) rates+=("$1"); shift ;;
  esac
done
((${#rates[@]})) || rates=(1 64)
panelhost=$build_dir/panelhost/panelhost
[ -x "$panelhost" ] || { echo "window-cpu.sh: $panelhost is missing; build it first" >&2; exit 2; }
source "$source_dir/scripts/xvfb-screen.sh"
xvfb_screen window-cpu.sh 90 1600x1000x24

# Clock ticks of user and system time of a process, all its threads (fields 14 and 15).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks_per_second=$(getconf CLK_TCK)

for rate in "${rates[@]}"; do
  rm -f "$work"/WAYPOINTS.DAT "$work"/PLAN.PLN
  SDL_AUDIODRIVER=dummy "$panelhost" window "$source_dir/examples/sample-route.PLN" \
    --dir "$work" --rate "$rate" >/dev/null 2>&1 &
  window_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$window_pid" --name 'QOR INS' | head -1)
  xdotool windowfocus --sync "$window"
  xdotool key --delay 100 a h
  size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
  sleep 3
  before=$(cpu_ticks "$window_pid")
  started=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu_ticks "$window_pid")
  ended=$(date +%s.%N)
  awk -v rate="$rate" -v size="$size" -v ticks=$((after - before)) -v hz="$ticks_per_second" \
      -v from="$started" -v to="$ended" \
      'BEGIN { printf "rate %2dx  window %s  %.1f%% of one core (%.2f s of CPU in %.1f s)\n",
               rate, size, 100 * ticks / hz / (to - from), ticks / hz, to - from }'
  # The window may be gone before the key comes up again, which xdotool reports as an error.
  xdotool key --window "$window" Escape 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$window_pid" 2>/dev/null || break; sleep 0.05; done
  kill "$window_pid" 2>/dev/null || true
  wait "$window_pid" || true
  window_pid=
done
