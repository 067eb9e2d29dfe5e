#!/usr/bin/env bash
# The icon the window manager shows for a window (_NET_WM_ICON) is the
# program's 32 × 32 picture, pixel for pixel.
#   window-icon.sh WINDOW PICTURE
set -euo pipefail
window=$1
picture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The picture as bytes, red, green, blue and alpha for each pixel; the
# property as numbers: width, height and one ARGB value per pixel, for each
# size the window offers.
convert "$picture" -depth 8 rgba:- >"$work/picture.rgba"
xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON >"$work/property"
python3 - "$work/picture.rgba" "$work/property" <<'CHECK'
import sys

picture = open(sys.argv[1], "rb").read()
property = open(sys.argv[2]).read()
if "=" not in property:
    sys.exit("the window has no icon of its own: " + property.strip())
values = [int(v) for v in property.split("=", 1)[1].replace(",", " ").split()]
expected = [
    (a << 24) | (r << 16) | (g << 8) | b
    for r, g, b, a in zip(*[iter(picture)] * 4)
]
sizes = []
while values:
    width, height = values[0], values[1]
    pixels = values[2 : 2 + width * height]
    sizes.append(f"{width} × {height}")
    if (width, height) == (32, 32):
        different = sum(1 for shown, wanted in zip(pixels, expected) if shown != wanted)
        if different or len(pixels) != len(expected):
            sys.exit(f"the 32 × 32 icon differs from the picture in {different} pixels")
        print("the window's icon is the 32 × 32 picture")
        sys.exit(0)
    values = values[2 + width * height :]
sys.exit("no 32 × 32 icon among " + ", ".join(sizes))
CHECK
