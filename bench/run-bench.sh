#!/usr/bin/env bash
# Runs the benchmarks of a Release build and prints one table: figure, the
# program, the bare window, their ratio, the goal. Medians throughout.
#   run-bench.sh BUILD_DIR [STARTUP_RUNS [WINDOWS_BUILD_DIR [WEB_BUILD_DIR]]]
# With the Windows build it adds the Windows program's start-up under Wine,
# with the web build the page's in headless Chromium.
# Each group of rows is one function that prints its rows; a new platform
# adds its own function and a line at the end.
set -euo pipefail
build=$1
runs=${2:-41}
windows=${3:+$(cd "$3" && pwd)}
web=${4:+$(cd "$4" && pwd)}
here=$(dirname "$0")
source "$here/../tests/program/xsession.sh"
source "$here/win32/startup-wine.sh"

quiz="$build/bench/fraction-quiz-probe"
bare="$build/bench/bare-window-probe"

# The median of a Google Benchmark, from its nanoseconds; what the benchmark
# said on failure.
median() { # BINARY FILTER UNIT_DIVISOR
    local output
    output=$("$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions=15 \
        --benchmark_report_aggregates_only=true 2>"$work/$1.log") ||
        { echo "$1 $2 failed:" >&2; cat "$work/$1.log" >&2; return 1; }
    awk -v d="$3" '$1 ~ /_median$/ { printf "%.3g", $2 / d }' <<<"$output"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f ×", a / b }'; }
plus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f MiB", a - b }'; }

# A row of the program against the bare window: FIGURE QUIZ BARE UNIT GOAL.
versus() {
    local shown
    if [[ $4 == MiB ]]; then shown=$(plus "$2" "$3"); else shown=$(ratio "$2" "$3"); fi
    echo "| $1 | $2 $4 | $3 $4 | $shown | $5 |"
}

# A line of bench_startup's report, as "QUIZ BARE".
figure() { # REPORT NAME
    awk -v name="$2" '$1 == name { print $2, $3 }' <<<"$1"
}

# Start-up offscreen: only the program itself can tell when it has painted
# and when its event loop has answered an event posted right after.
startup_offscreen() {
    local report
    report=$("$build/bench/bench_startup" "$offscreen" "$runs" "$quiz" "$bare")
    versus "start-up to first paint, offscreen" $(figure "$report" painted_ms) ms "≤ 1.25 ×"
    versus "peak resident memory, offscreen" $(figure "$report" peak_mib) MiB "≤ +4 MiB"
}

# Start-up under Xvfb and a window manager, seen by another X client: the
# first damage to the window, and its reply to a _NET_WM_PING sent after it.
startup_xvfb() {
    local report
    report=$("$build/bench/bench_startup" xcb "$runs" "$quiz" "$bare")
    versus "start-up to first paint, Xvfb, seen from outside" \
        $(figure "$report" seen_painted_ms) ms "≤ 1.10 ×"
    versus "start-up to answering input (_NET_WM_PING), Xvfb" \
        $(figure "$report" seen_answered_ms) ms "≤ 1.10 ×"
    versus "peak resident memory, Xvfb" $(figure "$report" peak_mib) MiB "≤ +4 MiB"
}

# Clicks in the real window, from the click to the window repainted.
clicks() { # PLATFORM_NAME
    local start at_once done_ms
    start=$(median bench_clicks 'StartToPaintedExercises/made:1' 1e6)
    at_once=$(median bench_clicks 'StartToPaintedExercises/made:0' 1e6)
    done_ms=$(median bench_clicks DoneToRepaintedWindow 1e6)
    echo "| \"Старт!\" to painted exercises, $1 | $start ms | | | < 16 ms |"
    echo "| \"Старт!\" as the window appears, to painted exercises, $1 | $at_once ms | | | < 16 ms |"
    echo "| \"Готово!\" to repainted window, $1 | $done_ms ms | | | < 5 ms |"
}

# The web page in headless Chromium, against the static twin of its first
# screen, from file:// and served on a slow link to a slow processor; and its
# size over the network (gzip) and unpacked, its licence and zip aside. The
# ratio is the median of the ratios of loads taken in turn.
web_page() { # WEB_BUILD_DIR
    local report package=$1/package files=(index.html page.css first-screen.js fraction-quiz.js fraction-quiz.svg
        P052-Roman.woff2 P052-Bold.woff2 P052-BoldItalic.woff2)
    "$here/../tests/web/install-driver.sh" "$1/driver" >/dev/null
    report=$(node "$here/web/page-bench.mjs" "$1/driver" "$package" "$1/twin" "$runs")
    local way how quiz twin ratio frame phone
    for way in file slow; do
        how="Chromium from file://"
        [[ $way == file ]] || how="Chromium served, 150 ms round trip, 1.6 Mbit/s, CPU 4 ×"
        read -r quiz twin ratio <<<"$(awk -v name="intro_${way}_ms" '$1 == name { print $2, $3, $4 }' <<<"$report")"
        echo "| the introduction drawn in its font, $how (twin) | $quiz ms | $twin ms | $ratio × | ≤ 1.0 × |"
        read -r quiz twin ratio <<<"$(awk -v name="key_${way}_ms" '$1 == name { print $2, $3, $4 }' <<<"$report")"
        echo "| \"Старт!\" taking a key, $how (the twin's paint) | $quiz ms | $twin ms | $ratio × | ≤ 1.25 × |"
        read -r frame _ <<<"$(figure "$report" frame_${way}_ms)"
        read -r phone _ <<<"$(figure "$report" frame_${way}_phone_ms)"
        echo "| \"Старт!\" to the next frame, $how, 1280 × 800 | $frame ms | | | < 16 ms |"
        echo "| \"Старт!\" to the next frame, $how, a phone's 360 × 640 | $phone ms | | | < 16 ms |"
    done
    local gzip=0 unpacked=0 file
    for file in "${files[@]}"; do
        gzip=$((gzip + $(gzip -9c "$package/$file" | wc -c)))
        unpacked=$((unpacked + $(wc -c <"$package/$file")))
    done
    echo "| the page over the network (gzip) | $((gzip / 1024)) KB | | | < 300 KB |"
    echo "| the page unpacked | $((unpacked / 1024)) KB | | | |"
}

logic() {
    echo "| GenerateProblems | $(median bench_logic BM_GenerateProblems 1e3) µs | | | |"
    echo "| ten ComputeAnswerKey | $(median bench_logic BM_ComputeTenKeys 1e3) µs | | | |"
    echo "| ten CheckAnswer | $(median bench_logic BM_CheckTenAnswers 1e3) µs | | | |"
    echo "| a whole test's logic | $(median bench_logic BM_WholeTest 1e3) µs | | | < 2 µs |"
}

load=$(cut -d' ' -f1-3 /proc/loadavg)
mkdir -m 700 "$work/runtime-offscreen"
echo
echo "Medians; start-up over $runs runs of each, taken in turn. $(nproc) cores, $(uname -m)," \
    "$(date -u +%Y-%m-%d), load average $load at the start."
echo
echo "| figure | quiz | bare window | ratio | goal |"
echo "|---|---|---|---|---|"
# Offscreen on the window tests' screen, on which the window is drawn at its
# size: the platform's own is too small for it.
offscreen="offscreen:configfile=$(realpath "$here/../tests/gui/qt/offscreen-screen.json")"
QT_QPA_PLATFORM=$offscreen XDG_RUNTIME_DIR="$work/runtime-offscreen" startup_offscreen
QT_QPA_PLATFORM=$offscreen XDG_RUNTIME_DIR="$work/runtime-offscreen" clicks offscreen
start_session
startup_xvfb
[[ -z $windows ]] || startup_wine "$windows"
clicks Xvfb
[[ -z $web ]] || web_page "$web"
logic
