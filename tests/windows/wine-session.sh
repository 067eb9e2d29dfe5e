# A test's own Wine prefix, a hard-linked copy of the prepared one, and the
# X session helpers; sourced by the tests after setting $wine_dir. The
# prefix's Wine processes end with the sourcing script, before the X server.

wine_here=$(dirname "${BASH_SOURCE[0]}")
source "$wine_here/../program/xsession.sh"
source "$wine_here/wine-env.sh"

run=$(mktemp -d "$wine_dir/run.XXXXXX")
export WINEPREFIX=$run/prefix
cp -al "$wine_dir/prefix" "$WINEPREFIX"
# Wine writes a file that has other links in place: the registry and the
# .ini files, which it rewrites, are copies.
for file in "$WINEPREFIX"/*.reg "$WINEPREFIX"/drive_c/windows/*.ini; do
    cp --remove-destination "$wine_dir/prefix/${file#"$WINEPREFIX"/}" "$file"
done
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$run"
      kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
unset DISPLAY

# Starts a Windows program with its arguments, sets $pid and $window.
start_wine_program() {
    run_wine "$@" >"$work/program.log" 2>&1 &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Сложение и вычитание дробей' |
        head -n 1 || true)
    [[ -n "$window" ]] || { echo "the window did not appear"; cat "$work/program.log"; exit 1; }
    local title
    title=$(xdotool getwindowname "$window")
    [[ "$title" == "$caption" ]] || { echo "caption «$title»"; exit 1; }
}

# Whether the window's area LEFT TOP WIDTH HEIGHT, in design-time pixels,
# shows the colour RRGGBB somewhere.
shows_colour() {
    local s=${scale:-1}
    import -window "$window" png:- 2>/dev/null |
        convert - -crop "$(($3 * s))x$(($4 * s))+$(($1 * s))+$(($2 * s))" +repage -unique-colors txt:- |
        grep -qi "#$5"
}

# Waits until the area shows the colour.
wait_for_colour() { # LEFT TOP WIDTH HEIGHT RRGGBB WHAT
    local deadline=$((SECONDS + 30))
    until shows_colour "$@"; do
        ((SECONDS < deadline)) || { echo "never shown: $6"; exit 1; }
        sleep 0.1
    done
}
