#!/usr/bin/env bash
# Runs a Windows program under Wine for a test, in a prefix of its own, and
# ends its Wine processes. With FQ_WINE_DISPLAY set it gets a virtual X
# server with a window manager; with FQ_WINE_NO_LOCALES set, Russian is
# asked for but the C library finds no Russian locale, as on a bare Debian.
# A crash fails the test whatever exit code Wine's debugger leaves behind:
# after some crashes it is 0. Wine's own processes of the session write to
# the same output, so the crash may be theirs.
#   run-under-wine.sh WINE_DIR PROGRAM [ARGUMENTS...]
set -euo pipefail
wine_dir=$1
shift
source "$(dirname "$0")/wine-session.sh"
if [[ -n ${FQ_WINE_DISPLAY:-} ]]; then
    start_session 1280x800x24
fi
if [[ -n ${FQ_WINE_NO_LOCALES:-} ]]; then
    mkdir "$work/no-locales"
    wine_locale=(LOCPATH="$work/no-locales" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8)
fi
status=0
run_wine "$@" 2> >(tee "$work/errors.log" >&2) || status=$?
wait $! # until the copy of the errors is whole
if grep -q '^wine: Unhandled' "$work/errors.log"; then
    echo "a Windows process crashed: the program or one of Wine's own"
    exit 1
fi
exit "$status"
