/*
 * Words exercises, keys and marks as text for a screen reader, keeping nothing between calls.
 * ExerciseSpeech lets each operand's shape choose which fields are said. MarkedExerciseSpeech
 * joins that sentence, the verdict and KeySpeech.
 */
#include "Speech.h"

#include "Exercises.h"
#include "Fraction.h"
#include "Plural.h"

namespace {

// "1 целая", "2 целых", "21 целая", "11 целых".
std::string WholeSpeech(int32_t whole) {
    // Few and Many share an ending here, so 2 and 11 both take the second.
    return IntText(whole) + (PluralFormAfter(whole) == TPluralForm::One ? " целая" : " целых");
}

std::string FractionSpeech(const TMixedNumber& value) {
    return NumberText(value.Num) + "/" + NumberText(value.Den);
}

std::string MixedSpeech(const TMixedNumber& value) {
    // A zero whole part is left out: 0 and 5/6 is said as "5/6".
    return value.Whole == 0 ? FractionSpeech(value)
                            : WholeSpeech(value.Whole) + " " + FractionSpeech(value);
}

std::string OperandSpeech(TOperandShape shape, const TMixedNumber& value) {
    switch (shape) {
    case TOperandShape::Fraction:
        return FractionSpeech(value);
    case TOperandShape::Mixed:
        return MixedSpeech(value);
    case TOperandShape::WholeNumber:
        // A whole-number operand is read from Num, not from Whole.
        return NumberText(value.Num);
    case TOperandShape::WholePart:
        return IntText(value.Whole);
    }
    return {};
}

} // namespace

std::string ExerciseSpeech(int number, const TProblem& problem) {
    const TExercise& exercise = ExerciseOf(number);
    const char* operation = exercise.Operation == TOperation::Plus ? " плюс " : " минус ";
    return ExerciseTitle(number) + ": " + OperandSpeech(exercise.Left, problem.Left) + operation +
           OperandSpeech(exercise.Right, problem.Right);
}

std::string KeySpeech(int number, const TMixedNumber& key) {
    // The exercise decides whether a whole part may be said; MixedSpeech still drops a zero one.
    return HasWholePart(number) ? MixedSpeech(key) : FractionSpeech(key);
}

std::string MarkedExerciseSpeech(int number, const TProblem& problem, const std::string& verdict) {
    // The verdict brings its own space, so an empty one leaves no double space.
    return ExerciseSpeech(number, problem) + ". " + (verdict.empty() ? "" : verdict + " ") +
           "Правильный ответ: " + KeySpeech(number, problem.Key);
}

std::string MarkingSpeech(float correctCount, const std::string& grade) {
    return "Тест проверен. Верных ответов: " + NumberText(correctCount) + " из " +
           IntText(kProblemCount) + ". " + grade;
}
