#!/usr/bin/env bash
# Installs what is missing, builds the stand-in panel host and the gauge module, then flies a
# flight plan with the unit steering: the sample route in examples/ unless a plan is given.
# Every argument goes to `panelhost fly` (see `panelhost fly --help`); relative paths and the
# default output directory ./fly-out are taken from the directory this script is run in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

(
  cd "$root"
  bash scripts/install-deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default --target panelhost qor_ins
)

exec "$root/build/default/panelhost/panelhost" fly "$@"
