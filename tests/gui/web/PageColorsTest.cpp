// The colours the page draws otherwise than asked: red text a shade darker,
// so that small letters in it stand out from the window's pale yellow by
// the contrast a web page owes its readers (4.5 : 1), which full red
// (4 : 1) does not reach. Every other colour is drawn as given.

#include "Pixels.h"
#include "SampleForm.h"

#include <cmath>

namespace {

constexpr TColor kPageRed{208, 0, 0};

// The relative luminance of a colour on the screen, from 0 for black to 1
// for white.
double Luminance(TColor color) {
    const auto linear = [](uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.Red) + 0.7152 * linear(color.Green) + 0.0722 * linear(color.Blue);
}

double Contrast(TColor a, TColor b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

TEST_F(Contract, RedTextIsDrawnAShadeDarkerForContrast) {
    Form.Verdict.SetCaption("Не верно!");
    const TImage verdict = Testing::Grab(Form.Verdict);
    EXPECT_GT(CountOf(verdict, kPageRed), 20);
    EXPECT_EQ(CountOf(verdict, clRed), 0);
    EXPECT_LT(Contrast(clRed, clInfoBk), 4.5);
    EXPECT_GE(Contrast(kPageRed, clInfoBk), 4.5);
}
