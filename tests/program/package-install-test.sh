#!/usr/bin/env bash
# The Debian package on a real system: apt installs it, man finds its pages
# in English and in Russian, the installed program opens its window under
# Xvfb and closes, and after removal and purge nothing named after the
# program is left in /etc, /usr or /var/lib. It changes the machine, so it
# needs root or sudo without a password, and it leaves alone a machine that
# has the program installed already (exit code 77: skipped).
#   package-install-test.sh PACKAGE.deb
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
package=$(realpath "$1")

sudo=()
if ((EUID != 0)); then
    sudo -n true 2>/dev/null || { echo "skipped: installing a package needs root or sudo without a password"; exit 77; }
    sudo=(sudo -n)
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q)

# Another run of this test, from another checkout, would install and remove
# the same package.
exec 9>"${TMPDIR:-/tmp}/fraction-quiz-package-install.lock"
flock -w 600 9 || fail "gave up waiting for another run of this test to finish"

status() { dpkg-query -W -f='${Status}' fraction-quiz 2>/dev/null || true; }
installed() { [[ $(status) == *" installed" ]]; }
# Whether dpkg still knows the package: installed, or its configuration left.
known() { [[ -n $(status) && $(status) != *" not-installed" ]]; }
leftovers() { find /etc /usr /var/lib -xdev \( -name '*fraction-quiz*' -o -name '*fractionquiz*' \) 2>/dev/null; }

installed && { echo "skipped: fraction-quiz is installed on this machine, and this test would remove it"; exit 77; }
[[ -z $(leftovers) ]] || fail "before the install, files named after the program are there already: $(leftovers)"
clean_up() {
    kill $(jobs -p) 2>/dev/null || true
    ! known || "${apt[@]}" purge fraction-quiz >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap clean_up EXIT

"${apt[@]}" install --no-install-recommends "$package" >"$work/apt.log" 2>&1 ||
    fail "apt could not install $(basename "$package")"
installed || fail "dpkg does not count the package as installed"

manual_at() { # PATH [MAN_OPTION...]: man finds the program's page there
    local path=$1 found
    shift
    found=$(man "$@" -w fraction-quiz 2>&1) || true
    [[ $found == "$path" ]] || fail "man $* -w fraction-quiz found \"$found\", not $path"
}
manual_at /usr/share/man/man1/fraction-quiz.1.gz
manual_at /usr/share/man/ru/man1/fraction-quiz.1.gz -L ru

start_session
start_program /usr/bin/fraction-quiz
close_program

"${apt[@]}" remove fraction-quiz >>"$work/apt.log" 2>&1 || fail "apt could not remove the package"
[[ ! -e /usr/bin/fraction-quiz ]] || fail "removing the package left /usr/bin/fraction-quiz"
# A package without configuration files is purged by its removal already.
if known; then
    "${apt[@]}" purge fraction-quiz >>"$work/apt.log" 2>&1 || fail "apt could not purge the package"
fi
! known || fail "after the purge dpkg still knows the package: $(status)"
[[ -z $(leftovers) ]] || fail "the purge left: $(leftovers)"
echo "$(basename "$package") installed, its program opened and closed its window, removed and purged without a trace"
