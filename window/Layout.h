#pragma once

#include <array>
#include <string>
#include <vector>

// The window's layout as data: what stands where in the ten exercise rows.
// Positions are design-time pixels; a top is relative to the top of its row.

// A piece of an exercise row.
enum class TPiece {
    Bar,          // "___", the line of a fraction
    LongBar,      // "_____", the line of the answer
    Operator,     // "+" or "-", as the exercise's operation
    Equals,       // "="
    Operand,      // L: a numerator, a denominator or a bare whole number
    FirstWhole,   // H: the whole part of the first operand
    SecondWhole,  // H: the whole part of the second operand
    AnswerNum,    // V, digit 0
    AnswerDen,    // V, digit 1
    AnswerWhole,  // E
    Verdict,      // B
    KeyNum,       // O, digit 0
    KeyDen,       // O, digit 1
    KeyWhole,     // C
    HiddenOperand // L, never shown
};

struct TPlacement {
    TPiece Piece;
    int Digit; // the last digit of the control's name, where it has one
    int Left;
    int Top; // unused for an operator: a plus stands at +16, a minus at +8
};

using TRowShape = std::vector<TPlacement>;

struct TRowSpec {
    int Number;
    const TRowShape* Shape;
    bool Plus;
    int NumberLeft; // the "1)" label
    int NumberTop;
};

// The ten rows: two columns of five.
const std::array<TRowSpec, 10>& ExerciseRows();

// Top of the row of exercise `number`.
int RowTop(int number);

// The name of a control: role letter, exercise number, digit: "L12", "V101".
// The whole parts of exercise 10 are "H10" and "H11".
std::string ControlName(char role, int number, int digit = -1);

// The keyboard order of the 26 answer boxes.
const std::array<const char*, 26>& AnswerBoxOrder();
