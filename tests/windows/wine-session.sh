# A test's own Wine prefix, a hard-linked copy of the prepared one, and the
# X session helpers; sourced by the tests after setting $wine_dir. The
# prefix's Wine processes end with the sourcing script, before the X server.

wine_here=$(dirname "${BASH_SOURCE[0]}")
source "$wine_here/../program/xsession.sh"
source "$wine_here/wine-env.sh"

new_prefix
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$run"
      kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
unset DISPLAY

# start_wine_program PROGRAM [ARGUMENTS...]: starts a Windows program and
# waits until its window shows with its caption and has painted, as
# start_program does. Sets $pid and $window, and keeps the strip below the
# exercises for wait_for_strip.
start_wine_program() {
    env "${wine_locale[@]}" "$wine" "$@" >"$work/program.log" 2>&1 &
    pid=$! # env becomes Wine, and Wine the program
    wait_for "the program's window to show" window_shown
    local title
    title=$(xprop -id "$window" -notype _NET_WM_NAME) || fail "xprop could not read the window's _NET_WM_NAME"
    [[ $title == "_NET_WM_NAME = \"${caption//\"/\\\"}\"" ]] || fail "the window's caption: $title"
    wait_for "the window's first picture" painted
    measure_window
    bottom_strip "$work/strip.ppm"
}

# shows_colour LEFT TOP WIDTH HEIGHT RRGGBB: whether the window's area, in
# design-time pixels, shows the colour somewhere. grep reads the whole list
# of colours: with -q it would stop at the first match, and the pipe it
# broke would fail the pipeline.
shows_colour() {
    running "$pid" "the program"
    import -window "$window" png:- |
        convert - -crop "$(px "$3")x$(px "$4")+$(px "$1")+$(px "$2")" +repage -unique-colors txt:- |
        grep -i "#$5" >/dev/null
}
