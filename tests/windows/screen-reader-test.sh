#!/usr/bin/env bash
# The test taken by a screen reader under Wine: the real program, and a
# client in another process that reads and fills the window through
# Microsoft Active Accessibility alone.
#   screen-reader-test.sh WINE_DIR PROGRAM.exe CLIENT.exe
set -euo pipefail
wine_dir=$1
program=$2
client=$3
source "$(dirname "$0")/wine-session.sh"

start_session
start_wine_program "$program"
timeout 120 env "${wine_locale[@]}" "$wine" "$client" || fail "the screen reader could not take the test"
close_program
