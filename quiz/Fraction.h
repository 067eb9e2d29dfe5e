#pragma once

#include "Types.h"

#include <cstdint>
#include <string>

// Toward zero; values beyond 32 bits saturate, a NaN gives 0.
int32_t Truncate(long double value);
int32_t Truncate(float value);

// Raises EZeroDivide for a non-zero dividend, EInvalidOp for zero.
[[noreturn]] void RaiseDivisionByZero(long double dividend);

// The one division of the quiz logic: x/0 raises EZeroDivide, 0/0 EInvalidOp.
// Inline: the key of a test takes a few dozen of them.
inline long double Divide(long double dividend, long double divisor) {
    if (divisor == 0) {
        RaiseDivisionByZero(dividend);
    }
    return dividend / divisor;
}

// An improper fraction as a whole part and the remaining numerator; the
// denominator stays.
struct TSplit {
    int32_t Whole;
    float Num;
};
TSplit SplitWhole(float num, float den);

// Greatest common divisor by repeated subtraction.
int32_t SubtractiveGcd(int32_t a, int32_t b);

// Divides numerator and denominator by their greatest common divisor.
void ReduceByGcd(float& num, float& den);

// num1/den1 equals num2/den2, compared by their quotients.
bool QuotientsEqual(float num1, float den1, float num2, float den2);

std::string NumberText(float value);
std::string IntText(int32_t value);
