# A real X session for the program's tests, sourced by them: a virtual X
# server with a display number of its own, a window manager, the program.
# The session owes nothing to the caller's environment: it sets its own
# locale, HOME and runtime folder, and the program starts from an empty
# environment with only what the test gives it. Every wait has a deadline;
# one that passes fails the test and says what it waited for.
# Everything started here ends with the sourcing script.

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

caption=' Тест "Сложение и вычитание дробей с разными знаменателями" '
# Seconds for what takes a fraction of one on an idle machine.
patience=60

export LC_ALL=C.UTF-8 LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset LANGUAGE XAUTHORITY WAYLAND_DISPLAY SESSION_MANAGER DESKTOP_SESSION \
    XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_DIRS XDG_DATA_DIRS \
    XDG_CURRENT_DESKTOP XDG_SESSION_TYPE "${!QT_@}"
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"

# Ends the test: says what went wrong, then the end of each log of the session.
fail() {
    echo "$*"
    local log
    for log in "$work"/*.log; do
        [[ -s $log ]] && { echo "--- $(basename "$log"):"; tail -n 20 "$log"; }
    done
    exit 1
}

# wait_for WHAT COMMAND...: runs COMMAND every tenth of a second until it
# succeeds; after $patience seconds the test fails, naming WHAT.
wait_for() {
    local what=$1
    shift
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + patience * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || fail "gave up after $patience s waiting for $what"
        sleep 0.1
    done
}

# running PID NAME: fails the test at once when the process has ended.
running() {
    kill -0 "$1" 2>/dev/null && return
    local status=0
    wait "$1" || status=$?
    fail "$2 ended early, with exit code $status"
}

# Starts Xvfb (it picks a free display and tells it) and a window manager.
start_session() {
    Xvfb -displayfd 3 -screen 0 "${1:-1280x800x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for "Xvfb to tell its display number" display_told
    export DISPLAY=":$(<"$work/display")"
    # openbox claims the screen early in its start and only then reads its
    # configuration and theme; a window mapped in between may stay unmapped
    # for good. It runs the --startup command once it is fully up.
    openbox --sm-disable --startup "touch $work/wm-started" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    wait_for "the window manager (openbox) to finish starting" manager_started
}

display_told() {
    running "$xvfb_pid" Xvfb
    [[ -s $work/display && $(<"$work/display") =~ ^[0-9]+$ ]]
}

manager_started() {
    running "$wm_pid" openbox
    [[ -e $work/wm-started ]] && wmctrl -m >/dev/null 2>&1
}

# start_program PROGRAM [NAME=VALUE...]: starts the program with the
# session's settings and the given ones, and waits until its window shows
# with its caption and has painted. Sets $pid and $window.
start_program() {
    local program=$1
    shift
    local settings=(PATH="$PATH" HOME="$HOME" LANG="$LANG" LC_ALL="$LC_ALL"
        DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" QT_QPA_PLATFORM=xcb)
    # a sanitizer build's settings, from the sanitizer test preset
    local name
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [[ -v $name ]] && settings+=("$name=${!name}")
    done
    env -i "${settings[@]}" "$@" "$program" >"$work/program.log" 2>&1 &
    pid=$!
    wait_for "the program's window to show" window_shown
    local title
    title=$(xprop -id "$window" -notype _NET_WM_NAME) || fail "xprop could not read the window's _NET_WM_NAME"
    [[ $title == "_NET_WM_NAME = \"${caption//\"/\\\"}\"" ]] || fail "the window's caption: $title"
    wait_for "the window's first picture" painted
    bottom_strip "$work/strip.ppm"
}

# The window is found by its process, never by the name in WM_NAME, which
# Qt writes in the encoding of the program's locale.
window_shown() {
    running "$pid" "the program"
    window=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
    [[ -n $window ]]
}

# Whether the window shows more than its bare background.
painted() {
    import -window "$window" "ppm:$work/first.ppm" &&
        (($(identify -format %k "$work/first.ppm") > 1))
}

# The strip of the window below the exercises, in ppm:$1. It is empty
# before "Старт!", holds "Готово!" during a test and the grade after it, and
# no blinking text cursor ever stands in it.
bottom_strip() {
    local s=${scale:-1}
    import -window "$window" -crop "$((1000 * s))x$((48 * s))+0+$((450 * s))" "ppm:$1"
}

# wait_for_strip WHAT: waits until the strip below the exercises shows a
# new picture that holds still.
wait_for_strip() {
    wait_for "$1" strip_changed
}

strip_changed() {
    running "$pid" "the program"
    bottom_strip "$work/new.ppm" && bottom_strip "$work/again.ppm" &&
        cmp -s "$work/new.ppm" "$work/again.ppm" && ! cmp -s "$work/new.ppm" "$work/strip.ppm" &&
        mv "$work/new.ppm" "$work/strip.ppm"
}

# Clicks at a point of the window given in design-time pixels.
click_at() {
    xdotool mousemove --window "$window" "$(($1 * ${scale:-1}))" "$(($2 * ${scale:-1}))" click 1
}

# Closes the window through the window manager; the program must end with 0.
close_program() {
    running "$wm_pid" openbox
    wmctrl -i -c "$window" || fail "the window manager did not take the request to close the window"
    wait_for "the program to end after its window was closed" ended
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "the program ended with exit code $status"
}

ended() { ! kill -0 "$pid" 2>/dev/null; }
