#!/usr/bin/env bash
# The real program under a real X server: starts it under Xvfb with a small
# window manager, finds its window by its caption, clicks "Старт!", keeps a
# screenshot, closes the window through the window manager and expects the
# program to end with exit code 0.
#   run-under-xvfb.sh PROGRAM SCREENSHOT_DIR [extra environment, NAME=VALUE...]
set -euo pipefail

program=$1
shots=$2
shift 2
mkdir -p "$shots"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# A display of our own: Xvfb picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

openbox --sm-disable >"$work/wm.log" 2>&1 &
# A window mapped while the window manager is still starting may never be
# managed: wait until it answers.
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

env "$@" "$program" >"$work/program.log" 2>&1 &
pid=$!

caption=' Тест "Сложение и вычитание дробей с разными знаменателями" '
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Сложение и вычитание дробей' | head -n 1 || true)
[[ -n "$window" ]] || { echo "the window did not appear"; cat "$work/program.log"; exit 1; }
title=$(xdotool getwindowname "$window")
[[ "$title" == "$caption" ]] || { echo "caption «$title»"; exit 1; }

shot() { sleep 0.5; import -window "$window" "$shots/$1.png"; }
shot before-start
# "Старт!" is at 408, 296 and 113 × 41 (scaled with the screen).
scale=${QT_SCALE_FACTOR:-1}
for variable in "$@"; do [[ "$variable" == QT_SCALE_FACTOR=* ]] && scale=${variable#*=}; done
xdotool mousemove --window "$window" $((464 * scale)) $((316 * scale)) click 1
shot after-start
xdotool type --window "$window" --delay 20 "5"
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "6"
# "Готово!" is at 784, 456 and 91 × 33.
xdotool mousemove --window "$window" $((829 * scale)) $((472 * scale)) click 1
shot after-done

wmctrl -c "$caption"
status=0
timeout 10 tail --pid="$pid" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { echo "exit code $status"; cat "$work/program.log"; exit 1; }
echo "window shown, started, marked and closed; screenshots in $shots"
