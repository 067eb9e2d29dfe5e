#pragma once

#include "Types.h"

#include <string>

// The answer of exercise `number` is filled in: compared exactly, character
// for character. A numerator "0" counts as filled; a denominator or whole
// part "0" does not, while "00" or " 0" do.
bool AnswerFilled(int number, const TAnswerTexts& texts);

// Marks exercise `number` (1..10) against its key from the texts of its boxes;
// stores the converted answer and counts it when correct. Any fraction equal
// in value to the key's is accepted; the whole part must match exactly.
// A text that is not a 32-bit integer raises EConvertError, a zero denominator
// the arithmetic error of its division; both name the exercise and the box.
// Values are taken as they come: beyond 2^24 single precision rounds them, so
// a whole test is marked with MarkTest, which refuses those first.
TVerdict CheckAnswer(TQuiz& quiz, int number, const TAnswerTexts& texts);

// "Пример 3, знаменатель ответа равен нулю": what the error of a division by
// an entered zero denominator is prefixed with.
std::string ZeroDenominatorTitle(int number);

// The grade message for the count of correct answers.
const std::string& GradeFor(float correctCount);
