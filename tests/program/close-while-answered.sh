#!/usr/bin/env bash
# The real program under a real X server, its window closed through the
# window manager while a test is answered: the program asks in its question
# box first. Enter there keeps the test (the program runs on, the answer in
# its box); a second close answered «Да» ends the program with exit code 0.
#   close-while-answered.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

program=$1
shots=$2
mkdir -p "$shots"

start_session
start_program "$program"
click_at 464 316 # "Старт!"
wait_for_strip '"Готово!" to show after a click on "Старт!"'
xdotool type --window "$window" --delay 20 "5"
import -window "$window" "ppm:$work/answered.ppm"

# The program's other visible window: the question box.
question_shown() {
    running "$pid" "the program"
    question=$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$window" | head -n 1)
    [[ -n $question ]]
}
question_gone() {
    running "$pid" "the program"
    [[ -z $(xdotool search --onlyvisible --pid "$pid" | grep -vx "$window") ]]
}
question_focused() {
    running "$pid" "the program"
    [[ $(xdotool getwindowfocus) == "$question" ]]
}
# Asks the window manager to close the window; the question box shows and
# takes the keys, which the X server's test extension then types.
ask_to_close() {
    wmctrl -i -c "$window" || fail "the window manager did not take the request to close the window"
    wait_for "the question box after the request to close" question_shown
    local title
    title=$(xprop -id "$question" -notype _NET_WM_NAME)
    [[ $title == '_NET_WM_NAME = "Подтверждение"' ]] || fail "the question box's title: $title"
    wait_for "the question box to take the keys" question_focused
}

ask_to_close
import -window root "$shots/close-question.png"
xdotool key Return
wait_for "the question box to close after Enter" question_gone
import -window "$window" "ppm:$work/kept.ppm"
cmp -s "$work/answered.ppm" "$work/kept.ppm" || fail "the window changed after «Нет»"

# Shift+Tab goes from «Нет» to «Да», Space presses it.
ask_to_close
xdotool key shift+Tab space
wait_for "the program to end after «Да»" ended
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the program ended with exit code $status"
echo "asked before closing a test being answered; Enter kept it, «Да» closed it"
