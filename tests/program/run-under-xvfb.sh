#!/usr/bin/env bash
# The real program under a real X server: finds its window with its caption,
# expects it, frame and all, inside the screen's work area, clicks "Старт!"
# and waits for "Готово!" to show, types an answer, clicks "Готово!" and
# waits for the grade to show on the screen, keeps a screenshot of each step
# and of the whole screen at the end, closes the window through the window
# manager and expects the program to end with exit code 0. The screen is
# 1280 × 800 times the scale unless given; a PANEL of that many pixels along
# its top takes them from the work area.
#   run-under-xvfb.sh PROGRAM SCREENSHOT_DIR [SCALE [SCREEN [PANEL]]]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

program=$1
shots=$2
scale=${3:-1}
screen=${4:-$((1280 * scale))x$((800 * scale))}
mkdir -p "$shots"
suffix=$([[ $scale == 1 ]] && echo "" || echo "-x$scale")
[[ -n ${4:-} ]] && suffix="-$screen$suffix"
panel=${5:-0}
((panel == 0)) || suffix="$suffix-panel$panel"

start_session "${screen}x24"
((panel == 0)) || start_panel "$panel"
start_program "$program" QT_SCALE_FACTOR="$scale"
"$(dirname "$0")/window-icon.sh" "$window" "$(dirname "$0")/../../resources/fraction-quiz-32.png"
wait_for "the window manager's frame around the window" framed
expect_inside_work_area
echo "the window's client area is $window_width × $window_height pixels," \
    "$((window_width * 100 / (1000 * scale))) % of its layout's size at the scale"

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
wait_for "the grade, in red, on the screen" screen_shows_colour 40 456 500 40 FF0000
import -window root "$shots/screen-after-done$suffix.png"
close_program
echo "window shown, started, marked and closed; screenshots in $shots"
