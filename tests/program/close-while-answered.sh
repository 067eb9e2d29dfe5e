#!/usr/bin/env bash
# The real program under a real X server, its window closed through the
# window manager while a test is answered: it asks first (close-question.sh).
#   close-while-answered.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

program=$1
shots=$2
mkdir -p "$shots"

start_session
start_program "$program"
source "$(dirname "$0")/close-question.sh" close-question
