#!/usr/bin/env bash
# Draws every picture of the guides in docs/: runs each scenario of docs/scenarios/ with
# `panelhost run`, keeps the snapshots it takes, and draws the labelled face from face.png.
#
#   bash scripts/guide-pictures.sh [--build DIR] [--out DIR] [--check]
#
# --build DIR  the build tree with panelhost and tools/guidepics (default build/default)
# --out DIR    where the pictures go (default docs/pictures)
# --check      draw them into --out (default a temporary folder) and compare each, pixel for
#              pixel, with the committed one in docs/pictures; exit 1 naming every difference
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$source_dir/build/default
out_dir=
check=0
while (($#)); do
  case $1 in
    --build) build_dir=$2; shift 2 ;;
    --out) out_dir=$2; shift 2 ;;
    --check) check=1; shift ;;
    *) echo "guide-pictures.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

panelhost=$build_dir/panelhost/panelhost
facelabel=$build_dir/tools/guidepics/facelabel
pngcompare=$build_dir/tools/guidepics/pngcompare
for program in "$panelhost" "$facelabel" "$pngcompare"; do
  if [ ! -x "$program" ]; then
    echo "guide-pictures.sh: $program is missing; build it first:" >&2
    echo "  cmake --build $build_dir --target panelhost facelabel pngcompare" >&2
    exit 2
  fi
done

committed=$source_dir/docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$out_dir" ]; then
  if ((check)); then out_dir=$work/pictures; else out_dir=$committed; fi
fi
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
rm -f "$out_dir"/*.png

# Each scenario runs in a folder of its own; only its pictures are kept.
for scenario in "$source_dir"/docs/scenarios/*.scn; do
  name=$(basename "$scenario" .scn)
  mkdir -p "$work/run/$name"
  if ! "$panelhost" run --dir "$work/run/$name" "$scenario" >/dev/null; then
    echo "guide-pictures.sh: docs/scenarios/$name.scn failed (above)" >&2
    exit 1
  fi
  for picture in "$work/run/$name"/*.png; do
    [ -e "$picture" ] && cp "$picture" "$out_dir/"
  done
done
"$facelabel" "$out_dir/face.png" "$out_dir/face-labelled.png"

if ((check == 0)); then
  echo "pictures drawn into $out_dir"
  exit 0
fi

status=0
for picture in "$committed"/*.png; do
  name=$(basename "$picture")
  if [ ! -e "$out_dir/$name" ]; then
    echo "docs/pictures/$name: no scenario of docs/scenarios draws it any more"
    status=1
  elif ! difference=$("$pngcompare" "$picture" "$out_dir/$name"); then
    echo "docs/pictures/$name: no longer what panelhost draws: $difference"
    status=1
  fi
done
for picture in "$out_dir"/*.png; do
  name=$(basename "$picture")
  if [ ! -e "$committed/$name" ]; then
    echo "docs/pictures/$name: drawn by the scenarios but not committed"
    status=1
  fi
done
if ((status)); then
  echo "To draw them again: bash scripts/guide-pictures.sh (then look at them and commit)"
fi
exit $status
