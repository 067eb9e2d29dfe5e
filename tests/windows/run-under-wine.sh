#!/usr/bin/env bash
# Runs a Windows program under Wine for a test, in a prefix of its own, and
# ends its Wine processes. With FQ_WINE_DISPLAY set it gets a virtual X
# server with a window manager.
#   run-under-wine.sh WINE_DIR PROGRAM [ARGUMENTS...]
set -euo pipefail
wine_dir=$1
shift
source "$(dirname "$0")/wine-session.sh"
if [[ -n ${FQ_WINE_DISPLAY:-} ]]; then
    start_session 1280x800x24
fi
run_wine "$@"
