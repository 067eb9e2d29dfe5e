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

# start_panel HEIGHT: a desktop's panel along the top of the screen, which
# reserves HEIGHT pixels of it; waits until the window manager's work area
# leaves them out.
start_panel() {
    panel_height=$1
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/panel.py" "$panel_height" >"$work/panel.log" 2>&1 &
    panel_pid=$!
    wait_for "the work area to begin below the panel" work_area_below_panel
}

# Starts the accessibility bus for the session and waits until its launcher
# owns its name on the session bus. The wait asks the session bus who owns
# the name: asking the launcher itself before it does would have the session
# bus start a second launcher, with a bus of its own, and a screen reader and
# the program could each find a different one. Unsets AT_SPI_BUS_ADDRESS.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
    bus_pid=$!
    wait_for "the accessibility bus on the session bus" bus_registered
    unset AT_SPI_BUS_ADDRESS
}

bus_registered() {
    running "$bus_pid" at-spi-bus-launcher
    local owner
    owner=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus 2>/dev/null) || return 1
    [[ $owner =~ ([0-9]+)$ && ${BASH_REMATCH[1]} == "$bus_pid" ]]
}

work_area_below_panel() {
    running "$panel_pid" "the panel"
    [[ $(xprop -root -notype _NET_WORKAREA 2>/dev/null) =~ =\ 0,\ $panel_height, ]]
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
    measure_window
    bottom_strip "$work/strip.ppm"
}

# The window is found by its process, never by the name in WM_NAME, which
# Qt writes in the encoding of the program's locale.
window_shown() {
    running "$pid" "the program"
    window=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
    [[ -n $window ]]
}

# Where the window's client area is on the screen and how large it is, in
# the screen's pixels: $window_x, $window_y, $window_width, $window_height.
measure_window() {
    local info
    info=$(xwininfo -id "$window") || fail "xwininfo could not read the window"
    window_x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    window_y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    window_width=$(awk '/Width:/ { print $2 }' <<<"$info")
    window_height=$(awk '/Height:/ { print $2 }' <<<"$info")
}

# px N: N design-time pixels in the window's pixels, whatever the screen's
# scale and the window's zoom: its client area is 1000 of them wide.
px() {
    echo $((($1 * window_width + 500) / 1000))
}

# The window manager has put its frame around the window.
framed() {
    running "$pid" "the program"
    [[ $(xprop -id "$window" -notype _NET_FRAME_EXTENTS 2>/dev/null) =~ =\ [0-9]+, ]]
}

# The whole window, the window manager's frame included, lies inside the
# work area the window manager gives it (_NET_WORKAREA).
window_inside_work_area() {
    local extents area
    extents=$(xprop -id "$window" -notype _NET_FRAME_EXTENTS) || return 1
    [[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+)$ ]] || return 1
    local left=${BASH_REMATCH[1]} right=${BASH_REMATCH[2]} top=${BASH_REMATCH[3]} bottom=${BASH_REMATCH[4]}
    area=$(xprop -root -notype _NET_WORKAREA) || return 1
    [[ $area =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]] || return 1
    local x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]} width=${BASH_REMATCH[3]} height=${BASH_REMATCH[4]}
    measure_window
    frame="frame $((window_x - left)),$((window_y - top)) to $((window_x + window_width + right)),$((window_y + window_height + bottom)), work area $x,$y to $((x + width)),$((y + height))"
    ((window_x - left >= x && window_y - top >= y &&
        window_x + window_width + right <= x + width &&
        window_y + window_height + bottom <= y + height))
}

# expect_inside_work_area: fails the test unless the whole window lies
# inside the work area.
expect_inside_work_area() {
    window_inside_work_area || fail "the window is not inside the screen's work area: ${frame:-no frame extents or work area}"
    echo "the window's $frame"
}

# screen_shows_colour LEFT TOP WIDTH HEIGHT RRGGBB: whether the screen shows
# the colour somewhere in the window's area given in design-time pixels.
# What lies off the screen is not seen. grep reads the whole list of colours:
# with -q it would stop at the first match, and the pipe it broke would
# fail the pipeline.
screen_shows_colour() {
    running "$pid" "the program"
    measure_window
    import -window root png:- |
        convert - -crop "$(px "$3")x$(px "$4")+$((window_x + $(px "$1")))+$((window_y + $(px "$2")))" \
            +repage -unique-colors txt:- 2>/dev/null |
        grep -i "#$5" >/dev/null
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
    import -window "$window" -crop "$(px 1000)x$(px 48)+0+$(px 450)" "ppm:$1"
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

# Clicks at a point of the window given in design-time pixels, where the
# point is on the screen.
click_at() {
    measure_window
    xdotool mousemove "$((window_x + $(px "$1")))" "$((window_y + $(px "$2")))" click 1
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
