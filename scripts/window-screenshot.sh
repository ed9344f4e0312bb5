#!/usr/bin/env bash
# Draws docs/window.png: starts Xvfb on a free display, opens `panelhost window` on the sample
# route, switches to AUTO and engages HOLD with the keyboard, lets it fly about ten simulated
# minutes at 64x, turns the selector to DIS GS and saves the window with F12.
#
#   bash scripts/window-screenshot.sh [--build DIR] [--out FILE] [--scale N]
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$source_dir/build/default
out=$source_dir/docs/window.png
scale=1
while (($#)); do
  case $1 in
    --build) build_dir=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    *) echo "window-screenshot.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
panelhost=$build_dir/panelhost/panelhost
if [ ! -x "$panelhost" ]; then
  echo "window-screenshot.sh: $panelhost is missing; build it first:" >&2
  echo "  cmake --build $build_dir --target panelhost" >&2
  exit 2
fi
source "$source_dir/scripts/xvfb-screen.sh"
xvfb_screen window-screenshot.sh 80 1600x1200x24

# The clicks are not heard here: SDL's silent audio, not the machine's, which may have none.
SDL_AUDIODRIVER=dummy "$panelhost" window "$source_dir/examples/sample-route.PLN" --dir "$work" \
  --scale "$scale" --rate 64 --stats >"$work/stats.txt" &
window_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$window_pid" --name 'QOR INS' | head -1)
xdotool windowfocus --sync "$window"
xdotool key --delay 100 a h
sleep 10
xdotool key --delay 200 F7 F12
for _ in $(seq 100); do [ -e "$work/window-001.png" ] && break; sleep 0.05; done
xdotool key Escape
wait "$window_pid"
window_pid=
cp "$work/window-001.png" "$out"
echo "window-screenshot.sh: wrote $out ($(grep simulated_s "$work/stats.txt"))"
