#!/usr/bin/env bash
# The real program sitting idle under a real X server, before and after
# "Старт!", uses almost no processor time: nothing polls, one timer waits.
#   idle-cpu.sh PROGRAM [SECONDS]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

program=$1
seconds=${2:-60}
limit_percent=0.5

start_session
start_program "$program"

# Processor time of the program so far, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Percent of one core used while idle for $seconds.
idle_percent() {
    local before after
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
        'BEGIN { printf "%.3f", 100 * t / hz / s }'
}

waiting=$(idle_percent)
click_at 464 316 # "Старт!"
wait_for_strip '"Готово!" to show after a click on "Старт!"'
testing=$(idle_percent)
click_at 829 472 # "Готово!": a test being answered asks before its window closes
wait_for_strip 'the grade in place of "Готово!" after a click on it'
close_program

echo "idle for ${seconds} s: ${waiting} % of one core before \"Старт!\", ${testing} % after"
awk -v a="$waiting" -v b="$testing" -v l="$limit_percent" 'BEGIN { exit !(a < l && b < l) }' ||
    { echo "more than ${limit_percent} %"; exit 1; }
