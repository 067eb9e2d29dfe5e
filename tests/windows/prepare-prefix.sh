#!/usr/bin/env bash
# Prepares, once per build folder, the Wine prefix that each test copies:
# a booted prefix that shows no crash dialog, and a Russian locale.
#   prepare-prefix.sh WINE_DIR
set -euo pipefail
wine_dir=$1
here=$(dirname "$0")
source "$here/wine-env.sh"
[[ -e $wine_dir/prefix/.ready ]] && exit 0

mkdir -p "$wine_dir/locale" "$HOME"
localedef -i ru_RU -f UTF-8 "$wine_dir/locale/ru_RU.UTF-8"

staging=$wine_dir/prefix.staging
rm -rf "$staging"
export WINEPREFIX=$staging
unset DISPLAY
run_wine wineboot -i >"$wine_dir/wineboot.log" 2>&1
# A crashed program ends at once instead of waiting in a dialog.
run_wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
"$wineserver" -w
rm -rf "$wine_dir/prefix"
mv "$staging" "$wine_dir/prefix"
touch "$wine_dir/prefix/.ready"
echo "Wine prefix ready in $wine_dir/prefix"
