#!/usr/bin/env bash
# The real Windows program under Wine on a real X server with a window
# manager: finds its window by its caption, checks its client area and its
# icon, expects the window, frame and all, inside the screen's work area,
# clicks "Старт!", types an answer, clicks "Готово!", waits for the grade
# to show on the screen, keeps a screenshot of each step and of the whole
# screen at the end, closes the window through the window manager and
# expects the program to end with exit code 0. At SCALE 2 Wine's DPI is
# 192, twice the 96 of the layout. The screen is 1280 × 800 times the scale
# unless given; on a screen given, the window may be drawn smaller. A PANEL
# of that many pixels along the screen's top takes them from the work area.
#   program-test.sh WINE_DIR PROGRAM.exe SCREENSHOT_DIR [SCALE [SCREEN [PANEL]]]
set -euo pipefail
wine_dir=$1
program=$2
shots=$3
scale=${4:-1}
screen=${5:-$((1280 * scale))x$((800 * scale))}
source "$(dirname "$0")/wine-session.sh"
mkdir -p "$shots"
suffix=$([[ $scale == 1 ]] && echo "" || echo "-x$scale")
[[ -n ${5:-} ]] && suffix="-$screen$suffix"
panel=${6:-0}
((panel == 0)) || suffix="$suffix-panel$panel"

start_session "${screen}x24"
((panel == 0)) || start_panel "$panel"
if [[ $scale != 1 ]]; then
    run_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scale)) /f \
        >/dev/null
fi
start_wine_program "$program"

geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')
if [[ -z ${5:-} ]]; then
    [[ $geometry == "$((1000 * scale))x$((498 * scale))" ]] || fail "client area $geometry"
fi
wait_for "the window manager's frame around the window" framed
expect_inside_work_area
echo "the window's client area is $window_width × $window_height pixels," \
    "$((window_width * 100 / (1000 * scale))) % of its layout's size at the DPI"
# The window's icon is the program's red one, not Wine's default.
red=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | tr ',' '\n' | grep -c '^ *4294901760$' || true)
((red > 500)) || fail "not the program's icon on the window ($red red pixels)"

shot() { import -window "$window" "$shots/$1$suffix.png"; }
# The introduction, in black on the light yellow of the window.
wait_for "the introduction" shows_colour 216 168 514 120 000000
wait_for "the window's colour" shows_colour 0 0 20 20 FFFFE1
shot before-start
click_at 464 316 # "Старт!" at 408, 296, 113 × 41
# The group box's title and the exercises' numbers, in the desktop's blue.
wait_for "the group box's title" shows_colour 24 16 700 30 3A6EA5
wait_for "the tenth exercise" shows_colour 508 370 40 40 3A6EA5 # "10)" at 16 + 496, 16 + 344 + 16
shot after-start
xdotool type --window "$window" --delay 20 "5"
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "6"
click_at 829 472 # "Готово!" at 784, 456, 91 × 33
# The grade, in red.
wait_for "the grade" shows_colour 40 456 500 40 FF0000
shot after-done
wait_for "the grade, in red, on the screen" screen_shows_colour 40 456 500 40 FF0000
import -window root "$shots/screen-after-done$suffix.png"
close_program
echo "window shown, started, marked and closed; screenshots in $shots"
