#include "Exercises.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Exercises, TenInTheirOrder) {
    for (int number = 1; number <= kProblemCount; ++number) {
        EXPECT_EQ(ExerciseOf(number).Number, number);
        EXPECT_EQ(&ExerciseOf(number), &Exercises()[number - 1]);
    }
    EXPECT_THROW(ExerciseOf(0), std::out_of_range);
    EXPECT_THROW(ExerciseOf(11), std::out_of_range);
}

TEST(AnswerBoxes, EveryBoxInMarkingOrderWithItsNames) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"V10", "Пример 1, числитель ответа"},     {"V11", "Пример 1, знаменатель ответа"},
        {"V20", "Пример 2, числитель ответа"},     {"V21", "Пример 2, знаменатель ответа"},
        {"V30", "Пример 3, числитель ответа"},     {"V31", "Пример 3, знаменатель ответа"},
        {"V40", "Пример 4, числитель ответа"},     {"V41", "Пример 4, знаменатель ответа"},
        {"V50", "Пример 5, числитель ответа"},     {"V51", "Пример 5, знаменатель ответа"},
        {"E5", "Пример 5, целая часть ответа"},    {"V60", "Пример 6, числитель ответа"},
        {"V61", "Пример 6, знаменатель ответа"},   {"E6", "Пример 6, целая часть ответа"},
        {"V70", "Пример 7, числитель ответа"},     {"V71", "Пример 7, знаменатель ответа"},
        {"E7", "Пример 7, целая часть ответа"},    {"V80", "Пример 8, числитель ответа"},
        {"V81", "Пример 8, знаменатель ответа"},   {"E8", "Пример 8, целая часть ответа"},
        {"V90", "Пример 9, числитель ответа"},     {"V91", "Пример 9, знаменатель ответа"},
        {"E9", "Пример 9, целая часть ответа"},    {"V100", "Пример 10, числитель ответа"},
        {"V101", "Пример 10, знаменатель ответа"}, {"E10", "Пример 10, целая часть ответа"},
    };
    std::vector<std::pair<std::string, std::string>> boxes;
    for (const TExercise& exercise : Exercises()) {
        for (const TAnswerBox box : AnswerBoxes(exercise.Number)) {
            boxes.emplace_back(BoxControlName(exercise.Number, box),
                               BoxTitle(exercise.Number, box));
        }
    }
    EXPECT_EQ(boxes, expected);
}

TEST(AnswerBoxes, AWholePartFromExerciseFiveOn) {
    for (const TExercise& exercise : Exercises()) {
        const bool whole = exercise.Number >= 5;
        EXPECT_EQ(exercise.HasWholePart, whole) << exercise.Number;
        EXPECT_EQ(HasWholePart(exercise.Number), whole) << exercise.Number;
        EXPECT_EQ(AnswerBoxes(exercise.Number).size(), whole ? 3u : 2u) << exercise.Number;
    }
    EXPECT_THROW(BoxControlName(4, TAnswerBox::Whole), std::out_of_range);
    EXPECT_THROW(AnswerBoxes(11), std::out_of_range);
}

TEST(BoxSpokenName, PlainRussian) {
    EXPECT_EQ(BoxSpokenName(TAnswerBox::Num), "числитель ответа");
    EXPECT_EQ(BoxSpokenName(TAnswerBox::Den), "знаменатель ответа");
    EXPECT_EQ(BoxSpokenName(TAnswerBox::Whole), "целая часть ответа");
}

} // namespace
