#!/usr/bin/env bash
# Installs the Debian packages the build, the sample game and the tests need.
# As root it runs apt-get; otherwise it prints the exact command and fails.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev liblua5.3-dev libtinyxml-dev libjpeg-dev
  libogg-dev libvorbis-dev libtheora-dev libyuv-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  libfreetype-dev fonts-dejavu-core
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick x11-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
