/*
 * Checks the computed keys of the ten exercises in two ways: against texts written out by hand for
 * chosen draws, and against exact rational arithmetic for every draw of every template and for
 * seeded random generations. Scripted draws go through GeneratedWithKeys, which generates a quiz
 * and computes its keys; the seeded test does both steps itself. Generation has to come before
 * ComputeAnswerKey, which throws on a quiz that was never generated.
 */
#include "AnswerKey.h"
#include "Errors.h"
#include "Generator.h"
#include "Random.h"
#include "Support.h"
#include "Templates.h"

#include <gtest/gtest.h>

namespace {

using Keys = std::array<std::string, kProblemCount>;

// Reads keys that are already computed. Exercises count from 1, the array from 0.
Keys KeysOf(const TQuiz& quiz) {
    Keys keys;
    for (int number = 1; number <= kProblemCount; ++number) {
        keys[number - 1] = KeyText(number, ProblemOf(quiz, number).Key);
    }
    return keys;
}

// An empty script yields 0 for each draw, so every letter takes its first value: exercise 1 is 1/2
// + 1/3 = 5/6.
TEST(ComputeAnswerKey, AllDrawsZero) {
    const Keys expected = {"5/6",   "3/4",   "1/6",   "1/3",   "3 1/2",
                           "1 1/3", "1 2/3", "1 1/6", "1 1/5", "1 10/21"};
    EXPECT_EQ(KeysOf(GeneratedWithKeys({})), expected);
}

// Each draw is its bound less 1: exercise 1 draws 9, so a = 11 and 1/11 + 1/12 = 23/132.
TEST(ComputeAnswerKey, AllDrawsLargest) {
    const Keys expected = {"23/132", "3/22",  "1/132",  "2/33",   "3 1/9",
                           "9 1/11", "7 8/9", "1 1/90", "1 8/19", "1 31/210"};
    EXPECT_EQ(KeysOf(GeneratedWithKeys(LargestDraws())), expected);
}

TEST(ComputeAnswerKey, ReducedWhereTheProceduresReduce) {
    // Exercise 7 takes two draws, 6 and 7, so the draws of exercises 8 to 10 stand at indices 8 to
    // 10.
    std::vector<int32_t> script(11, 0);
    script[1] = 1; // exercise 2 with b = 3: 9/18
    script[3] = 0; // exercise 4 with e = 2: 4/12
    script[9] = 2; // exercise 9 with t = 4: 1 3/9, left unreduced
    const Keys keys = KeysOf(GeneratedWithKeys(script));
    EXPECT_EQ(keys[1], "1/2");
    EXPECT_EQ(keys[3], "1/3");
    EXPECT_EQ(keys[8], "1 3/9");
}

// The second computation starts from a quiz that already holds keys, so it would show a key that
// builds on its former value.
TEST(ComputeAnswerKey, SameOperandsSameKey) {
    TQuiz quiz = GeneratedWithKeys(LargestDraws());
    const Keys first = KeysOf(quiz);
    for (int number = 1; number <= kProblemCount; ++number) {
        ComputeAnswerKey(quiz, number);
    }
    EXPECT_EQ(KeysOf(quiz), first);
}

TEST(ComputeAnswerKey, ANeverGeneratedTestFailsAtItsFirstDivision) {
    TQuiz quiz;
    EXPECT_THROW(ComputeAnswerKey(quiz, 1), EInvalidOp);
}

// Value and form are checked apart: Rational reduces, so 3/9 and 1/3 compare equal in value, and
// only the raw fields show which was stored.
void ExpectKeyMatches(int number, const TMixedNumber& key, const Expectation& expected) {
    const Rational keyFraction(Exact(key.Num), Exact(key.Den));
    const Rational keyValue =
        HasWholePart(number) ? Rational(key.Whole) + keyFraction : keyFraction;
    EXPECT_EQ(keyValue, expected.Value) << "the key's value";
    EXPECT_GT(key.Den, 0);
    if (HasWholePart(number)) {
        EXPECT_EQ(key.Whole, expected.KeyWhole) << "the key's whole part";
        EXPECT_GE(key.Num, 0) << "a proper fraction";
        EXPECT_LT(key.Num, key.Den) << "a proper fraction";
    }
    if (expected.UnreducedFraction) {
        EXPECT_EQ(Exact(key.Num), expected.UnreducedFraction->first);
        EXPECT_EQ(Exact(key.Den), expected.UnreducedFraction->second);
    } else {
        EXPECT_EQ(Rational::Gcd(Exact(key.Num), Exact(key.Den)), 1) << "in lowest terms";
    }
}

TEST(ComputeAnswerKey, EveryDrawOfEveryTemplateAgainstExactArithmetic) {
    int checked = 0;
    for (const Template& t : kTemplates) {
        for (const std::vector<int32_t>& draws : AllDraws(t)) {
            std::vector<int32_t> script(11, 0);
            std::vector<int64_t> letters;
            for (std::size_t i = 0; i < draws.size(); ++i) {
                script[t.DrawIndices[i]] = draws[i];
                // The letter is the draw plus the template's first value: draw 2 in exercise 9
                // gives t = 4.
                letters.push_back(draws[i] + t.Ranges[i].second);
            }
            const Expectation expected = t.Expect(letters);
            // Names the exercise in failures reported from inside ExpectKeyMatches.
            SCOPED_TRACE("exercise " + std::to_string(t.Number) + ": " + expected.Exercise);
            const TQuiz quiz = GeneratedWithKeys(script);
            const TProblem& problem = ProblemOf(quiz, t.Number);
            EXPECT_EQ(ExerciseText(t.Number, problem), expected.Exercise);
            ExpectKeyMatches(t.Number, problem.Key, expected);
            ++checked;
        }
    }
    // 9 templates of one draw with 8 to 10 values, one of two draws with 7 × 7.
    EXPECT_EQ(checked, 10 + 10 + 10 + 10 + 8 + 9 + 49 + 8 + 8 + 8);
}

TEST(ComputeAnswerKey, SeededGenerationsAgainstExactArithmetic) {
    // A fixed seed repeats the same sequence, so a failing run can be reproduced.
    SeedGenerator(20261220);
    for (int run = 0; run < 2000; ++run) {
        TQuiz quiz;
        GenerateProblems(quiz);
        for (int number = 1; number <= kProblemCount; ++number) {
            ComputeAnswerKey(quiz, number);
            const TProblem& p = ProblemOf(quiz, number);
            const TExercise& exercise = ExerciseOf(number);
            const Rational left = OperandValue(exercise.Left, p.Left);
            const Rational right = OperandValue(exercise.Right, p.Right);
            const Rational exact =
                exercise.Operation == TOperation::Plus ? left + right : left - right;
            // The whole part is left out for exercises 1 to 4, as it is when their key is shown.
            const Rational key = HasWholePart(number)
                                     ? ValueOf(p.Key)
                                     : Rational(Exact(p.Key.Num), Exact(p.Key.Den));
            // Stops at the first mismatch instead of reporting up to 20,000 of them.
            ASSERT_EQ(key, exact) << "run " << run << ", exercise " << number << ": "
                                  << ExerciseText(number, p) << " = " << KeyText(number, p.Key);
        }
    }
}

} // namespace
