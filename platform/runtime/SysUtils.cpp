#include "SysUtils.h"

#include "Errors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The largest whole long double has under 5000 decimal digits.
constexpr std::size_t kLongestNumberText = 5000;

// Significant digits of a value that is not whole.
constexpr int kGeneralPrecision = 15;

// Why a number is refused that is beyond 32 bits or beyond a bound.
constexpr std::string_view kTooLarge = " — слишком большое число";

// The pupil's text as quoted in a message: at most this many characters.
constexpr std::size_t kQuotedCharacters = 24;

std::string Quoted(std::string_view text) {
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        const bool startsCharacter = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kQuotedCharacters) {
            break;
        }
    }
    const std::string_view shown = text.substr(0, end);
    return "«" + std::string(shown) + (end < text.size() ? "…»" : "»");
}

} // namespace

std::string FloatToStr(long double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    std::array<char, kLongestNumberText> buffer{};
    const bool whole = std::trunc(value) == value;
#if defined(__cpp_lib_to_chars)
    const auto result =
        whole ? std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, 0)
              : std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general,
                              kGeneralPrecision);
    std::string text(buffer.begin(), result.ptr);
#else
    // A standard library without floating-point to_chars (Emscripten's):
    // the same formats from printf, at double precision, in the C locale.
    const int length =
        whole ? std::snprintf(buffer.data(), buffer.size(), "%.0f", static_cast<double>(value))
              : std::snprintf(buffer.data(), buffer.size(), "%.*g", kGeneralPrecision,
                              static_cast<double>(value));
    std::string text(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
#endif
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

std::string IntToStr(int32_t value) {
    std::array<char, std::numeric_limits<int32_t>::digits10 + 3> buffer{};
    const auto result = std::to_chars(buffer.begin(), buffer.end(), value);
    return std::string(buffer.begin(), result.ptr);
}

int32_t StrToInt(std::string_view text) {
    return StrToInt(text, text);
}

int32_t StrToInt(std::string_view text, std::string_view typed) {
    if (text.empty()) {
        throw EConvertError("пустая строка — не целое число");
    }
    // std::from_chars takes a minus but no plus; after an optional sign the
    // text must go on with a digit, so "+-5" and "- 5" are rejected.
    const bool plus = text.front() == '+';
    const std::string_view number = plus ? text.substr(1) : text;
    const bool minus = !plus && number.front() == '-';
    const std::string_view digits = minus ? number.substr(1) : number;
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        throw EConvertError(Quoted(typed) + " — не целое число");
    }
    int32_t value = 0;
    const char* last = number.data() + number.size();
    const auto [end, error] = std::from_chars(number.data(), last, value);
    // Trailing text first: "99999999999x" is no number at all, however long.
    if (end != last) {
        throw EConvertError(Quoted(typed) + " — не целое число");
    }
    if (error == std::errc::result_out_of_range) {
        throw EConvertError(Quoted(typed) + std::string(kTooLarge));
    }
    return value;
}

int32_t StrToIntWithin(std::string_view text, int32_t bound, std::string_view typed) {
    const int32_t value = StrToInt(text, typed);
    if (value > bound || value < -static_cast<int64_t>(bound)) {
        throw EConvertError(Quoted(typed) + std::string(kTooLarge));
    }
    return value;
}
