#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the
# program: every package any target of the Makefile needs. Idempotent: when
# every package is there already it installs nothing.
#   install-deps.sh            every package below
#   install-deps.sh PACKAGE... only these (scripts/bootstrap.sh: make alone)
set -euo pipefail

packages=(
  # the front door: make runs every target; git lists the sources for
  # `make format` and packs them for `make dist`
  make git
  # toolchain, the formatter
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
  libgtest-dev libbenchmark-dev
  # Qt 6 Widgets (with its Wayland platform, for a desktop without X), its
  # Russian translations, a Palatino-like serif with Cyrillic
  qt6-base-dev qt6-wayland qt6-translations-l10n fonts-urw-base35 fonts-dejavu-core
  # the real window under a virtual X server, and a small window manager;
  # a panel that reserves a strip of the screen, made with GTK
  xvfb xauth xdotool wmctrl x11-utils imagemagick openbox python3-gi gir1.2-gtk-3.0
  # the start-up benchmark watches the window from another X client
  libxcb1-dev libxcb-damage0-dev
  # the screen-reader path: accessibility bus and a small AT-SPI client;
  # a real screen reader (Orca), the desktop's accessibility switch
  # (gsettings), and the Russian locale Orca speaks in (made with localedef);
  # the clock the program runs on under Orca, moved on as a sleep moves it
  at-spi2-core dbus dbus-x11 python3-pyatspi orca libglib2.0-bin dconf-gsettings-backend locales
  libfaketime
  # validators of the desktop entry and the metainfo; the Debian package,
  # built by debhelper and checked by lintian
  desktop-file-utils appstream dpkg-dev debhelper lintian
  # the Windows build: the mingw-w64 cross compiler and the googletest
  # sources to build for it, Wine to run it (in a Russian locale made from
  # the locale sources), the MSI (wixl) and zip packages
  g++-mingw-w64-x86-64-posix googletest wine64 locales msitools wixl zip
  # the web page: Emscripten, and the browsers and Node that its tests drive
  # it with (the test driver itself comes from npm, pinned by tests/web's
  # lockfile)
  emscripten chromium firefox-esr nodejs npm
  # the page's font: a WOFF2 subset of P052, made with fontTools and Brotli
  python3-fonttools python3-brotli
  # the packages for a learning platform: their manifests checked against
  # the schemas (xmllint), the packages unpacked to be run (unzip)
  libxml2-utils unzip
)
(($# == 0)) || packages=("$@")

missing=()
for package in "${packages[@]}"; do
  # a Node from outside Debian (NodeSource's) brings its own npm, which
  # Debian's npm conflicts with
  if [[ "$package" == npm ]] && command -v npm >/dev/null; then
    continue
  fi
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Нужно установить пакеты, а это может только администратор (root)."
    echo "Installing packages needs root, and this machine has no sudo: run this as root"
    echo "(for example after \`su -\`), or install sudo and let this user use it. Missing:"
    echo "  ${missing[*]}"
    exit 1
  fi
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
# another apt (a desktop's own updates, say) may hold the lock for a while
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
