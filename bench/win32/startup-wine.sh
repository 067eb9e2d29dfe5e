# The Windows program's start-up under Wine, against a bare Win32 window
# under Wine, seen from outside as under Xvfb. Sourced by run-bench.sh, in
# its X session; Wine's server stays up between the runs, as Windows does.
#   startup_wine WINDOWS_BUILD_DIR
startup_wine() {
    (
        wine_dir=$1/wine
        source "$here/../tests/windows/wine-env.sh"
        "$here/../tests/windows/prepare-prefix.sh" "$wine_dir" >/dev/null
        new_prefix
        trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$run"' EXIT
        "$wineserver" -p
        local program
        for program in fraction-quiz-probe bare-window-probe; do
            printf '#!/bin/sh\nexec env %s %s %s\n' "${wine_locale[*]}" "$wine" \
                "$1/bench/win32/$program.exe" >"$run/$program"
            chmod +x "$run/$program"
        done
        local report
        report=$("$build/bench/bench_startup" xcb "$runs" "$run/fraction-quiz-probe" \
            "$run/bare-window-probe")
        versus "start-up to first paint, Wine on Xvfb, seen from outside" \
            $(figure "$report" seen_painted_ms) ms "≤ 1.25 ×"
        versus "start-up to answering input (_NET_WM_PING), Wine on Xvfb" \
            $(figure "$report" seen_answered_ms) ms "≤ 1.25 ×"
        versus "peak resident memory, Wine on Xvfb" $(figure "$report" peak_mib) MiB "≤ +4 MiB"
    )
}
