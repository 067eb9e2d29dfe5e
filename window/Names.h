#pragma once

// The names of the window's controls, by which the tests find them; the
// window keeps its controls themselves. A control of an exercise row is
// named by its role letter, the exercise's number and, where the row has
// several of the role, one more digit: "L12" is the second numerator of
// exercise 1, "V101" the answer's denominator of exercise 10. The controls
// that are not in a row have the names of the layout ("Button1", "C").

#include "Exercises.h"

#include <string>

enum class TRole : char {
    Operand = 'L',      // a numerator or denominator of an operand, or a bare whole number
    OperandWhole = 'H', // the whole part of an operand
    Answer = 'V',       // the answer's numerator (digit 0) and denominator (digit 1)
    AnswerWhole = 'E',  // the answer's whole part
    Verdict = 'B',
    Key = 'O',      // the key's numerator (digit 0) and denominator (digit 1)
    KeyWhole = 'C', // the key's whole part
};

// "L12", "B7", "O101"; the whole parts of exercise 10 are "H10" and "H11".
std::string ControlName(TRole role, int number, int digit = -1);

// The name of an answer box: "V10", "V11", "E5", "V101". Raises
// std::out_of_range for a whole-part box of exercises 1 to 4.
std::string BoxName(int number, TAnswerBox box);
