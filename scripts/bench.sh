#!/usr/bin/env bash
# Builds the benchmarks in the default preset and runs them: a whole host cycle beside two
# floors (its trigonometry alone, and all of a cycle's unavoidable work: interface calls, each
# distinct trigonometric term once, texts written as bytes), the interface calls alone, the
# computation gauge's update, the seven string callbacks, a keyed insert into a 99-record
# waypoint file and the import of a 99-waypoint plan. Prints the ratio of the whole cycle to
# each floor (median CPU time). Extra arguments go to the benchmark program
# (e.g. --benchmark_filter=WholeCycle).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset default >/dev/null
cmake --build --preset default --target unit_bench

out="$(mktemp)"
trap 'rm -f "$out"' EXIT
build/default/bench/unit_bench --benchmark_repetitions="${REPETITIONS:-5}" \
  --benchmark_report_aggregates_only=true --benchmark_out="$out" --benchmark_out_format=csv "$@"

# Median CPU time of the whole cycle over that of each floor.
awk -F, '
  /"WholeCycle_median"/        { cycle = $4 }
  /"TrigonometryFloor_median"/ { trig = $4 }
  /"CycleFloor_median"/        { floor = $4 }
  END {
    if (cycle && trig) printf "whole cycle / trigonometry floor (median CPU time): %.2f\n", cycle / trig
    if (cycle && floor) printf "whole cycle / cycle floor (median CPU time): %.2f\n", cycle / floor
  }
' "$out"
