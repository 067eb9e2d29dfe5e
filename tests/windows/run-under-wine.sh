#!/usr/bin/env bash
# Runs a Windows program under Wine for a test, in a prefix of its own
# (a hard-linked copy of the prepared one), and ends its Wine processes.
# With FQ_WINE_DISPLAY set it gets a virtual X server with a window manager.
#   run-under-wine.sh WINE_DIR PROGRAM [ARGUMENTS...]
set -euo pipefail
wine_dir=$1
shift
here=$(dirname "$0")
source "$here/wine-env.sh"

run=$(mktemp -d "$wine_dir/run.XXXXXX")
export WINEPREFIX=$run/prefix
end_wine() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$run"
}
if [[ -n ${FQ_WINE_DISPLAY:-} ]]; then
    source "$here/../program/xsession.sh"
    trap 'end_wine; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
    start_session 1280x800x24
else
    trap end_wine EXIT
    unset DISPLAY
fi
cp -al "$wine_dir/prefix" "$WINEPREFIX"
run_wine "$@"
