/*
 * Answers questions about an exercise from one constant table and builds the Russian phrases that
 * name exercises and boxes. Lookups by number go through ExerciseOf, directly or by way of
 * HasWholePart and ExerciseTitle, so its range check covers them too. Nothing here changes after
 * start-up.
 */
#include "Exercises.h"

#include <stdexcept>

namespace {

using enum TOperation;
using enum TOperandShape;

// Row order matters: ExerciseOf finds a row by position, while ExerciseTitle prints the row's own
// number, so row 3 must hold number 3.
const std::array<TExercise, kProblemCount> kExercises = {{
    {1, Plus, Fraction, Fraction, false},
    {2, Plus, Fraction, Fraction, false},
    {3, Minus, Fraction, Fraction, false},
    {4, Minus, Fraction, Fraction, false},
    {5, Plus, Mixed, WholePart, true},
    {6, Minus, WholeNumber, Mixed, true},
    {7, Minus, WholeNumber, Mixed, true},
    {8, Minus, Mixed, Mixed, true},
    {9, Plus, Mixed, Mixed, true},
    {10, Minus, Mixed, Mixed, true},
}};

constexpr std::array kFractionBoxes = {TAnswerBox::Num, TAnswerBox::Den};
constexpr std::array kMixedBoxes = {TAnswerBox::Num, TAnswerBox::Den, TAnswerBox::Whole};

} // namespace

const std::array<TExercise, kProblemCount>& Exercises() {
    return kExercises;
}

const TExercise& ExerciseOf(int number) {
    if (number < 1 || number > kProblemCount) {
        throw std::out_of_range("no exercise with this number");
    }
    return kExercises[number - 1];
}

bool HasWholePart(int number) {
    return ExerciseOf(number).HasWholePart;
}

// The span points into a namespace-level array, so it stays valid after the call.
std::span<const TAnswerBox> AnswerBoxes(int number) {
    if (HasWholePart(number)) {
        return kMixedBoxes;
    }
    return kFractionBoxes;
}

std::string BoxSpokenName(TAnswerBox box) {
    switch (box) {
    case TAnswerBox::Num:
        return "числитель ответа";
    case TAnswerBox::Den:
        return "знаменатель ответа";
    case TAnswerBox::Whole:
        return "целая часть ответа";
    }
    // Reached only when a value outside the enumerators was cast to TAnswerBox.
    throw std::out_of_range("no such answer box");
}

std::string ExerciseTitle(int number) {
    return "Пример " + std::to_string(ExerciseOf(number).Number);
}

std::string BoxTitle(int number, TAnswerBox box) {
    return ExerciseTitle(number) + ", " + BoxSpokenName(box);
}
