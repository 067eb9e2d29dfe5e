#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text of a floating-point value in the general format: a whole value is
// plain decimal digits with no point and no exponent ("12", "0", "-3").
std::string FloatToStr(long double value);

// Text of a 32-bit integer in decimal ("%i").
std::string IntToStr(int32_t value);

// A text that is an optional sign followed by decimal digits and nothing else,
// whose value fits a 32-bit signed integer. Anything else raises EConvertError,
// whose message quotes the text.
int32_t StrToInt(std::string_view text);

// As StrToInt for `text`, a part of the longer text `typed` that the caller
// cut out: a refusal quotes all of `typed`, as it was typed.
int32_t StrToInt(std::string_view text, std::string_view typed);

// As StrToInt(text, typed), for a value that must lie within -bound..bound;
// one beyond it raises EConvertError too, saying the number is too large.
int32_t StrToIntWithin(std::string_view text, int32_t bound, std::string_view typed);
