#include "AnswerKey.h"

#include "Fraction.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

using Extended = long double;

Extended X(float value) {
    return value;
}

// Whole parts add and subtract as integers.
int32_t WholePart(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

TMixedNumber Fraction(Extended num, Extended den) {
    return {0, static_cast<float>(num), static_cast<float>(den)};
}

TMixedNumber Reduced(TMixedNumber value) {
    ReduceByGcd(value.Num, value.Den);
    return value;
}

TMixedNumber Split(TMixedNumber value) {
    const TSplit split = SplitWhole(value.Num, value.Den);
    value.Whole = split.Whole;
    value.Num = split.Num;
    return value;
}

// n1/d1 + n2/d2 over the common denominator d1·d2.
TMixedNumber Sum(const TMixedNumber& l, const TMixedNumber& r) {
    return Fraction(X(l.Num) * r.Den + X(l.Den) * r.Num, X(l.Den) * r.Den);
}

// n1/d1 − n2/d2 over the common denominator d1·d2.
TMixedNumber Difference(const TMixedNumber& l, const TMixedNumber& r) {
    return Fraction(X(l.Num) * r.Den - X(l.Den) * r.Num, X(l.Den) * r.Den);
}

TMixedNumber KeyOf(int number, const TMixedNumber& l, const TMixedNumber& r) {
    switch (number) {
    case 1:
    case 2:
        return Reduced(Sum(l, r));
    case 3:
    case 4:
        return Reduced(Difference(l, r));
    case 5: // the whole parts add up; the fraction is the first operand's
        return {WholePart(int64_t{l.Whole} + r.Whole), l.Num, l.Den};
    case 6: // W − n/d = (d·W − n)/d
        return Reduced(Split(Fraction(X(r.Den) * l.Num - r.Num, r.Den)));
    case 7: { // W − w n/d borrows one from W: (W − w − 1) (d − n)/d
        TMixedNumber key = Reduced(Fraction(X(r.Den) - r.Num, r.Den));
        key.Whole = Truncate(X(l.Num) - r.Whole - 1);
        return key;
    }
    case 8: {
        TMixedNumber key = Fraction(X(l.Num) * r.Den - X(l.Den) * r.Num, X(r.Den) * l.Den);
        key.Whole = WholePart(int64_t{l.Whole} - r.Whole);
        return key;
    }
    case 9: {
        TMixedNumber key = Split(Fraction(X(l.Num) + r.Num, l.Den));
        key.Whole = WholePart(int64_t{key.Whole} + l.Whole + r.Whole);
        return key;
    }
    case 10: // the first operand made improper, less the second fraction
        return Reduced(Split(Fraction(
            (Extended(l.Whole) * l.Den + l.Num) * r.Den - X(r.Num) * l.Den, X(l.Den) * r.Den)));
    default:
        throw std::out_of_range("no exercise with this number");
    }
}

} // namespace

void ComputeAnswerKey(TQuiz& quiz, int number) {
    TProblem& problem = ProblemOf(quiz, number);
    problem.Key = KeyOf(number, problem.Left, problem.Right);
}
