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
start_accessibility_bus
start_program "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
timeout 120 /usr/bin/python3 "$here/screen-reader-client.py"
close_program
