#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# in build/fuzz, then runs each for SECONDS (default 60) from its seed corpus in fuzz/corpus/
# and prints how many inputs each ran. A failed check or sanitizer report stops the script
# with the target's log; the input that caused it is saved in build/fuzz/.
#   usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
# Each target works in a private directory under TMPDIR; a memory file system keeps the
# waypoint file's synced writes from dominating the run.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR="${TMPDIR:-/dev/shm}"
seconds="${1:-60}"
build="$root/build/fuzz"
targets=(waypoint_file_fuzz plan_import_fuzz)

if ! command -v clang++ >/dev/null; then
  bash scripts/install-deps.sh clang libclang-rt-14-dev
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DINS_FUZZ=ON -DINS_BUILD_HOST=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j2

for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"      # grows as the run finds new paths; seeds stay as they are
  log="$build/$target.log"
  mkdir -p "$corpus"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/$target-" "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$target: FAILED (log: $log)"
    exit 1
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  echo "$target: $runs executions in $seconds s"
done
