/*
 * Checks the fixed list of exercises and the answer boxes that belong to them. Exercises are
 * numbered from 1 but stored from index 0, and a number outside the list throws. The order of the
 * boxes (numerator, denominator, whole part) is pinned because marking reports the first failing
 * box in that order, and the titles because refusals begin with them.
 */
#include "Exercises.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

TEST(Exercises, TenInTheirOrder) {
    for (int number = 1; number <= kProblemCount; ++number) {
        EXPECT_EQ(ExerciseOf(number).Number, number);
        // Comparing addresses shows that the look-up returns a reference into the list itself, not
        // a copy.
        EXPECT_EQ(&ExerciseOf(number), &Exercises()[number - 1]);
    }
    EXPECT_THROW(ExerciseOf(0), std::out_of_range);
    EXPECT_THROW(ExerciseOf(11), std::out_of_range);
}

TEST(AnswerBoxes, EveryBoxInMarkingOrderWithItsTitle) {
    using enum TAnswerBox;
    // Exercises 1 to 4 have two boxes and 5 to 10 have three, which makes 4 * 2 + 6 * 3 = 26 rows.
    const std::vector<std::tuple<int, TAnswerBox, std::string>> expected = {
        {1, Num, "Пример 1, числитель ответа"},     {1, Den, "Пример 1, знаменатель ответа"},
        {2, Num, "Пример 2, числитель ответа"},     {2, Den, "Пример 2, знаменатель ответа"},
        {3, Num, "Пример 3, числитель ответа"},     {3, Den, "Пример 3, знаменатель ответа"},
        {4, Num, "Пример 4, числитель ответа"},     {4, Den, "Пример 4, знаменатель ответа"},
        {5, Num, "Пример 5, числитель ответа"},     {5, Den, "Пример 5, знаменатель ответа"},
        {5, Whole, "Пример 5, целая часть ответа"}, {6, Num, "Пример 6, числитель ответа"},
        {6, Den, "Пример 6, знаменатель ответа"},   {6, Whole, "Пример 6, целая часть ответа"},
        {7, Num, "Пример 7, числитель ответа"},     {7, Den, "Пример 7, знаменатель ответа"},
        {7, Whole, "Пример 7, целая часть ответа"}, {8, Num, "Пример 8, числитель ответа"},
        {8, Den, "Пример 8, знаменатель ответа"},   {8, Whole, "Пример 8, целая часть ответа"},
        {9, Num, "Пример 9, числитель ответа"},     {9, Den, "Пример 9, знаменатель ответа"},
        {9, Whole, "Пример 9, целая часть ответа"}, {10, Num, "Пример 10, числитель ответа"},
        {10, Den, "Пример 10, знаменатель ответа"}, {10, Whole, "Пример 10, целая часть ответа"},
    };
    // One flat list lets a single comparison catch a missing, extra or misplaced box as well as a
    // wrong title.
    std::vector<std::tuple<int, TAnswerBox, std::string>> boxes;
    for (const TExercise& exercise : Exercises()) {
        for (const TAnswerBox box : AnswerBoxes(exercise.Number)) {
            boxes.emplace_back(exercise.Number, box, BoxTitle(exercise.Number, box));
        }
    }
    EXPECT_EQ(boxes, expected);
}

TEST(AnswerBoxes, AWholePartFromExerciseFiveOn) {
    for (const TExercise& exercise : Exercises()) {
        // The flag in the list, the function and the number of boxes must agree, or an exercise
        // could expect a whole part without a box for it.
        const bool whole = exercise.Number >= 5;
        EXPECT_EQ(exercise.HasWholePart, whole) << exercise.Number;
        EXPECT_EQ(HasWholePart(exercise.Number), whole) << exercise.Number;
        EXPECT_EQ(AnswerBoxes(exercise.Number).size(), whole ? 3u : 2u) << exercise.Number;
    }
    EXPECT_THROW(AnswerBoxes(11), std::out_of_range);
}

TEST(BoxSpokenName, PlainRussian) {
    // The spoken name is the box title without its leading "Пример N, ".
    EXPECT_EQ(BoxSpokenName(TAnswerBox::Num), "числитель ответа");
    EXPECT_EQ(BoxSpokenName(TAnswerBox::Den), "знаменатель ответа");
    EXPECT_EQ(BoxSpokenName(TAnswerBox::Whole), "целая часть ответа");
}

} // namespace
