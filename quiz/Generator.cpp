/*
 * Turns eleven draws into the operands of the ten exercises. Each draw is shifted into its range,
 * combined into numerators and denominators, and stored as a plain, split or unsplit value. The
 * calls to the draw source must keep their order, because a scripted source hands out its values
 * by position.
 */
#include "Generator.h"

#include "Fraction.h"
#include "Random.h"

void SeedRandom() {
    SeedGeneratorFreshly();
}

int32_t RandomBelow(int32_t n) {
    if (n == 0) {
        return 0;
    }
    // Signed 64-bit arithmetic keeps a negative n from being converted to unsigned.
    return static_cast<int32_t>(static_cast<int64_t>(NextRandom()) % n);
}

namespace {

TMixedNumber Fraction(long double num, long double den) {
    return {0, static_cast<float>(num), static_cast<float>(den)};
}

// (num/den) as a whole part and the remaining fraction.
TMixedNumber Split(long double num, long double den) {
    TMixedNumber value = Fraction(num, den);
    const TSplit split = SplitWhole(value.Num, value.Den);
    value.Whole = split.Whole;
    value.Num = split.Num;
    return value;
}

// (num/den) kept as it is, with its whole part beside it.
TMixedNumber Unsplit(long double num, long double den) {
    // Num still contains the whole part: 6/3 gives Whole 2 beside 6/3, so adding the two would
    // count it twice.
    TMixedNumber value = Fraction(num, den);
    value.Whole = Truncate(Divide(value.Num, value.Den));
    return value;
}

// A bare whole number, held in the numerator.
TMixedNumber WholeNumber(long double value) {
    // The zero denominator means this value must not go through Divide, which would raise.
    return Fraction(value, 0);
}

// A draw from 0..count-1 shifted to start at `first`.
long double Draw(const TDrawSource& draw, int32_t count, int32_t first) {
    return static_cast<long double>(draw(count)) + first;
}

} // namespace

void GenerateProblems(TQuiz& quiz, const TDrawSource& draw) {
    auto set = [&quiz](int number, TMixedNumber left, TMixedNumber right) {
        ProblemOf(quiz, number).Left = left;
        ProblemOf(quiz, number).Right = right;
    };

    const long double a = Draw(draw, 10, 2);
    set(1, Fraction(1, a), Fraction(1, a + 1));

    const long double b = Draw(draw, 10, 2);
    set(2, Fraction(1, b), Fraction(1, 2 * b));

    const long double c = Draw(draw, 10, 2);
    set(3, Fraction(1, c), Fraction(1, c + 1));

    const long double e = Draw(draw, 10, 2);
    set(4, Fraction(1, e), Fraction(1, 3 * e));

    const long double v = Draw(draw, 8, 2);
    set(5, Split(v + 1, v), Unsplit(2 * v + 2, v + 1));

    const long double m = Draw(draw, 9, 2);
    set(6, WholeNumber(m), Unsplit(m, m + 1));

    const long double w = Draw(draw, 7, 4);
    // The right operand is 2 1/d7, at most 2 1/3, so subtracting it from at least 4 stays
    // positive.
    const long double d7 = Draw(draw, 7, 3);
    set(7, WholeNumber(w), Split(2 * d7 + 1, d7));

    const long double y = Draw(draw, 8, 2);
    set(8, Split(2 * y + 1, y), Split(y + 2, y + 1));

    const long double t = Draw(draw, 8, 2);
    set(9, Unsplit(t, 2 * t + 1), Unsplit(2 * t, 2 * t + 1));

    // The subtraction needs a borrow: d10 = 3 gives 2 1/3 - 6/7 = 1 10/21.
    const long double d10 = Draw(draw, 8, 3);
    set(10, Split(2 * d10 + 1, d10), Split(2 * d10, 2 * d10 + 1));
}
