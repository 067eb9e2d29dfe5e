#!/usr/bin/env bash
# Builds the MSI with wixl from the package description, then makes its
# database Cyrillic (code page 1251) and Russian, so that its names read
# right on any Windows. wixl and msibuild take the code page of their
# strings from WINDOWS_LANGUAGE.
#   make-msi.sh PACKAGE.wxs OUTPUT.msi   (run where the .wxs names its files from)
set -euo pipefail
wxs=$1
msi=$2
export WINDOWS_LANGUAGE=ru
wixl --arch x64 -o "$msi.part" "$wxs"
codepage=$(mktemp -d)
trap 'rm -rf "$codepage"' EXIT
printf '\n\n1251\t_ForceCodepage\n' >"$codepage/_ForceCodepage.idt"
msibuild "$msi.part" -i "$codepage/_ForceCodepage.idt"
# A new package code for every build, as Windows Installer expects.
msibuild "$msi.part" -s "Тест по математике: сложение и вычитание дробей" "Fraction Quiz" "x64;1049" \
    "{$(tr a-f A-F </proc/sys/kernel/random/uuid)}"
mv "$msi.part" "$msi"
