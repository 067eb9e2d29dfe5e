#!/usr/bin/env bash
# The MSI as a school's administrator deploys it: installed silently for the
# whole machine, the program started from where it was installed and
# closed, uninstalled silently, and nothing of it left behind: no file, no
# shortcut, no registry key.
#   msi-test.sh WINE_DIR PACKAGE.msi
set -euo pipefail
wine_dir=$1
msi=$2
source "$(dirname "$0")/wine-session.sh"

product="Сложение и вычитание дробей"
program="$WINEPREFIX/drive_c/Program Files/$product/fraction-quiz.exe"

allusers=$(WINDOWS_LANGUAGE=ru msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ALLUSERS" { print $2 }')
[[ $allusers == 1 ]] || fail "the package does not install for the whole machine"

# The empty folders and keys that Windows Installer makes for itself the
# first time it installs anything, and Wine's own.
installer_keys='^\[HKEY_LOCAL_MACHINE\\Software\\(Classes\\Installer(\\Features|\\Products|\\UpgradeCodes)?|Microsoft\\Windows\\CurrentVersion\\Installer\\(UpgradeCodes|UserData(\\S-1-5-18(\\Components|\\Products)?)?))\]$'
wine_keys='^\[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters'
without_empty() { # drops those of the keys that hold no value
    own="$installer_keys|$wine_keys" awk '
        BEGIN { own = ENVIRON["own"] }
        /^\[/ { held = ($0 ~ own) ? $0 : ""; if (held == "") print; next }
        /^$/ { next }
        { if (held != "") { print held; held = "" } print }'
}

# Every file and folder of the prefix's drive, and the machine's and the
# user's registry, as text.
state() {
    find "$WINEPREFIX/drive_c" -printf '%y %P\n' | grep -vx 'd windows/Installer' | sort
    local key
    for key in HKLM HKCU; do
        run_wine reg export "$key\\Software" "$work/$key.reg" /y >/dev/null
        iconv -f UTF-16LE -t UTF-8 "$work/$key.reg" | tr -d '\r' | without_empty
    done
}
uninstall_entry() {
    run_wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s |
        iconv -f CP866 -t UTF-8 | tr -d '\r' | grep -E "^ +DisplayName +REG_SZ +$product\$" || true
}
msiexec() { # ACTION
    local status=0
    run_wine msiexec "$1" "$(run_wine winepath -w "$msi" 2>/dev/null)" /qn || status=$?
    ((status == 0)) || fail "msiexec $1 ended with $status"
}

# Wine's desktop takes the display of the first Wine process.
start_session
state >"$work/before"
msiexec /i
[[ -f $program ]] || fail "not installed into Program Files"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/*' -name "$product.lnk")
[[ -n $shortcut ]] || fail "no shortcut in the Start menu"
strings -el "$shortcut" | grep 'fraction-quiz\.exe' >/dev/null || fail "the shortcut does not start the program"
[[ -n $(uninstall_entry) ]] || fail "not in the machine's list of installed programs"

start_wine_program "$program"
close_program

msiexec /x
[[ -z $(uninstall_entry) ]] || fail "still in the list of installed programs"
state >"$work/after"
diff "$work/before" "$work/after" >"$work/left" || fail "left behind:"$'\n'"$(cat "$work/left")"
echo "installed for the machine, started, closed, uninstalled; nothing left"
