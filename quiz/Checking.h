#pragma once

#include "Types.h"

#include <string>
#include <string_view>

// A box's text without the blanks before and after its digits: spaces, tabs
// and no-break spaces, which the pupil cannot tell from nothing. Blanks
// between digits stay, and "1 1" is no number.
std::string_view WithoutBlanks(std::string_view text);

// The answer of exercise `number` is filled in: a box that holds nothing but
// blanks is empty, and otherwise the texts are compared exactly, character
// for character. A numerator "0" counts as filled; a denominator or whole
// part "0" does not, while "00" or " 0" do.
bool AnswerFilled(int number, const TAnswerTexts& texts);

// Marks exercise `number` (1..10) against its key from the texts of its boxes;
// stores the converted answer and counts it when correct. Any fraction equal
// in value to the key's is accepted; the whole part must match exactly.
// Blanks around the digits are ignored. A text that is not a 32-bit integer
// raises EConvertError, quoting it as typed, and a zero denominator the
// arithmetic error of its division; both name the exercise and the box.
// Values are taken as they come: beyond 2^24 single precision rounds them, so
// a whole test is marked with MarkTest, which refuses those first.
TVerdict CheckAnswer(TQuiz& quiz, int number, const TAnswerTexts& texts);

// "Пример 3, знаменатель ответа равен нулю": what the error of a division by
// an entered zero denominator is prefixed with.
std::string ZeroDenominatorTitle(int number);

// The grade message for the count of correct answers.
const std::string& GradeFor(float correctCount);
