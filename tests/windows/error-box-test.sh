#!/usr/bin/env bash
# The error box of the real Windows program under Wine, on a machine as a
# school has it: Russian asked for (LANG=ru_RU.UTF-8) but no Russian locale
# made for the C library, as on a bare Debian. A pupil types a text that is
# no number and clicks "Готово!": the box must show its message, dark text
# on its light background, and Enter closes it and gives the test back.
#   error-box-test.sh WINE_DIR PROGRAM.exe SCREENSHOT_DIR
set -euo pipefail
wine_dir=$1
program=$2
shots=$3
source "$(dirname "$0")/wine-session.sh"
mkdir -p "$shots"

# A folder of locales with none in it: the C library finds no ru_RU,
# whatever this machine has made.
mkdir "$work/no-locales"
wine_locale=(LOCPATH="$work/no-locales" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8)

start_session 1280x800x24
start_wine_program "$program"
click_at 464 316 # "Старт!"
wait_for "the tenth exercise" shows_colour 508 370 40 40 3A6EA5
xdotool type --window "$window" --delay 20 "x" # the first exercise's numerator
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "2"
click_at 829 472 # "Готово!"

# The box is the program's other window; its caption is the system's.
error_box_shown() {
    running "$pid" "the program"
    local found
    for found in $(xdotool search --onlyvisible --pid "$pid"); do
        if [[ $found != "$window" && $(xdotool getwindowname "$found") == "Ошибка" ]]; then
            box=$found
            return 0
        fi
    done
    return 1
}

# The pixels of a picture, light and dark (in grey, above 3/4 and below
# 1/4), as "ALL LIGHT DARK".
shades() {
    convert "$@" -colorspace gray -depth 8 gray:- | od -An -v -tu1 -w1 |
        awk '{ all++; light += $1 >= 192; dark += $1 < 64 } END { print all, light, dark }'
}

# Ink: the box is mostly its light background, and where its message
# stands, right of the icon (48 pixels at 96 DPI) and above "OK" (the
# lowest 40), there are dark letters. A box that never painted is black
# all over; an empty message leaves only the icon and "OK".
inked() {
    running "$pid" "the program"
    import -window "$box" "$work/box.png" || return 1
    local all light
    read -r all light _ < <(shades "$work/box.png")
    read -r _ _ dark < <(shades "$work/box.png" -gravity northeast -crop '100%x100%-48-40' +repage)
    ((light * 2 > all && dark > 100))
}

wait_for "the error box" error_box_shown
wait_for "the error box's text in dark ink on its light background" inked
cp "$work/box.png" "$shots/error-box.png"
xdotool key Return # the box has the focus
box_gone() { ! xdotool getwindowname "$box" >/dev/null 2>&1; }
wait_for "the error box to close at Enter" box_gone
window_active() { running "$pid" "the program" && [[ $(xdotool getactivewindow) == "$window" ]]; }
wait_for "the window to be active again, the test going on" window_active
echo "the error box showed its text ($dark dark pixels) and closed at Enter"
