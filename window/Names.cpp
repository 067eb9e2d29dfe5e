/*
 * Composes control names from a role letter, an exercise number and an optional digit; answer
 * boxes get theirs through the same function.
 */
#include "Names.h"

#include <stdexcept>

std::string ControlName(TRole role, int number, int digit) {
    // The whole-part labels of exercise 10 are "H10" and "H11".
    const int exercise = (role == TRole::OperandWhole && number == 10) ? 1 : number;
    // The role's value is itself the letter. A negative digit adds nothing: Verdict with 7 gives
    // "B7".
    return static_cast<char>(role) + std::to_string(exercise) +
           (digit >= 0 ? std::to_string(digit) : "");
}

std::string BoxName(int number, TAnswerBox box) {
    const TExercise& exercise = ExerciseOf(number);
    switch (box) {
    case TAnswerBox::Num:
        return ControlName(TRole::Answer, exercise.Number, 0);
    case TAnswerBox::Den:
        return ControlName(TRole::Answer, exercise.Number, 1);
    case TAnswerBox::Whole:
        if (!exercise.HasWholePart) {
            throw std::out_of_range("exercises 1 to 4 have no whole-part box");
        }
        return ControlName(TRole::AnswerWhole, exercise.Number);
    }
    // Reached only by a value outside the enumeration.
    throw std::out_of_range("no such answer box");
}
