#!/usr/bin/env bash
# Says, before anything is installed or built, whether there is a screen to
# open the window on: an X display (DISPLAY) or a Wayland one
# (WAYLAND_DISPLAY) whose server answers. Needs nothing beyond bash.
set -euo pipefail

# Whether a Unix socket of that name is open in this network namespace.
open_socket() {
    awk -v name="$1" '$NF == name { found = 1 } END { exit !found }' /proc/net/unix 2>/dev/null
}

# Whether a server listens on the Unix socket PATH: Linux's abstract socket
# of that name, or the socket file (one left behind by a server that ended
# is not open).
listening() {
    open_socket "@$1" || { [[ -S $1 ]] && open_socket "$1"; }
}

# Whether the X display $1 answers: a local one (":0") on its socket, a
# remote one ("localhost:10.0", as ssh -X sets it) on its TCP port.
x_answers() {
    [[ $1 =~ ^([^:]*):([0-9]+)(\.[0-9]+)?$ ]] || return 1
    local host=${BASH_REMATCH[1]} number=${BASH_REMATCH[2]}
    if [[ -z $host || $host == unix ]]; then
        listening "/tmp/.X11-unix/X$number"
    else
        timeout 5 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
    fi
}

wayland_answers() {
    local socket=$1
    [[ $socket == /* ]] || socket=${XDG_RUNTIME_DIR:-/nonexistent}/$socket
    listening "$socket"
}

what_to_do() {
    echo "Start \`make run\` in a terminal of a desktop session, or log in to this machine"
    echo "with \`ssh -X\` from one that has a desktop. \`make test\` needs no display: it brings its own."
    exit 1
}

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "Нет экрана, на котором можно открыть окно теста."
    echo "No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set."
    what_to_do
fi
if [[ -n ${DISPLAY:-} ]] && x_answers "$DISPLAY"; then
    exit 0
fi
if [[ -n ${WAYLAND_DISPLAY:-} ]] && wayland_answers "$WAYLAND_DISPLAY"; then
    exit 0
fi
echo "Экран не отвечает: окно теста открыть негде."
echo "The display does not answer (DISPLAY=${DISPLAY:-}, WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-}):"
echo "its session may have ended, or this terminal belongs to another one."
what_to_do
