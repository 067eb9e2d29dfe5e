// Any bytes as the text of an answer box: StrToInt gives the value of an
// optional sign and decimal digits that fit 32 bits, and raises the
// conversion error on everything else, saying why: a text with anything but
// digits after its sign is no integer, however many digits come first; an
// integer beyond 32 bits is too large. The filled test never fails.

#include "Reference.h"

#include "Checking.h"
#include "Errors.h"
#include "SysUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TTextReading expected = ReadText(text);
    try {
        const int32_t value = StrToInt(text);
        Require(expected.Value.has_value(), "a text was converted that is no 32-bit integer");
        Require(*expected.Value == value, "a text was converted to the wrong value");
    } catch (const EConvertError& error) {
        Require(!expected.Value.has_value(), "a 32-bit integer was refused");
        // what() ends at a 0 byte that the quoted text may hold.
        const bool whole = text.find('\0') == std::string_view::npos;
        Require(!whole || EndsWith(error.what(), expected.Integer ? " — слишком большое число"
                                                                  : " — не целое число"),
                "a refused text was given the wrong reason");
    }
    const std::string s(text);
    AnswerFilled(1, {s, s, s});
    AnswerFilled(7, {s, s, s});
    return 0;
}
