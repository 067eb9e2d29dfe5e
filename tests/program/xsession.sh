# A real X session for the program's tests, sourced by them: a virtual X
# server with a display number of its own, a window manager, the program.
# Everything started here ends with the sourcing script.

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

caption=' Тест "Сложение и вычитание дробей с разными знаменателями" '

# Starts Xvfb (it picks a free display and tells it) and a window manager.
start_session() {
    Xvfb -displayfd 3 -screen 0 "${1:-1280x800x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    # A window mapped while the window manager is still starting may never
    # be managed: wait until it answers.
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
}

# Starts the program with extra NAME=VALUE settings, sets $pid and $window.
start_program() {
    local program=$1
    shift
    env "$@" "$program" >"$work/program.log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Сложение и вычитание дробей' |
        head -n 1 || true)
    [[ -n "$window" ]] || { echo "the window did not appear"; cat "$work/program.log"; exit 1; }
    local title
    title=$(xdotool getwindowname "$window")
    [[ "$title" == "$caption" ]] || { echo "caption «$title»"; exit 1; }
}

# Clicks at a point of the window given in design-time pixels.
click_at() {
    xdotool mousemove --window "$window" "$(($1 * ${scale:-1}))" "$(($2 * ${scale:-1}))" click 1
}

# Closes the window through the window manager; the program must end with 0.
close_program() {
    wmctrl -c "$caption"
    timeout 10 tail --pid="$pid" -f /dev/null || { echo "the program did not end"; exit 1; }
    local status=0
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || { echo "exit code $status"; cat "$work/program.log"; exit 1; }
}
