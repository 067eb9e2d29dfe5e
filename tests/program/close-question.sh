# Closes the program's window through the window manager while a test is
# answered, sourced by a test once the program runs under xsession.sh: the
# program asks in its question box first. Enter there, «Нет», keeps the
# test (the program runs on, its window shows, nothing is marked); a second
# close answered «Да» ends the program with exit code 0. Takes a screenshot
# of the question in $shots/$1.png. That the answers stay is the window
# tests' to check, where no text cursor blinks.

click_at 464 316 # "Старт!"
wait_for_strip '"Готово!" to show after a click on "Старт!"'
xdotool type --window "$window" --delay 20 "5"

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
import -window root "$shots/$1.png"
xdotool key Return
wait_for "the question box to close after Enter" question_gone
window_shown || fail "the window is gone after «Нет»"
bottom_strip "$work/kept-strip.ppm"
cmp -s "$work/strip.ppm" "$work/kept-strip.ppm" || fail "the test was marked after «Нет»"

# Shift+Tab goes from «Нет» to «Да», Space presses it.
ask_to_close
xdotool key shift+Tab space
wait_for "the program to end after «Да»" ended
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the program ended with exit code $status"
echo "asked before closing a test being answered; Enter kept it, «Да» closed it"
