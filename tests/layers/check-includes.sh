#!/usr/bin/env bash
# The layers include only what lies below them: no toolkit outside the GUI
# library's backends, no GUI in the quiz logic.
#   check-includes.sh SOURCE_DIR
set -euo pipefail
cd "$1"

status=0
# forbid DIRS... -- PATTERN WHAT: no file under DIRS includes a header matching PATTERN.
forbid() {
    local pattern=$1 what=$2
    shift 2
    local found
    found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$@" || true)
    if [[ -n $found ]]; then
        echo "$what:"
        echo "$found"
        status=1
    fi
}

toolkit='Q[A-Za-z]*(\.h)?[>"]|qt|windows\.h|winuser\.h|commctrl\.h|oleacc\.h'
forbid "$toolkit" "a toolkit header outside a GUI backend" \
    quiz platform/runtime window app tests/quiz tests/window/*.cpp tests/window/*.h \
    platform/gui/*.h platform/gui/*.cpp tests/gui/*.cpp tests/gui/*.h
forbid 'Controls\.h|Application\.h|Testing\.h|Unit1\.h|Layout\.h|Speech\.h' \
    "the GUI in the quiz logic" quiz platform/runtime tests/quiz
# The library's contract is written against the library alone.
forbid 'Unit1\.h|Layout\.h|Speech\.h|Exercises\.h|FormDriver\.h|Errors\.h' \
    "the window or the quiz in the GUI library's contract" tests/gui
exit $status
