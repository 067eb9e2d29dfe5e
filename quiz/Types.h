#pragma once

#include "Exercises.h"

#include <array>
#include <cstdint>
#include <string>

// One value of the test: a fraction, a whole number or a mixed number.
// Numerators and denominators hold whole numbers small enough to be exact in
// single precision; whole parts of mixed numbers are 32-bit integers.
struct TMixedNumber {
    int32_t Whole = 0;
    float Num = 0;
    float Den = 0;

    bool operator==(const TMixedNumber&) const = default;
};

// One exercise. Its number is its position in the test; its operation and the
// shapes of its operands are those of its TExercise.
struct TProblem {
    TMixedNumber Left;
    TMixedNumber Right;
    TMixedNumber Entered;
    TMixedNumber Key;

    bool operator==(const TProblem&) const = default;
};

// The test: ten exercises and the count of correct answers. Zeroed until the
// first generation.
struct TQuiz {
    std::array<TProblem, kProblemCount> Problems{};
    float CorrectCount = 0; // the answers judged vdCorrect by the last marking

    bool operator==(const TQuiz&) const = default;
};

// Exercise `number` (1..10) of the test.
inline TProblem& ProblemOf(TQuiz& quiz, int number) {
    return quiz.Problems.at(number - 1);
}
inline const TProblem& ProblemOf(const TQuiz& quiz, int number) {
    return quiz.Problems.at(number - 1);
}

// The texts the pupil typed into the answer boxes of one exercise.
struct TAnswerTexts {
    std::string Num;
    std::string Den;
    std::string Whole; // unused for exercises 1 to 4
};

inline const std::string& BoxText(const TAnswerTexts& texts, TAnswerBox box) {
    switch (box) {
    case TAnswerBox::Num:
        return texts.Num;
    case TAnswerBox::Den:
        return texts.Den;
    case TAnswerBox::Whole:
        break;
    }
    return texts.Whole;
}

// The outcome of checking one exercise.
enum TVerdict {
    vdNotFilled, // "Не верно!": the answer is not filled in
    vdCorrect,   // "Верно!" in green
    vdUnmarked,  // filled in but wrong: no mark, the verdict label stays as it was
};
