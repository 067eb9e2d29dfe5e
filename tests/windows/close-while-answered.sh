#!/usr/bin/env bash
# The real Windows program under Wine on a real X server, its window closed
# through the window manager while a test is answered: it asks first, in the
# system's question box (close-question.sh).
#   close-while-answered.sh WINE_DIR PROGRAM.exe SCREENSHOT_DIR
set -euo pipefail
wine_dir=$1
program=$2
shots=$3
source "$(dirname "$0")/wine-session.sh"
mkdir -p "$shots"

start_session
start_wine_program "$program"
source "$(dirname "$0")/../program/close-question.sh" close-question-under-wine
