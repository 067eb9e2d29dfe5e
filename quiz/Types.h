#pragma once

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
};

// One exercise. Its number is its position in the test, its operation is fixed
// by its template.
struct TProblem {
    TMixedNumber Left;
    TMixedNumber Right;
    TMixedNumber Entered;
    TMixedNumber Key;
};

constexpr int kProblemCount = 10;

// The test: ten exercises and the count of correct answers. Zeroed until the
// first generation.
struct TQuiz {
    std::array<TProblem, kProblemCount> Problems{};
    float CorrectCount = 0;
};

// Exercise `number` (1..10) of the test.
inline TProblem& ProblemOf(TQuiz& quiz, int number) {
    return quiz.Problems.at(number - 1);
}
inline const TProblem& ProblemOf(const TQuiz& quiz, int number) {
    return quiz.Problems.at(number - 1);
}

// Exercises 1 to 4 are sums and differences of plain fractions; from 5 on the
// answer has a whole part too.
inline bool HasWholePart(int number) {
    return number >= 5;
}

// The texts the pupil typed into the answer boxes of one exercise.
struct TAnswerTexts {
    std::string Num;
    std::string Den;
    std::string Whole; // unused for exercises 1 to 4
};

// The outcome of checking one exercise.
enum TVerdict {
    vdNotFilled, // "Не верно!": the answer is not filled in
    vdCorrect,   // "Верно!" in green
    vdUnmarked,  // filled in but wrong: no mark
};
