#!/usr/bin/env bash
# The real program under a real X server: finds its window with its caption,
# clicks "Старт!" and waits for "Готово!" to show, types an answer, clicks
# "Готово!" and waits for the grade to show, keeps a screenshot of each step,
# closes the window through the window manager and expects the program to
# end with exit code 0.
#   run-under-xvfb.sh PROGRAM SCREENSHOT_DIR [SCALE]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

program=$1
shots=$2
scale=${3:-1}
mkdir -p "$shots"
suffix=$([[ $scale == 1 ]] && echo "" || echo "-x$scale")

start_session "$((1280 * scale))x$((800 * scale))x24"
start_program "$program" QT_SCALE_FACTOR="$scale"
"$(dirname "$0")/window-icon.sh" "$window" "$(dirname "$0")/../../resources/fraction-quiz-32.png"

shot() { import -window "$window" "$shots/$1$suffix.png"; }
shot before-start
click_at 464 316 # "Старт!" at 408, 296, 113 × 41
wait_for_strip '"Готово!" to show after a click on "Старт!"'
shot after-start
xdotool type --window "$window" --delay 20 "5"
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "6"
click_at 829 472 # "Готово!" at 784, 456, 91 × 33
wait_for_strip 'the bottom of the window to change (the grade in place of "Готово!") after a click on it'
shot after-done
close_program
echo "window shown, started, marked and closed; screenshots in $shots"
