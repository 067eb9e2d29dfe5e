#include "Graphics.h"

TFont BookAntiqua(int pixels, TFontStyle style, TColor color) {
    // "Palatino Linotype" comes with Windows, P052 with the project's fonts
    // on Linux; both have Cyrillic and look like Book Antiqua.
    return {{"Book Antiqua", "Palatino Linotype", "P052", "DejaVu Serif"}, pixels, style, color};
}

TFont SansSerif(int pixels) {
    return {{"MS Sans Serif", "DejaVu Sans"}, pixels, {}, clWindowText};
}
