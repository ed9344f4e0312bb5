#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for SECONDS (default 60) from its seed
# corpus in fuzz/corpus/, printing how many inputs each ran. A failed check or sanitizer report
# fails its test with the target's output; the seed is printed, and the input that caused it is
# saved in build/fuzz/ and printed in base64.
#   usage: [INS_FUZZ_SEED=N] scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

# The plan reader's target needs pugixml as well as clang: install-deps installs what is missing.
bash scripts/install-deps.sh clang libclang-rt-14-dev

cmake --preset fuzz -DINS_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz 2>&1 | tee build/fuzz/fuzz.log | grep -E '^fuzz:|fuzz check failed|stat::number_of_executed_units|tests passed|Failed'
