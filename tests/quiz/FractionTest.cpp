/*
 * Checks the fraction arithmetic: the greatest common divisor, reduction, splitting off a whole
 * part, comparing quotients, and turning values into integers and text. Division by zero has to
 * surface as an exception, with 0/0 told apart from other numerators, while conversion to an
 * integer saturates instead of failing.
 */
#include "Fraction.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// This value has no positive counterpart in 32 bits, so code that drops the sign by plain negation
// overflows on it.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(SubtractiveGcd, Table) {
    // Signs do not matter, and a zero leaves the other number: 0 and 7 give 7, 0 and 0 give 0.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> cases = {
        {6, 9, 3},     {9, 6, 3},   {1, 9, 1},     {5, 5, 5},    {0, 0, 0},          {0, 7, 7},
        {7, 0, 7},     {-6, 9, 3},  {6, -9, 3},    {-6, -9, 3},  {9, 18, 9},         {23, 132, 1},
        {27, 162, 27}, {1, 132, 1}, {20, 300, 20}, {31, 210, 1}, {kMax, kMax, kMax},
    };
    for (const auto& [a, b, gcd] : cases) {
        EXPECT_EQ(SubtractiveGcd(a, b), gcd) << a << ", " << b;
    }
}

// Runs `work` on a thread of its own and waits for it at most `deadline`, so
// that a loop which never ends fails the test instead of hanging it.
template <typename Work>
auto WithinDeadline(Work work, std::chrono::seconds deadline) -> std::optional<decltype(work())> {
    std::packaged_task<decltype(work())()> task(std::move(work));
    // The future must be taken before the task is moved into the thread, since a moved-from task
    // has no shared state left.
    auto result = task.get_future();
    // A join would wait for an endless loop, and destroying a joinable thread ends the program,
    // hence the detach. The thread may outlive the caller, so `work` must not refer to the
    // caller's locals.
    std::thread(std::move(task)).detach();
    if (result.wait_for(deadline) != std::future_status::ready) {
        return std::nullopt;
    }
    // If `work` threw, the exception is rethrown here, on the test's own thread.
    return result.get();
}

TEST(SubtractiveGcd, EndsOnTheFarthestValues) {
    constexpr std::chrono::seconds kDeadline(20);
    const auto gcds = WithinDeadline(
        [] {
            // Taking 1 from the maximum one step at a time needs about 2^31 steps. The second pair
            // gives 2 because 2147483648 = 6 * 357913941 + 2.
            return std::pair{SubtractiveGcd(1, kMax), SubtractiveGcd(kMin, 6)};
        },
        kDeadline);
    ASSERT_TRUE(gcds.has_value()) << "still subtracting after " << kDeadline.count() << " s";
    EXPECT_EQ(gcds->first, 1);
    EXPECT_EQ(gcds->second, 2);
}

TEST(SubtractiveGcd, AgreesWithEuclidOnEveryPairUpTo363) {
    for (int32_t a = 1; a <= 363; ++a) {
        for (int32_t b = 1; b <= 363; ++b) {
            int32_t x = a, y = b;
            while (y != 0) {
                // make_tuple copies both values before x changes, so x % y still sees the old x:
                // (9, 6) becomes (6, 3), then (3, 0), and x is 3.
                std::tie(x, y) = std::make_tuple(y, x % y);
            }
            ASSERT_EQ(SubtractiveGcd(a, b), x) << a << ", " << b;
        }
    }
}

TEST(ReduceByGcd, Table) {
    const std::vector<std::tuple<float, float, float, float>> cases = {
        {6, 18, 1, 3}, {2, 3, 2, 3}, {9, 18, 1, 2}, {4, 12, 1, 3}, {3, 9, 1, 3}, {363, 363, 1, 1},
    };
    // The binding copies the row, because ReduceByGcd overwrites its arguments.
    for (auto [num, den, reducedNum, reducedDen] : cases) {
        ReduceByGcd(num, den);
        EXPECT_EQ(num, reducedNum);
        EXPECT_EQ(den, reducedDen);
    }
}

