#!/usr/bin/env bash
# Runs the benchmarks of a Release build and prints one table: figure, the
# program, the bare window, their ratio. Medians throughout.
#   run-bench.sh BUILD_DIR [STARTUP_RUNS]
set -euo pipefail
build=$1
runs=${2:-25}
here=$(dirname "$0")
source "$here/../tests/program/xsession.sh"

export XDG_RUNTIME_DIR="$work/runtime-offscreen"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The median of a Google Benchmark, from its nanoseconds.
median() { # BINARY FILTER UNIT_DIVISOR
    "$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions=15 \
        --benchmark_report_aggregates_only=true 2>/dev/null |
        awk -v d="$3" '/_median/ { printf "%.3g", $2 / d }'
}

quiz="$build/bench/fraction-quiz-probe"
bare="$build/bench/bare-window-probe"
startup_off=$("$build/bench/bench_startup" offscreen "$runs" "$quiz" "$bare")
read -r _ start_off_q start_off_b < <(grep startup_ms <<<"$startup_off")
read -r _ peak_off_q peak_off_b < <(grep peak_mib <<<"$startup_off")
start_session
startup_x=$("$build/bench/bench_startup" xcb "$runs" "$quiz" "$bare")
read -r _ start_x_q start_x_b < <(grep startup_ms <<<"$startup_x")
read -r _ peak_x_q peak_x_b < <(grep peak_mib <<<"$startup_x")
unset DISPLAY

done_ms=$(QT_QPA_PLATFORM=offscreen median bench_done DoneToRepaintedWindow 1e6)
generate=$(median bench_logic BM_GenerateProblems 1e3)
keys=$(median bench_logic BM_ComputeTenKeys 1e3)
checks=$(median bench_logic BM_CheckTenAnswers 1e3)
whole=$(median bench_logic BM_WholeTest 1e3)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f ×", a / b }'; }
plus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f MiB", a - b }'; }

echo
echo "Medians; start-up over $runs runs of each, taken in turn. $(nproc) cores, $(uname -m), $(date -u +%Y-%m-%d)."
echo
echo "| figure | quiz | bare window | ratio | goal |"
echo "|---|---|---|---|---|"
echo "| start-up to first paint, offscreen | $start_off_q ms | $start_off_b ms | $(ratio "$start_off_q" "$start_off_b") | ≤ 1.25 × |"
echo "| start-up to first paint, Xvfb | $start_x_q ms | $start_x_b ms | $(ratio "$start_x_q" "$start_x_b") | ≤ 1.25 × |"
echo "| peak resident memory, offscreen | $peak_off_q MiB | $peak_off_b MiB | $(plus "$peak_off_q" "$peak_off_b") | ≤ +4 MiB |"
echo "| peak resident memory, Xvfb | $peak_x_q MiB | $peak_x_b MiB | $(plus "$peak_x_q" "$peak_x_b") | ≤ +4 MiB |"
echo "| \"Готово!\" to repainted window | $done_ms ms | | | < 5 ms |"
echo "| GenerateProblems | $generate µs | | | |"
echo "| ten ComputeAnswerKey | $keys µs | | | |"
echo "| ten CheckAnswer | $checks µs | | | |"
echo "| a whole test's logic | $whole µs | | | < 2 µs |"
