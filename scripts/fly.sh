#!/usr/bin/env bash
# Installs what is missing, builds the stand-in panel host and the gauge module, then flies a
# flight plan with the unit steering: the sample route in examples/ unless a plan is given.
# Every argument goes to `panelhost fly` (see `panelhost fly --help`).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset default >/dev/null
cmake --build --preset default --target panelhost qor_ins

exec build/default/panelhost/panelhost fly "$@"
