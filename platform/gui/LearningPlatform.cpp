/*
 * Writes a kept test as a single string and reads it back. KeptTestText joins the parts;
 * KeptTestFromText splits them at semicolons, then at commas, and only then decodes each box,
 * which works because Escape leaves neither separator inside a box's text. Reading is all or
 * nothing: one malformed part gives no test.
 */
#include "LearningPlatform.h"

#include <charconv>
#include <cstdio>
#include <string_view>

// A kept test's text: "1;" the draws, ";" the milliseconds left, ";" the
// boxes' texts, commas between the values of each. In a box's text "%",
// ",", ";" and the control characters are written as %XX.

namespace {

constexpr std::string_view kFormat = "1";

// Unsigned, so that the bytes of UTF-8 letters, 0x80 and up, do not fall below 0x20 where char is
// signed.
bool Escaped(unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '%' || c == ',' || c == ';';
}

std::string Escape(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (Escaped(c)) {
            // Room for three characters and the closing null: a comma becomes "%2C".
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // The length test comes first, so that no pointer passes the end of the text. Parsing
        // stops at the first character that is no hex digit, so "%2G" ends one short and is
        // refused.
        if (i + 3 > text.size() ||
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr !=
                text.data() + i + 3) {
            return std::nullopt;
        }
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// The parts point into the text, which must outlive them. Empty parts are kept: "3,,4" gives
// three, and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
         start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

template <typename T> std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x", an empty text and a value too large for T are
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string KeptTestText(const TKeptTest& test) {
    std::string text(kFormat);
    text += ';';
    for (std::size_t i = 0; i < test.Draws.size(); ++i) {
        text += i ? "," : "";
        text += std::to_string(test.Draws[i]);
    }
    text += ';';
    text += std::to_string(test.TimeLeft.count());
    text += ';';
    for (std::size_t i = 0; i < test.Texts.size(); ++i) {
        text += i ? "," : "";
        text += Escape(test.Texts[i]);
    }
    return text;
}

std::optional<TKeptTest> KeptTestFromText(const std::string& text) {
    const std::vector<std::string_view> parts = Split(text, ';');
    if (parts.size() != 4 || parts[0] != kFormat) {
        return std::nullopt;
    }
    TKeptTest test;
    // Split would give one empty part here, which Number refuses, so an empty list of draws skips
    // the loop.
    if (!parts[1].empty()) {
        for (const std::string_view draw : Split(parts[1], ',')) {
            const std::optional<int32_t> value = Number<int32_t>(draw);
            if (!value) {
                return std::nullopt;
            }
            test.Draws.push_back(*value);
        }
    }
    const std::optional<long long> left = Number<long long>(parts[2]);
    if (!left) {
        return std::nullopt;
    }
    test.TimeLeft = std::chrono::milliseconds(*left);
    for (const std::string_view box : Split(parts[3], ',')) {
        std::optional<std::string> unescaped = Unescape(box);
        if (!unescaped) {
            return std::nullopt;
        }
        test.Texts.push_back(std::move(*unescaped));
    }
    return test;
}
