#pragma once

#include <array>
#include <span>
#include <string>

// The ten exercises of a test, described once: the logic, the window, the
// screen reader's texts and the tests all read this table.

constexpr int kProblemCount = 10;

enum class TOperation { Plus, Minus };

// How an operand is shown.
enum class TOperandShape {
    Fraction,    // a plain fraction n/d
    Mixed,       // a mixed number w n/d whose whole part is shown only when not 0
    WholeNumber, // a bare whole number, held in the numerator
    WholePart,   // a whole number shown only by its whole part (its fraction stays hidden)
};

// The boxes the pupil types an answer into.
enum class TAnswerBox { Num, Den, Whole };

struct TExercise {
    int Number; // 1..10, its position in the test
    TOperation Operation;
    TOperandShape Left;
    TOperandShape Right;
    bool HasWholePart; // the answer has a whole-part box
};

const std::array<TExercise, kProblemCount>& Exercises();

// Exercise `number` (1..10); any other number raises std::out_of_range.
const TExercise& ExerciseOf(int number);

// Exercises 1 to 4 are sums and differences of plain fractions; from 5 on the
// answer has a whole part too.
bool HasWholePart(int number);

// The answer boxes of exercise `number` in the order they are converted:
// numerator, denominator and, from exercise 5 on, whole part.
std::span<const TAnswerBox> AnswerBoxes(int number);

// "числитель ответа", "знаменатель ответа", "целая часть ответа".
std::string BoxSpokenName(TAnswerBox box);

// The exercise as messages and the screen reader name it: "Пример 3".
std::string ExerciseTitle(int number);

// The box as messages and the screen reader name it: "Пример 3, знаменатель ответа".
std::string BoxTitle(int number, TAnswerBox box);
