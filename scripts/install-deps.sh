#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the
# program. Idempotent: when every package is there already it installs nothing.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libbenchmark-dev
  # Qt 6 Widgets, its Russian translations, a Palatino-like serif with Cyrillic
  qt6-base-dev qt6-translations-l10n fonts-urw-base35 fonts-dejavu-core
  # the real window under a virtual X server, and a small window manager
  xvfb xauth xdotool wmctrl x11-utils imagemagick openbox
  # the screen-reader path: accessibility bus and a small AT-SPI client
  at-spi2-core dbus dbus-x11 python3-pyatspi
  # validators of the desktop entry and the metainfo, the Debian package
  desktop-file-utils appstream dpkg-dev fakeroot
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if ((EUID != 0)); then
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
