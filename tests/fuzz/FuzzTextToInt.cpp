// Any bytes as the text of an answer box: StrToInt gives the value of an
// optional sign and decimal digits that fit 32 bits, and raises the
// conversion error on everything else; the filled test never fails.

#include "Checking.h"
#include "Errors.h"
#include "SysUtils.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// What the text is worth, worked out digit by digit with 64 bits.
std::optional<int64_t> Reference(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > int64_t{1} << 32) {
            value = int64_t{1} << 32; // beyond 32 bits either way
        }
    }
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int64_t> expected = Reference(text);
    try {
        const int32_t value = StrToInt(text);
        if (!expected || *expected != value) {
            std::abort();
        }
    } catch (const EConvertError&) {
        if (expected) {
            std::abort();
        }
    }
    const std::string s(text);
    AnswerFilled(1, {s, s, s});
    AnswerFilled(7, {s, s, s});
    return 0;
}
