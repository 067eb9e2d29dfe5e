#pragma once

// What a picture of the screen holds: how many pixels of a colour, where
// its ink is, how many lines of text it makes.

#include "Testing.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

using Testing::TImage;

// Each of red, green and blue within the tolerance of the colour's: the
// smoothed edges of letters are in between.
inline bool Near(TColor pixel, TColor color, int tolerance = 0) {
    const auto within = [tolerance](uint8_t got, uint8_t wanted) {
        return std::abs(static_cast<int>(got) - static_cast<int>(wanted)) <= tolerance;
    };
    return within(pixel.Red, color.Red) && within(pixel.Green, color.Green) &&
           within(pixel.Blue, color.Blue);
}

inline int CountOf(const TImage& image, const std::function<bool(TColor)>& which) {
    return static_cast<int>(std::count_if(image.Pixels.begin(), image.Pixels.end(), which));
}

inline int CountOf(const TImage& image, TColor color, int tolerance = 0) {
    return CountOf(image, [&](TColor pixel) { return Near(pixel, color, tolerance); });
}

inline int Total(const TImage& image) {
    return image.Width * image.Height;
}

// The smallest rectangle that holds every pixel of the colour; empty when
// there is none.
inline TRect InkOf(const TImage& image, TColor color, int tolerance = 0) {
    int left = image.Width, top = image.Height, right = -1, bottom = -1;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            if (Near(image.At(x, y), color, tolerance)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? TRect{} : TRect{left, top, right - left + 1, bottom - top + 1};
}

// How many bands of rows hold pixels of the colour, with rows of none
// between them: the lines of a text.
inline int LinesOf(const TImage& image, TColor color, int tolerance = 0) {
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.Height; ++y) {
        bool inked = false;
        for (int x = 0; x < image.Width && !inked; ++x) {
            inked = Near(image.At(x, y), color, tolerance);
        }
        lines += inked && !inLine;
        inLine = inked;
    }
    return lines;
}

// The pixels that differ between two pictures of the same size; -1 for
// pictures of different sizes.
inline int DifferentPixels(const TImage& a, const TImage& b) {
    if (a.Width != b.Width || a.Height != b.Height) {
        return -1;
    }
    int count = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i) {
        count += a.Pixels[i] == b.Pixels[i] ? 0 : 1;
    }
    return count;
}

// Grey in the picture: light above three quarters, dark below a quarter.
inline int Grey(TColor pixel) {
    return (pixel.Red * 299 + pixel.Green * 587 + pixel.Blue * 114) / 1000;
}
inline bool Light(TColor pixel) {
    return Grey(pixel) >= 192;
}
inline bool Dark(TColor pixel) {
    return Grey(pixel) < 64;
}
