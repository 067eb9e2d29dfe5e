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
// A text that is not an integer raises EConvertError, a zero denominator the
// arithmetic error of its division; both name the exercise and the box.
TVerdict CheckAnswer(TQuiz& quiz, int number, const TAnswerTexts& texts);

// The grade message for the count of correct answers.
const std::string& GradeFor(float correctCount);
