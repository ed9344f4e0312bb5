#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the stand-in host need, when missing.
# dpkg-dev and file: CPack's Debian package finds its library dependencies with them; help2man
# writes its manual page.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libfreetype-dev libcairo2-dev libgeographiclib-dev libsdl2-dev libpugixml-dev
  xvfb xauth xfonts-base xdotool
  fonts-liberation fonts-dseg locales
  dpkg-dev file help2man
)
# Extra package lists may be appended by scripts that need more (see scripts/test.sh).
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # Another apt at work (a machine's own updates at boot, another install) is waited for.
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install \
    -y -qq --no-install-recommends "${missing[@]}"
fi
