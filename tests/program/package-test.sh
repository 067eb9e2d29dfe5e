#!/usr/bin/env bash
# The Debian package: built with CPack from the build tree, it depends on the
# Qt 6 runtime, its platform plugins, the fonts and the Russian toolkit texts;
# unpacked into a throw-away root, its program opens its window under Xvfb.
#   package-test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

build=$1
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/package/fraction-quiz_*.deb)

depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-urw-base35 qt6-translations-l10n; do
    [[ "$depends" == *"$needed"* ]] || { echo "Depends lacks $needed: $depends"; exit 1; }
done
contents=$(dpkg-deb -c "$package")
for file in ./usr/bin/fraction-quiz ./usr/share/applications/fraction-quiz.desktop \
    ./usr/share/icons/hicolor/32x32/apps/fraction-quiz.png \
    ./usr/share/icons/hicolor/scalable/apps/fraction-quiz.svg \
    ./usr/share/metainfo/ru.fractionquiz.FractionQuiz.metainfo.xml; do
    grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done

dpkg-deb -x "$package" "$work/root"
start_session
start_program "$work/root/usr/bin/fraction-quiz"
close_program
echo "$(basename "$package"): depends on $depends; its program opened and closed its window"
