#!/usr/bin/env bash
# Soak: flies a day of simulated time (--max-hours 24, 1,555,200 host cycles) over a long
# generated route of 99 waypoints under the AddressSanitizer + UndefinedBehaviorSanitizer
# build, then compares the peak memory of a one-hour and a one-day flight. Fails on
# any sanitizer report (errors and, at exit, leaks), on a flight that ends other than by
# reaching its time limit or its last waypoint, or on memory that grows with the flight beyond
# what the host keeps for its track. Takes about four minutes; not part of scripts/test.sh.
#   usage: scripts/soak.sh [HOURS]        (default 24)
# PANELHOST=path/to/panelhost runs that (sanitizer) build instead of building the asan preset.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
hours="${1:-24}"

bash scripts/install-deps.sh time

panelhost="${PANELHOST:-}"
if [ -z "$panelhost" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan --target panelhost qor_ins
  panelhost="$root/build/asan/panelhost/panelhost"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 99 waypoints eastward from 5N 175W across the date line and the prime meridian, 2 degrees
# of longitude apart, the latitude weaving between 0 and 10N: about 12,000 NM, more than a
# day at 450 knots.
awk 'BEGIN {
  print "[flightplan]"; print "title=Soak route"
  for (k = 0; k < 99; k++) {
    lat = 5 + 5 * sin(k / 5); lon = -175 + 2 * k
    if (lon > 180) lon -= 360
    ns = lat < 0 ? "S" : "N"; ew = lon < 0 ? "W" : "E"
    alat = lat < 0 ? -lat : lat; alon = lon < 0 ? -lon : lon
    printf "waypoint.%d=SK%02d, I, %s%d* %05.2f'"'"', %s%03d* %05.2f'"'"', +035000.00,\n", \
      k, k + 1, ns, int(alat), (alat - int(alat)) * 60, ew, int(alon), (alon - int(alon)) * 60
  }
}' > "$work/SOAK.PLN"

# fly HOURS NAME [ASAN_OPTIONS...]: runs one flight; fails on a sanitizer report, a crash or a
# flight that ended other than by its time limit or its last waypoint.
fly() {
  local status=0
  ASAN_OPTIONS="detect_leaks=1:halt_on_error=1${3:+:$3}" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    /usr/bin/time -v -o "$work/$2.time" "$panelhost" fly "$work/SOAK.PLN" --max-hours "$1" \
      --wind 250/60 --magvar 10 --out "$work/$2" >"$work/$2.log" 2>&1 || status=$?
  if grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$work/$2.log" ||
     ((status > 1)); then
    tail -n 40 "$work/$2.log"
    echo "soak: the $1-hour flight failed (exit status $status)" >&2
    exit 1
  fi
  if ! grep -q -E '^end (max_hours|reached_last)$' "$work/$2/summary.txt"; then
    cat "$work/$2/summary.txt"
    echo "soak: the $1-hour flight ended early" >&2
    exit 1
  fi
}

peak_kib() { awk -F': ' '/Maximum resident set size/ {print $2}' "$work/$1.time"; }

start=$(date +%s)
# Every check of the sanitizers, over the whole day.
fly "$hours" day
grep -E '^(end|flight_time_s|flown_nm|wall_s|max_off_route_nm) ' "$work/day/summary.txt"
# Memory: without the sanitizer's quarantine of freed blocks (which fills up to its own cap
# whatever the program does), peak memory after one hour and after the whole day.
fly 1 hour_plain quarantine_size_mb=0
fly "$hours" day_plain quarantine_size_mb=0
hour_kib=$(peak_kib hour_plain)
day_kib=$(peak_kib day_plain)
seconds=$(( $(date +%s) - start ))
echo "peak memory: ${hour_kib} KiB after 1 h, ${day_kib} KiB after $hours h" \
  "($(peak_kib day) KiB with the quarantine); $seconds s in all"
# The host keeps one track sample per simulated second (some 4 MiB a day); growth far beyond
# that would be memory the flight loses.
if (( day_kib - hour_kib > 16384 )); then
  echo "soak: memory grew by $(( (day_kib - hour_kib) / 1024 )) MiB" >&2
  exit 1
fi
echo "soak: no sanitizer report, no leak, memory steady"
