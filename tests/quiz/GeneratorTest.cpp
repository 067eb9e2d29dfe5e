/*
 * Checks how draws become exercises and how the random source behaves. A scripted source replaces
 * the random one, so the operands can be compared as text and the requested bounds are recorded in
 * call order. The generator's state is shared by its callers, so the tests that use it directly
 * seed it first.
 */
#include "Generator.h"
#include "Random.h"
#include "Support.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Exercises = std::array<std::string, kProblemCount>;

Exercises Generated(const std::vector<int32_t>& script) {
    TQuiz quiz;
    ScriptedDraws draws{script, {}};
    // std::ref makes the generator draw from this very object instead of a copy; the test of the
    // bounds relies on that to read what was recorded.
    GenerateProblems(quiz, std::ref(draws));
    Exercises shown;
    for (int number = 1; number <= kProblemCount; ++number) {
        shown[number - 1] = ExerciseText(number, ProblemOf(quiz, number));
    }
    return shown;
}

TEST(GenerateProblems, AllDrawsZero) {
    const Exercises expected = {"1/2 + 1/3", "1/2 + 1/4",  "1/2 - 1/3", "1/2 - 1/6",
                                "1 1/2 + 2", "2 - 2/3",    "4 - 2 1/3", "2 1/2 - 1 1/3",
                                "2/5 + 4/5", "2 1/3 - 6/7"};
    EXPECT_EQ(Generated({}), expected);
}

TEST(GenerateProblems, AllDrawsLargest) {
    const Exercises expected = {"1/11 + 1/12",  "1/11 + 1/22",   "1/11 - 1/12", "1/11 - 1/33",
                                "1 1/9 + 2",    "10 - 10/11",    "10 - 2 1/9",  "2 1/9 - 1 1/10",
                                "9/19 + 18/19", "2 1/10 - 20/21"};
    EXPECT_EQ(Generated(LargestDraws()), expected);
}

TEST(GenerateProblems, ElevenDrawsInTheOrderOfTheExercises) {
    TQuiz quiz;
    ScriptedDraws draws;
    GenerateProblems(quiz, std::ref(draws));
    // Exercise 7 takes two draws and the others one, so ten exercises make eleven bounds. An added
    // or reordered draw would shift the operands of the exercises after it.
    EXPECT_EQ(draws.Bounds, kDrawBounds);
}

TEST(GenerateProblems, ExerciseSevenDrawsItsWholeNumberFirst) {
    std::vector<int32_t> script(11, 0);
    // A draw of 0 gives the whole number 4 and the denominator 3. Reading these two in the wrong
    // order would show "5 - 2 1/8".
    script[6] = 5; // the whole number: 9
    script[7] = 1; // the denominator: 4
    TQuiz quiz;
    ScriptedDraws draws{script, {}};
    GenerateProblems(quiz, std::ref(draws));
    EXPECT_EQ(ExerciseText(7, ProblemOf(quiz, 7)), "9 - 2 1/4");
}

TEST(GenerateProblems, TouchesOnlyTheOperands) {
    TQuiz quiz;
    // The denominator is the last of the three values, so the checks of Den below expect 3 and 6.
    ProblemOf(quiz, 3).Entered = {1, 2, 3};
    ProblemOf(quiz, 3).Key = {4, 5, 6};
    quiz.CorrectCount = 7;
    GenerateProblems(quiz);
    EXPECT_EQ(ProblemOf(quiz, 3).Entered.Den, 3);
    EXPECT_EQ(ProblemOf(quiz, 3).Key.Den, 6);
    EXPECT_EQ(quiz.CorrectCount, 7);
}

TEST(RandomBelow, ZeroBoundDrawsNothing) {
    SeedGenerator(2026);
    const int32_t first = RandomBelow(1000);
    // If a zero bound used up a random number, `second` would not match the replay below, which
    // leaves this call out.
    EXPECT_EQ(RandomBelow(0), 0);
    const int32_t second = RandomBelow(1000);

    SeedGenerator(2026);
    EXPECT_EQ(RandomBelow(1000), first);
    EXPECT_EQ(RandomBelow(1000), second);
}

TEST(RandomBelow, StaysBelowItsBoundAndReachesEveryValue) {
    // The fixed seed makes the outcome repeatable; with bound 10 a value comes up about 100 times
    // in 1000 draws.
    SeedGenerator(7);
    for (const int32_t bound : {1, 7, 8, 9, 10}) {
        std::vector<int> seen(bound, 0);
        for (int i = 0; i < 1000; ++i) {
            const int32_t value = RandomBelow(bound);
            // These two must be ASSERTs, because the value is used as an index into `seen` right
            // after.
            ASSERT_GE(value, 0);
            ASSERT_LT(value, bound);
            ++seen[value];
        }
        for (int value = 0; value < bound; ++value) {
            EXPECT_GT(seen[value], 0) << "bound " << bound << " never gave " << value;
        }
    }
}

} // namespace
