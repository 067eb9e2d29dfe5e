#!/usr/bin/env bash
# Prepares, once per build folder and again when this script or Wine
# changes, the Wine prefix that each test copies: a booted prefix that
# shows no crash dialog and has no USB or HID bus, and a Russian locale.
#   prepare-prefix.sh WINE_DIR
set -euo pipefail
wine_dir=$1
here=$(dirname "$0")
source "$here/wine-env.sh"
version="$(sha1sum <"$0") $("$wine" --version)"
[[ $(cat "$wine_dir/prefix/.ready" 2>/dev/null) == "$version" ]] && exit 0

mkdir -p "$wine_dir/locale" "$HOME"
localedef -i ru_RU -f UTF-8 "$wine_dir/locale/ru_RU.UTF-8"

staging=$wine_dir/prefix.staging
rm -rf "$staging"
export WINEPREFIX=$staging
unset DISPLAY
run_wine wineboot -i >"$wine_dir/wineboot.log" 2>&1
# A crashed program ends at once instead of waiting in a dialog.
run_wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
# The tests use neither bus. Wine starts the drivers of these two devices
# in every session, in a device host that takes its first driver as soon
# as it says it has started; on a loaded machine that driver may look for
# its devices before the host's Plug and Play manager exists, and the host
# crashes. Its "wine: Unhandled page fault" would fail the test.
for device in WINEUSB WINEBUS; do
    run_wine reg delete "HKLM\\System\\CurrentControlSet\\Enum\\ROOT\\WINE\\$device" /f >/dev/null
done
"$wineserver" -w
rm -rf "$wine_dir/prefix"
mv "$staging" "$wine_dir/prefix"
echo "$version" >"$wine_dir/prefix/.ready"
echo "Wine prefix ready in $wine_dir/prefix"
