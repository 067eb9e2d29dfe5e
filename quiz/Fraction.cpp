#include "Fraction.h"

#include "Errors.h"
#include "SysUtils.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

template <typename Real> int32_t TruncateReal(Real value) {
    // In single precision the highest becomes 2^31, the first value beyond
    // 32 bits, which is where saturation starts all the same.
    constexpr Real lowest = static_cast<Real>(std::numeric_limits<int32_t>::min());
    constexpr Real highest = static_cast<Real>(std::numeric_limits<int32_t>::max());
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= lowest) {
        return std::numeric_limits<int32_t>::min();
    }
    if (value >= highest) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

} // namespace

int32_t Truncate(long double value) {
    return TruncateReal(value);
}

// A single-precision value truncates without the x87 unit's switch of its
// rounding mode, which a whole test would otherwise pay dozens of times.
int32_t Truncate(float value) {
    return TruncateReal(value);
}

void RaiseDivisionByZero(long double dividend) {
    if (dividend == 0) {
        throw EInvalidOp("деление нуля на ноль");
    }
    throw EZeroDivide("деление на ноль");
}

TSplit SplitWhole(float num, float den) {
    const int32_t whole = Truncate(Divide(num, den));
    const auto rest =
        static_cast<float>(static_cast<long double>(num) - static_cast<long double>(whole) * den);
    return {whole, rest};
}

int32_t SubtractiveGcd(int32_t a, int32_t b) {
    // Magnitudes as unsigned, so that the most negative value has one too.
    auto x = static_cast<uint32_t>(a < 0 ? -static_cast<int64_t>(a) : a);
    auto y = static_cast<uint32_t>(b < 0 ? -static_cast<int64_t>(b) : b);
    if (x == 0 || y == 0) {
        return static_cast<int32_t>(x + y);
    }
    while (x != y) {
        if (x > y) {
            x -= y;
        } else {
            y -= x;
        }
    }
    return static_cast<int32_t>(x);
}

void ReduceByGcd(float& num, float& den) {
    const int32_t gcd = SubtractiveGcd(Truncate(num), Truncate(den));
    num = static_cast<float>(Divide(num, gcd));
    den = static_cast<float>(Divide(den, gcd));
}

bool QuotientsEqual(float num1, float den1, float num2, float den2) {
    return Divide(num1, den1) == Divide(num2, den2);
}

std::string NumberText(float value) {
    return FloatToStr(value);
}

std::string IntText(int32_t value) {
    return IntToStr(value);
}