TEST(ReduceByGcd, ZeroOverZeroIsAnInvalidOperation) {
    float num = 0, den = 0;
    EXPECT_THROW(ReduceByGcd(num, den), EInvalidOp);
}

TEST(SplitWhole, Table) {
    // The quotient is cut toward zero and the rest keeps the sign of the numerator: -7/3 gives -2
    // and -7 - (-2 * 3) = -1.
    const std::vector<std::tuple<float, float, int32_t, float>> cases = {
        {9, 4, 2, 1}, {4, 9, 0, 4}, {7, 3, 2, 1}, {3, 7, 0, 3}, {8, 4, 2, 0}, {-7, 3, -2, -1},
    };
    for (const auto& [num, den, whole, rest] : cases) {
        const TSplit split = SplitWhole(num, den);
        EXPECT_EQ(split.Whole, whole) << num << "/" << den;
        EXPECT_EQ(split.Num, rest) << num << "/" << den;
    }
}

TEST(QuotientsEqual, EquivalentFractionsAreEqual) {
    EXPECT_TRUE(QuotientsEqual(1, 3, 3, 9));
    EXPECT_TRUE(QuotientsEqual(-1, -3, 1, 3));
    EXPECT_TRUE(QuotientsEqual(2, 4, 1, 2));
    EXPECT_TRUE(QuotientsEqual(0, 5, 0, 7));
    EXPECT_FALSE(QuotientsEqual(1, 3, 1, 4));
    EXPECT_FALSE(QuotientsEqual(-1, 3, 1, 3));
    // These quotients differ by about 2^-48, while floats just below 1 are 2^-24 apart, so a
    // comparison in single precision would call them equal.
    EXPECT_FALSE(QuotientsEqual(16777215, 16777216, 16777214, 16777215));
}

TEST(QuotientsEqual, AZeroDenominatorIsAnError) {
    EXPECT_THROW(QuotientsEqual(1, 0, 1, 3), EZeroDivide);
    EXPECT_THROW(QuotientsEqual(0, 0, 1, 3), EInvalidOp);
    EXPECT_THROW(QuotientsEqual(1, 3, 5, 0), EZeroDivide);
}

TEST(Divide, NeverYieldsInfinityOrNaN) {
    EXPECT_THROW(Divide(1, 0), EZeroDivide);
    EXPECT_THROW(Divide(-1, 0), EZeroDivide);
    EXPECT_THROW(Divide(0, 0), EInvalidOp);
    // Negative zero compares equal to zero, so it must be caught as a zero denominator too.
    EXPECT_THROW(Divide(0, -0.0L), EInvalidOp);
    EXPECT_EQ(Divide(0, 5), 0);
    EXPECT_EQ(Divide(7, 2), 3.5L);
}

TEST(Truncate, TowardZeroAndSaturating) {
    EXPECT_EQ(Truncate(2.9L), 2);
    EXPECT_EQ(Truncate(-2.9L), -2);
    EXPECT_EQ(Truncate(1e30L), kMax);
    EXPECT_EQ(Truncate(-1e30L), kMin);
    EXPECT_EQ(Truncate(std::nanl("")), 0);
    EXPECT_EQ(Truncate(2.9f), 2);
    EXPECT_EQ(Truncate(-2.9f), -2);
    // 2147483520 is the largest float below 2^31. The next one, 2147483648, no longer fits, and a
    // plain cast of it would be undefined behaviour.
    EXPECT_EQ(Truncate(2147483520.0f), 2147483520);
    EXPECT_EQ(Truncate(2147483648.0f), kMax);
    EXPECT_EQ(Truncate(-2147483648.0f), kMin);
    EXPECT_EQ(Truncate(std::nanf("")), 0);
}

TEST(NumberTexts, WholeValuesAsDigits) {
    EXPECT_EQ(NumberText(12.0f), "12");
    EXPECT_EQ(NumberText(0.0f), "0");
    EXPECT_EQ(NumberText(-3.0f), "-3");
    EXPECT_EQ(IntText(3), "3");
    EXPECT_EQ(IntText(-7), "-7");
}

} // namespace
