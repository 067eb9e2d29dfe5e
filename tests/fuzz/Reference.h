#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What the text of an answer box is, worked out character by character with
// 64 bits, independently of the runtime's conversion.
struct TTextReading {
    bool Integer = false;         // an optional sign and decimal digits, nothing else
    std::optional<int64_t> Value; // its value, when the integer fits 32 bits
};

inline TTextReading ReadText(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return {};
    }
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return {};
        }
        value = value * 10 + (c - '0');
        if (value > int64_t{1} << 32) {
            value = int64_t{1} << 32; // beyond 32 bits either way
        }
    }
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX) {
        return {true, std::nullopt};
    }
    return {true, value};
}

// The text without the blanks before and after it: spaces, tabs and
// no-break spaces (U+00A0, two bytes in UTF-8).
inline std::string_view WithoutOuterBlanks(std::string_view text) {
    for (bool trimmed = false; !trimmed;) {
        trimmed = true;
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
            trimmed = false;
        } else if (text.size() >= 2 && text[0] == '\xC2' && text[1] == '\xA0') {
            text.remove_prefix(2);
            trimmed = false;
        }
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
            trimmed = false;
        } else if (text.size() >= 2 && text[text.size() - 2] == '\xC2' && text.back() == '\xA0') {
            text.remove_suffix(2);
            trimmed = false;
        }
    }
    return text;
}

inline bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
