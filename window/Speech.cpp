#include "Speech.h"

#include "Fraction.h"

namespace {

// "1 целая", "2 целых", "21 целая", "11 целых".
std::string WholeSpeech(int32_t whole) {
    const int32_t magnitude = whole < 0 ? -(whole % 100) : whole % 100;
    const bool singular = magnitude % 10 == 1 && magnitude != 11;
    return IntText(whole) + (singular ? " целая" : " целых");
}

std::string FractionSpeech(const TMixedNumber& value) {
    return NumberText(value.Num) + "/" + NumberText(value.Den);
}

std::string MixedSpeech(const TMixedNumber& value) {
    return value.Whole == 0 ? FractionSpeech(value)
                            : WholeSpeech(value.Whole) + " " + FractionSpeech(value);
}

} // namespace

std::string ExerciseSpeech(int number, const TProblem& problem) {
    const bool plus = number == 1 || number == 2 || number == 5 || number == 9;
    std::string left, right;
    if (number <= 4) {
        left = FractionSpeech(problem.Left);
        right = FractionSpeech(problem.Right);
    } else if (number == 5) { // the second operand is a whole number
        left = MixedSpeech(problem.Left);
        right = IntText(problem.Right.Whole);
    } else if (number <= 7) { // the first operand is a whole number
        left = NumberText(problem.Left.Num);
        right = MixedSpeech(problem.Right);
    } else {
        left = MixedSpeech(problem.Left);
        right = MixedSpeech(problem.Right);
    }
    return "Пример " + IntText(number) + ": " + left + (plus ? " плюс " : " минус ") + right;
}

std::string KeySpeech(int number, const TMixedNumber& key) {
    return HasWholePart(number) ? MixedSpeech(key) : FractionSpeech(key);
}
