#!/usr/bin/env bash
# Installs the Debian 12 packages that the game needs to build, run and test.
# Quick when everything is there: apt-get runs only for missing packages.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format clang-tidy git
  qt6-base-dev qt6-qpa-plugins libgl-dev libsdl2-mixer-dev
  libgtest-dev libbenchmark-dev
  fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei
  lame xvfb xauth libxcb1-dev libfontconfig-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
