#!/bin/sh
# Runs one fuzz target for a bounded time and, when it fails, prints what replaying the failure
# needs: the seed of the run and every input the target saved, as a file name and as base64, so
# a failure seen only in a log can be replayed on another machine.
# Usage: run-fuzz-target.sh TARGET SECONDS ARTIFACT_PREFIX CORPUS_DIR...
# INS_FUZZ_SEED chooses the seed; otherwise a random one is drawn and printed.
set -u
target=$1 seconds=$2 artifact_prefix=$3
shift 3

seed=${INS_FUZZ_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
[ "$seed" -ne 0 ] || seed=1   # libFuzzer takes 0 as "draw one yourself"
name=$(basename "$target")
echo "fuzz: $name with seed $seed for $seconds s"

saved_before=$(mktemp)
trap 'rm -f "$saved_before"' EXIT
ls -d "$artifact_prefix"* >"$saved_before" 2>/dev/null
"$target" -seed="$seed" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifact_prefix" "$@"
status=$?
[ "$status" -eq 0 ] && exit 0

echo "fuzz: $name failed (exit $status) with seed $seed"
found=0
for artifact in "$artifact_prefix"*; do
  [ -f "$artifact" ] && ! grep -qxF "$artifact" "$saved_before" || continue
  found=1
  echo "fuzz: input $(basename "$artifact"), $(wc -c <"$artifact") bytes, base64:"
  base64 -w0 "$artifact"
  echo
  echo "fuzz: replay: echo 'THE BASE64 ABOVE' | base64 -d > input && $target input"
done
[ "$found" -eq 1 ] || echo "fuzz: no input was saved; rerun the search with INS_FUZZ_SEED=$seed"
exit "$status"
