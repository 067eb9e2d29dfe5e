#pragma once

#include "Types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The largest magnitude a number in any answer box may have: single
// precision holds every whole number up to 2^24 exactly, and rounds beyond
// it, where wrong answers would compare equal to the key. Whole parts are
// 32-bit, but one bound for every box is a rule a teacher can say in a breath.
constexpr int32_t kLargestAnswerTerm = 16777216;

enum class TMarkMode {
    Checked, // "Готово!": a box that fails stops the marking before anything changes
    TimeOut, // the ten minutes are over: a box that fails is a wrong answer
};

// The first box that fails, in marking order.
struct TBoxError {
    int Exercise; // 1..10
    TAnswerBox Box;
    std::string Message; // the whole plain Russian message, as the error box shows it
};

struct TMarking {
    std::optional<TBoxError> Failure; // only in Checked mode; then the quiz was not changed at all
    std::array<TVerdict, kProblemCount> Verdicts{};
    const std::string* Grade = nullptr; // GradeFor(quiz.CorrectCount) when marked
};

// The texts of the answer boxes of exercises 1 to 10.
using TAnswerSheet = std::array<TAnswerTexts, kProblemCount>;

// Marks a whole test. First every filled-in answer is converted once,
// exercise by exercise, numerator, denominator, whole part, the blanks around
// the digits ignored: a box fails on a text that is not an integer, a number
// beyond ±kLargestAnswerTerm, or a denominator that converts to 0. In Checked
// mode the first failure is returned and nothing else happens. Otherwise the
// keys of all ten exercises are computed, each converted answer is judged (one
// that failed is a wrong answer, vdUnmarked) and the test is graded; this part
// cannot fail on the pupil's texts. A quiz that was never generated raises the
// arithmetic error of its first key.
TMarking MarkTest(TQuiz& quiz, const TAnswerSheet& answers, TMarkMode mode);
