#!/usr/bin/env bash
# Installs the Debian package on this machine as a user would, with apt-get, which brings what
# it depends on; then uses it from a folder of its own: `panelhost --version`, `panelhost fly`
# (the sample route beside the installed program) and a scenario of the installed guides. Checks
# that the package depends on the package of every library its binaries name and of every
# font panelhost draws with, and removes it again, also when a step fails.
#
#   bash deb_install.sh PACKAGE.deb VERSION FONT_FILES_HEADER WORK_DIR
#
# Needs root and apt-get. Without them it exits 77 (skipped), or 1 in CI, where a skipped check
# would pass a run in which it never happened. A qor-ins already installed is removed first, so
# the files used are this package's. Exit status 0: all held; 1: a step failed (said which).
set -uo pipefail

deb=$1
version=$2
font_header=$3
work=$4

cannot_run() {
  if [ -n "${CI:-}" ] && [ "${CI:-}" != 0 ] && [ "${CI:-}" != false ]; then
    echo "deb_install.sh: $1 (in CI a test that cannot run fails the run)" >&2
    exit 1
  fi
  echo "deb_install.sh: skipped: $1" >&2
  exit 77
}
[ "$(id -u)" -eq 0 ] || cannot_run "installing a package needs root"
command -v apt-get >/dev/null || cannot_run "apt-get is missing"

[ -f "$deb" ] || { echo "FAILED: no Debian package $deb" >&2; exit 1; }

failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

installed() {
  dpkg-query -W -f='${Status}' qor-ins 2>/dev/null | grep -q 'install ok installed'
}

apt() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"
}

remove_package() {
  if installed; then
    echo "== apt-get remove qor-ins"
    apt remove qor-ins >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; return 1; }
  fi
}
trap 'remove_package' EXIT

rm -rf "$work"
mkdir -p "$work/elsewhere"
if installed; then
  echo "qor-ins $(dpkg-query -W -f='${Version}' qor-ins) is installed already; removing it first"
  remove_package || exit 1
fi

echo "== apt-get install $deb"
if ! apt install "$(realpath "$deb")" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAILED: apt-get install" >&2
  exit 1
fi
installed || { echo "FAILED: qor-ins is not installed after apt-get install" >&2; exit 1; }

# The program on the PATH, run from a folder that holds nothing of the package.
cd "$work/elsewhere"
program=$(command -v panelhost) || fail "panelhost is not on the PATH"
[ "$program" = /usr/bin/panelhost ] || fail "panelhost is $program, expected /usr/bin/panelhost"

echo "== panelhost --version"
out=$(panelhost --version 2>&1)
echo "$out"
[ "$out" = "panelhost $version" ] || fail "panelhost --version printed \"$out\""

echo "== panelhost fly (in $PWD)"
if panelhost fly >fly.txt 2>&1; then
  head -2 fly.txt
  tail -3 fly.txt
else
  cat fly.txt
  fail "panelhost fly exited with status $?"
fi
grep -q '^Flying .* (/usr/libexec/qor-ins/examples/sample-route\.PLN): 13 waypoints' fly.txt ||
  fail "panelhost fly did not fly the installed sample route"
grep -q 'reached its last waypoint (13)' fly.txt || fail "panelhost fly did not reach waypoint 13"
[ -s fly-out/route.png ] || fail "panelhost fly wrote no fly-out/route.png"

scenario=/usr/share/doc/qor-ins/docs/scenarios/key-waypoint.scn
echo "== panelhost run --dir try $scenario"
if panelhost run --dir try "$scenario" >run.txt 2>&1; then
  tail -1 run.txt
else
  cat run.txt
  fail "panelhost run exited with status $?"
fi
grep -qx '1 passed, 0 failed' run.txt || fail "the guide's scenario did not pass"
[ -s try/key-7-inserted.png ] || fail "the guide's scenario drew no try/key-7-inserted.png"

# What the package says it depends on, by package name.
depends=$(dpkg-query -W -f='${Depends}' qor-ins)
echo "== Depends: $depends"
declare -A depended=()
IFS=',' read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
  IFS='|' read -ra alternatives <<<"$clause"
  for alternative in "${alternatives[@]}"; do
    name=$(sed -E 's/^ *([^ (:]+).*/\1/' <<<"$alternative")
    depended[$name]=1
  done
done

# The package that owns a file of the system, by the path given or the one it resolves to (a
# merged /usr has /lib and /usr/lib for one folder).
owner() {
  local path
  for path in "$1" "$(realpath "$1")" "${1#/usr}" "/usr${1#/usr}"; do
    local found
    if found=$(dpkg-query -S "$path" 2>/dev/null | head -1); then
      sed -E 's/^([^:]+)(:[^:]+)?: .*/\1/' <<<"$found"
      return 0
    fi
  done
  return 1
}

# Every library an installed binary names: the package it comes from is a dependency, unless
# it is the package's own.
for name in panelhost QOR_INS.gau libfssound.so sound/libfssound.so; do
  binary=/usr/libexec/qor-ins/$name
  libraries=$(ldd "$binary")
  for needed in $(readelf -d "$binary" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p'); do
    path=$(awk -v name="$needed" '$1 == name && $2 == "=>" { print $3 }' <<<"$libraries")
    if [ -z "$path" ] || [ "$path" = "not" ]; then
      fail "$binary needs $needed, which is not found"
      continue
    fi
    case $path in /usr/libexec/qor-ins/*) continue ;; esac
    if ! package=$(owner "$path"); then
      fail "$binary needs $needed ($path), which no package owns"
    elif [ -z "${depended[$package]:-}" ]; then
      fail "$binary needs $needed of $package, which qor-ins does not depend on"
    else
      echo "$(basename "$binary") needs $needed: $package"
    fi
  done
done

# Every font panelhost loads by file (the fallbacks aside, used only when one is missing).
fonts=$(tr -d '\n' <"$font_header" | grep -oE 'k[A-Za-z]+ *= *"[^"]+"' | grep -v Fallback |
        grep -oE '"/[^"]+"' | tr -d '"')
[ -n "$fonts" ] || fail "no font file read from $font_header"
for font in $fonts; do
  if [ ! -e "$font" ]; then
    fail "panelhost's font $font is not installed"
  elif ! package=$(owner "$font"); then
    fail "panelhost's font $font belongs to no package"
  elif [ -z "${depended[$package]:-}" ]; then
    fail "panelhost's font $font is in $package, which qor-ins does not depend on"
  else
    echo "font $(basename "$font"): $package"
  fi
done

cd /
trap - EXIT
remove_package || fail "apt-get remove qor-ins"
if installed || [ -e /usr/bin/panelhost ] || [ -e /usr/libexec/qor-ins ]; then
  fail "qor-ins is still installed after apt-get remove"
fi
# Nothing to purge either: the package has no configuration files and no maintainer scripts
# that would keep a record of it.
if dpkg-query -W -f='${Status}' qor-ins 2>/dev/null | grep -q 'config-files'; then
  fail "apt-get remove left qor-ins's configuration files: $(dpkg-query -W -f='${Status}' qor-ins)"
fi

if ((failed)); then
  exit 1
fi
echo "the Debian package installed, flew the sample route, ran the guide's scenario and was removed"
