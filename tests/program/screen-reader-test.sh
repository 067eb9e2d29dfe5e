#!/usr/bin/env bash
# The test taken by a screen reader: a D-Bus session with the accessibility
# bus registered on it before the program starts, then the AT-SPI client.
#   screen-reader-test.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || "${1:-}" != --in-session ]]; then
    exec dbus-run-session -- "$0" --in-session "$@"
fi
shift
source "$here/xsession.sh"

program=$1
start_session
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
bus_pid=$!
bus_registered() {
    running "$bus_pid" at-spi-bus-launcher
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
wait_for "the accessibility bus on the session bus" bus_registered
unset AT_SPI_BUS_ADDRESS
start_program "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
timeout 120 /usr/bin/python3 "$here/screen-reader-client.py"
close_program
