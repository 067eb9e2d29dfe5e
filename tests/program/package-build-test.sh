#!/usr/bin/env bash
# The Debian package as a distribution takes it: dpkg-buildpackage builds
# the source and binary packages (the quiz logic's tests run on the way);
# the package has the project's version, depends on the Qt 6 runtime, its
# platform plugins, the toolkit's Russian texts and the fonts, and holds the
# program with everything a desktop and man look for; lintian finds no error
# and no warning in any of it.
#   package-build-test.sh OUT_DIR VERSION
set -euo pipefail
out=$1
version=$2

mkdir -p "$out"
"$(dirname "$0")/../../scripts/build-package.sh" "$out" >"$out/build.log" 2>&1 ||
    { tail -n 60 "$out/build.log"; echo "dpkg-buildpackage failed; the whole log: $out/build.log"; exit 1; }
package=$out/fraction-quiz_${version}_amd64.deb
[[ -f $package ]] || { echo "no $(basename "$package"): is the version in debian/changelog $version?"; ls "$out"; exit 1; }

depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n \
    fonts-urw-base35 fonts-dejavu-core; do
    [[ "$depends" =~ (^|, )$needed( |,|$) ]] || { echo "Depends lacks $needed: $depends"; exit 1; }
done

contents=$(dpkg-deb -c "$package")
for file in ./usr/bin/fraction-quiz ./usr/share/applications/fraction-quiz.desktop \
    ./usr/share/icons/hicolor/32x32/apps/fraction-quiz.png \
    ./usr/share/icons/hicolor/scalable/apps/fraction-quiz.svg \
    ./usr/share/metainfo/ru.fractionquiz.FractionQuiz.metainfo.xml \
    ./usr/share/man/man1/fraction-quiz.1.gz ./usr/share/man/ru/man1/fraction-quiz.1.gz \
    ./usr/share/doc/fraction-quiz/copyright ./usr/share/doc/fraction-quiz/changelog.gz; do
    grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done

# Every tag lintian knows, down to the pedantic and experimental ones, is
# shown; an error or a warning fails the test.
changes=$out/fraction-quiz_${version}_amd64.changes
status=0
report=$(lintian --fail-on error,warning --pedantic --display-experimental --tag-display-limit 0 \
    "$changes" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
((status == 0)) || { echo "lintian found an error or a warning (exit code $status)"; exit 1; }
echo "$(basename "$package"): $(stat -c %s "$package") bytes; depends on $depends"
