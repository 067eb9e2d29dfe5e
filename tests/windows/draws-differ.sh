#!/usr/bin/env bash
# Three starts of the Windows program under Wine draw three different
# tests: each start seeds its draw afresh. Compares the pictures of
# exercises 6 to 10 after "Старт!", where no text cursor blinks.
#   draws-differ.sh WINE_DIR PROGRAM.exe
set -euo pipefail
wine_dir=$1
program=$2
source "$(dirname "$0")/wine-session.sh"

start_session
for start in 1 2 3; do
    start_wine_program "$program"
    click_at 464 316 # "Старт!" at 408, 296, 113 × 41
    wait_for_strip '"Готово!" to show after a click on "Старт!"'
    # the right column of exercises, at 496, 44, 490 × 380
    import -window "$window" -crop "$(px 490)x$(px 380)+$(px 496)+$(px 44)" "ppm:$work/draw-$start.ppm"
    click_at 829 472 # "Готово!" at 784, 456, 91 × 33
    wait_for_strip 'the grade in place of "Готово!"'
    close_program
done
for pair in "1 2" "1 3" "2 3"; do
    read -r a b <<<"$pair"
    ! cmp -s "$work/draw-$a.ppm" "$work/draw-$b.ppm" || fail "starts $a and $b drew the same exercises"
done
echo "three starts drew three different tests"
