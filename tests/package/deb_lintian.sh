#!/usr/bin/env bash
# Debian's package checker, lintian, on the Debian package: any error or warning fails.
#
#   bash deb_lintian.sh PACKAGE.deb
#
# Without lintian it exits 77 (skipped), or 1 in CI, where a skipped check would pass a run in
# which it never happened. Exit status 0: lintian found no error and no warning.
set -uo pipefail
deb=$1

if ! command -v lintian >/dev/null; then
  if [ -n "${CI:-}" ] && [ "${CI:-}" != 0 ] && [ "${CI:-}" != false ]; then
    echo "deb_lintian.sh: lintian is missing (in CI a test that cannot run fails the run)" >&2
    exit 1
  fi
  echo "deb_lintian.sh: skipped: lintian is missing (scripts/install-deps.sh installs it)" >&2
  exit 77
fi
[ -f "$deb" ] || { echo "FAILED: no Debian package $deb" >&2; exit 1; }

# Errors and warnings are shown (lintian's default); informational tags are not.
lintian --version
output=$(lintian --fail-on error,warning "$deb" 2>&1)
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
  echo "FAILED: lintian found errors or warnings in $deb (exit status $status)" >&2
  exit 1
fi
echo "lintian: no error and no warning in $deb"
