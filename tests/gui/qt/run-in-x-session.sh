#!/usr/bin/env bash
# Runs a test program of the Qt backend on a real X server with a window
# manager, in a session of its own.
#   run-in-x-session.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/../../program/xsession.sh"
start_session
QT_QPA_PLATFORM=xcb "$@"
