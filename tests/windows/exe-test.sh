#!/usr/bin/env bash
# The Windows program as Explorer and the loader see it: it needs no DLL
# beyond Windows' own, it carries its icon, its version in Russian and its
# manifest (common controls 6, per-monitor DPI awareness).
#   exe-test.sh PROGRAM.exe
set -euo pipefail
exe=$1

windows_dlls='^(kernel32|user32|gdi32|comctl32|uxtheme|ole32|oleaut32|oleacc|msvcrt)\.dll$'
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print tolower($3) }')
[[ -n $imports ]] || { echo "no import table read"; exit 1; }
foreign=$(grep -vE "$windows_dlls" <<<"$imports" || true)
[[ -z $foreign ]] || { echo "needs DLLs that Windows does not have: $foreign"; exit 1; }

# The resources, decompiled, with their UTF-16 texts as UTF-8.
resources=$(x86_64-w64-mingw32-windres -i "$exe" -J coff -O rc | python3 -c '
import re, sys
print(re.sub(r"\\x([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), sys.stdin.read()))')

expect() { # WHAT PATTERN
    grep -qE -- "$2" <<<"$resources" || { echo "no $1 in the resources"; exit 1; }
}
expect "group icon" 'RT_GROUP_ICON'
expect "version in Russian" 'BLOCK "041904B0"'
expect "Russian translation" 'VALUE "Translation", 0x419, 1200'
expect "product name" 'VALUE "ProductName", L"Сложение и вычитание дробей"'
expect "description" 'VALUE "FileDescription", L"Сложение и вычитание дробей"'
expect "file name" 'VALUE "OriginalFilename", "fraction-quiz.exe"'
expect "common controls 6" 'name=""Microsoft.Windows.Common-Controls"" version=""6\.0\.0\.0""'
expect "per-monitor DPI awareness" '>PerMonitorV2</dpiAwareness>'
echo "imports: $(tr '\n' ' ' <<<"$imports")"
echo "size: $(stat -c %s "$exe") bytes"
