#!/usr/bin/env bash
# Makes this machine run the 32-bit Windows build and gives the Windows builds the sources of
# the libraries Debian ships only for Linux (GeographicLib, pugixml):
#   1. 32-bit ELF programs run through qemu-i386 (binfmt_misc), unless an interpreter is already
#      registered for them;
#   2. Debian's i386 architecture is added and wine32 installed (wine runs its 32-bit half as a
#      32-bit Linux program, hence step 1 on a machine without 32-bit execution);
#   3. a 32-bit Windows program is started, in the prefix the Windows presets' tests use
#      (build/wineprefix), through cmake/wine-run.sh as every test starts one: the proof that
#      the tests can run, and the prefix made once for them;
#   4. GeographicLib's and pugixml's Debian source packages are fetched and unpacked into DEST
#      (default build/deps), where the Windows presets compile them with mingw.
# Each step that the machine refuses ends the script with one line naming that step and why.
set -euo pipefail
cd "$(dirname "$0")/.."
dest=${1:-build/deps}

fail() {
  echo "setup-win32-run: $1 failed: $2" >&2
  exit 1
}

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# --- 1. binfmt_misc and qemu-i386 -----------------------------------------------------------
binfmt=/proc/sys/fs/binfmt_misc
# An enabled entry whose magic is a little-endian 32-bit ELF executable for i386 (e_machine 3).
i386_interpreter_registered() {
  local entry
  for entry in "$binfmt"/*; do
    case $(basename "$entry") in register | status) continue ;; esac
    [ -f "$entry" ] || continue
    grep -qx enabled "$entry" || continue
    grep -Eqi '^magic 7f454c460101[0-9a-f]{20}0[23]000300' "$entry" && return 0
  done
  return 1
}

if [ ! -e "$binfmt/register" ]; then
  "${as_root[@]}" mount -t binfmt_misc binfmt_misc "$binfmt" ||
    fail "mounting binfmt_misc on $binfmt" "the machine does not let it be mounted"
fi
if i386_interpreter_registered; then
  echo "32-bit ELF programs: an interpreter is already registered"
else
  qemu=/usr/bin/qemu-i386
  [ -x "$qemu" ] || fail "registering qemu-i386 for 32-bit ELF programs" "$qemu is missing (package qemu-user)"
  # The escapes go to the kernel as text, which decodes them: decoded here, the first NUL byte
  # would end the magic and the entry would take every 32-bit ELF program.
  printf '%s%s:F' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:' "$qemu" |
    "${as_root[@]}" tee "$binfmt/register" >/dev/null ||
    fail "registering qemu-i386 for 32-bit ELF programs" "$binfmt/register refused the entry"
  i386_interpreter_registered ||
    fail "registering qemu-i386 for 32-bit ELF programs" "no enabled entry after registering"
  echo "32-bit ELF programs: qemu-i386 registered"
fi

# --- 2. the i386 architecture, Debian's sources and wine32 ------------------------------------
update_needed=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386 || fail "adding the i386 architecture" "dpkg refused"
  update_needed=1
fi

# Source packages come from the same Debian archives the machine installs from: a deb-src entry
# beside each of its Debian deb entries, in a file of its own.
src_list=/etc/apt/sources.list.d/qor-ins-deb-src.sources
if ! apt-cache showsrc geographiclib >/dev/null 2>&1 || ! apt-cache showsrc geographiclib | grep -q .; then
  entries=$(
    {
      # One-line entries: "deb [options] URI SUITE COMPONENT..."
      cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk '$1 == "deb" && /debian/ {
               uri = ""; suite = ""; comps = ""; n = 0
               for (i = 2; i <= NF; i++) {
                 if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; continue }
                 n++
                 if (n == 1) uri = $i; else if (n == 2) suite = $i; else comps = comps " " $i
               }
               printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:%s\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n", uri, suite, comps
             }'
      # deb822 entries: each stanza of Debian's archives with "deb" among its types.
      for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && [ "$file" != "$src_list" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             /(^|\n)Types:([^\n]* )?deb( |\n|$)/ && /(^|\n)URIs:[^\n]*debian/ && !/(^|\n)Enabled: *no/ {
               out = ""
               for (i = 1; i <= NF; i++) {
                 if ($i ~ /^#/) continue
                 if ($i ~ /^Types:/) $i = "Types: deb-src"
                 out = out $i "\n"
               }
               printf "%s\n", out
             }' "$file"
      done
    }
  )
  [ -n "$entries" ] || fail "adding deb-src entries" "no Debian archive among the machine's apt sources"
  printf '%s\n' "$entries" | "${as_root[@]}" tee "$src_list" >/dev/null ||
    fail "adding deb-src entries" "cannot write $src_list"
  update_needed=1
fi

if ((update_needed)); then
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq || fail "apt-get update (after adding i386 and deb-src)" "see above"
fi

if ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed' ||
   ! dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q 'install ok installed'; then
  echo "Installing: wine32:i386 dpkg-dev"
  # Waits for another apt at work, as the installs beside it may be.
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 install \
    -y -qq --no-install-recommends wine32:i386 dpkg-dev || fail "installing wine32" "apt-get refused (see above)"
fi
[ -x /usr/lib/wine/wine ] || fail "installing wine32" "/usr/lib/wine/wine is missing after the install"

# --- 3. a 32-bit Windows program starts ------------------------------------------------------
prefix=$PWD/build/wineprefix
win32_start=$SECONDS
cause=$(sh cmake/wine-run.sh --win32 "$prefix" 2>&1 >/dev/null) ||
  fail "starting a 32-bit Windows program under wine" "${cause:-wine-run.sh failed without a word}"
# The prefix's server goes before the tests start one of their own for the run.
WINEPREFIX="$prefix" /usr/lib/wine/wineserver -w 2>/dev/null || true
echo "32-bit Windows programs: one started in $prefix ($((SECONDS - win32_start)) s)"

# --- 4. GeographicLib's and pugixml's sources --------------------------------------------------
# Fetches and unpacks Debian's source package PACKAGE into DEST unless FILE (a glob under DEST)
# is there already: fetch_source PACKAGE FILE.
fetch_source() {
  local package=$1 file=$2
  mkdir -p "$dest"
  if ! compgen -G "$dest/$file" >/dev/null; then
    (
      cd "$dest"
      rm -rf "$package"-* "$package"_*
      apt-get source -qq --download-only "$package" ||
        fail "fetching $package's source package" "apt-get source refused"
      # apt-get source has checked every file against the archive's signed index already.
      dpkg-source --no-check -x "$package"_*.dsc >/dev/null ||
        fail "unpacking $package's source package" "dpkg-source refused"
    )
  fi
  echo "$package sources: $(cd "$dest" && ls -d "$package"-*/ | head -1)"
}
fetch_source geographiclib "geographiclib-*/include/GeographicLib/Geodesic.hpp"
fetch_source pugixml "pugixml-*/src/pugixml.cpp"
