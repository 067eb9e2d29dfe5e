// Colours and fonts in the page's terms: CSS fonts and 0xRRGGBB colours.

#include "WebHandles.h"

int ToRgb(TColor color) {
    return (color.Red << 16) | (color.Green << 8) | color.Blue;
}

namespace {

// Text colours the page draws a shade darker, so that small letters in them
// stand out from the window's pale yellow by the contrast a web page owes
// its readers (4.5 : 1): the red of the verdicts.
struct TPageColor {
    TColor Asked;
    TColor Drawn;
};

constexpr TPageColor kPageTextColors[] = {
    {clRed, {208, 0, 0}},
};

} // namespace

int TextRgb(TColor color) {
    for (const TPageColor& page : kPageTextColors) {
        if (page.Asked == color) {
            return ToRgb(page.Drawn);
        }
    }
    return ToRgb(color);
}

// The font as CSS: style, weight, height and the families in order, then
// the generic family of the last, for a browser that has none of them.
std::string CssFont(const TFont& font) {
    std::string css;
    if (font.Style.Italic) {
        css += "italic ";
    }
    if (font.Style.Bold) {
        css += "bold ";
    }
    css += std::to_string(font.Pixels) + "px ";
    for (const std::string& family : font.Families) {
        css += "\"" + family + "\", ";
    }
    const bool sans =
        !font.Families.empty() && font.Families.back().find("Sans") != std::string::npos;
    return css + (sans ? "sans-serif" : "serif");
}
