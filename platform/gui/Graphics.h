#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A colour as its red, green and blue parts.
struct TColor {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;

    friend constexpr bool operator==(TColor, TColor) = default;
};

// The named colours of the classic desktop scheme.
inline constexpr TColor clWindowText{0, 0, 0};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clInfoBk{255, 255, 225};    // the tooltip background
inline constexpr TColor clBackground{58, 110, 165}; // the desktop
inline constexpr TColor clBtnFace{240, 240, 240};   // a button's face

struct TFontStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    friend constexpr bool operator==(TFontStyle, TFontStyle) = default;
};

// A font: the families in the order they are asked for (the first one that
// is installed wins), the character height in design-time pixels, the style
// and the colour the text is drawn in.
struct TFont {
    std::vector<std::string> Families;
    int Pixels = 11;
    TFontStyle Style;
    TColor Color = clWindowText;
};

// "Book Antiqua", or the closest installed serif with Cyrillic.
TFont BookAntiqua(int pixels, TFontStyle style = {}, TColor color = clWindowText);

// "MS Sans Serif", or a plain sans with Cyrillic.
TFont SansSerif(int pixels);

// A rectangle in design-time pixels, relative to the parent's client area.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool Contains(const TRect& inner) const {
        return inner.Left >= Left && inner.Top >= Top && inner.Right() <= Right() &&
               inner.Bottom() <= Bottom();
    }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
};
