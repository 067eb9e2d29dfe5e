#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage, in a
# copy of the sources inside OUT_DIR: the build and the files
# dpkg-buildpackage writes beside the tree it builds (the .deb, its debug
# symbols, the .dsc and its tarball, the .buildinfo, the .changes) all stay
# in OUT_DIR, none in the sources or above them.
#   build-package.sh OUT_DIR
set -euo pipefail

sources=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$sources/debian/changelog" -S Version)
tree=$out/fraction-quiz-$version

rm -rf "$tree" "$out"/fraction-quiz*_"$version"[._]*
mkdir "$tree"
tar -C "$sources" --exclude=./build --exclude=./.git --exclude=./.cache --exclude='./obj-*' \
    --exclude=./compile_commands.json -cf - . | tar -C "$tree" -xf -
(cd "$tree" && dpkg-buildpackage -us -uc)
rm -rf "$tree"
ls "$out"/fraction-quiz*_"$version"[._]*
