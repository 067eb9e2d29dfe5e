#!/usr/bin/env bash
# The test taken with a real screen reader, Orca, from the keyboard alone:
# a D-Bus session with the accessibility bus, Orca in Russian with a silent
# speech back-end, the program, then the client that presses the keys,
# moves the program's clock on, and listens to what Orca says. What Orca said, its whole debug output and the
# transcript of the test, are kept in ARTEFACTS. With a BROWSER (firefox or
# chromium), PROGRAM is the folder of the web page, which that browser opens.
#   orca-test.sh PROGRAM ARTEFACTS [BROWSER]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || "${1:-}" != --in-session ]]; then
    exec dbus-run-session -- "$0" --in-session "$@"
fi
shift
source "$here/xsession.sh"
program=$1
artefacts=$2
browser=${3:-}
mkdir -p "$artefacts"

# Orca speaks its own words in the pupil's language.
if ! locale -a | grep -ix 'ru_RU.utf-\?8' >/dev/null; then
    mkdir -p "$work/locale"
    localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8"
    export LOCPATH=$work/locale
fi

start_session
# The desktop's switch that asks every program to expose itself.
gsettings set org.gnome.desktop.interface toolkit-accessibility true
start_accessibility_bus

mkdir -p "$work/orca"
cp "$here/orca-customizations.py" "$work/orca/"
speech=$work/orca.debug
# Orca refuses to start while any other process named orca of the same user
# runs on the machine, another test's or a desktop's: it runs where it sees
# no other process, in a process namespace of its own with a /proc of its
# own. In a chroot, whose root is no mount point, the root's propagation
# cannot be changed: there only the namespace's /proc is made private before
# its own is mounted over it, so that nothing reaches the machine's. Where
# neither can be made (a user's namespace in a chroot), Orca runs as it is.
own_user=()
((EUID == 0)) || own_user=(--user --map-root-user)
own_processes=(unshare "${own_user[@]}" --pid --fork --kill-child --mount-proc)
if ! "${own_processes[@]}" true 2>/dev/null; then
    own_processes=(unshare "${own_user[@]}" --mount --propagation unchanged --pid --fork --kill-child
        sh -c 'mount --make-private /proc && mount -t proc proc /proc && exec "$@"' own-proc)
    "${own_processes[@]}" true 2>/dev/null || own_processes=()
fi
orca=$(command -v orca)
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "${own_processes[@]}" \
    "$orca" -u "$work/orca" --debug-file="$speech" >"$work/orca.log" 2>&1 &
orca_pid=$!
orca_speaks() {
    running "$orca_pid" orca
    grep -q "SPEECH OUTPUT" "$speech" 2>/dev/null
}
wait_for "Orca to speak" orca_speaks

# The program's clocks run as the system's, moved on by the offset the
# client writes into the clock file, as a sleep of the computer moves them:
# the pupil hears the time left at 5 minutes and at 1 minute without
# waiting for them. A browser does not start with its clocks so replaced:
# the page's clock is moved on through the browser's remote protocol.
clock=$work/clock
echo "+0" >"$clock"
faketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -e $faketime ]] || fail "libfaketime is not installed"
moved_clock=(LD_PRELOAD="$faketime" FAKETIME_TIMESTAMP_FILE="$clock" FAKETIME_NO_CACHE=1)
# the sanitizer's runtime need not come first, with the clock's before it
[[ -v ASAN_OPTIONS ]] && moved_clock+=(ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0")

# The program exposes itself because Orca has switched accessibility on.
if [[ -n $browser ]]; then
    source "$here/page-session.sh"
    start_browser "$browser" "$program"
    start_page_clock "$clock"
    client=(--page "$browser")
else
    start_program "$program" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" "${moved_clock[@]}"
    client=()
fi
xdotool windowactivate --sync "$window"
status=0
FQ_CLOCK_FILE=$clock timeout 240 /usr/bin/python3 "$here/orca-client.py" "${client[@]}" "$speech" \
    >"$artefacts/transcript.txt" || status=$?
cp "$speech" "$artefacts/orca.debug"
cat "$artefacts/transcript.txt"
((status == 0)) || fail "the pupil did not hear the test through"
if [[ -n $browser ]]; then
    close_browser
else
    close_program
fi
