#pragma once

#include "Types.h"

#include <cstdint>
#include <optional>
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

// The text of one box of exercise `number`, the blanks around its digits
// ignored, as a 32-bit integer, and one within -bound..bound when a bound is
// given. A text that is not such a number raises EConvertError, quoting it as
// typed and naming the exercise and the box.
int32_t ConvertBox(int number, TAnswerBox box, const std::string& text,
                   std::optional<int32_t> bound = std::nullopt);

// Puts the converted value of a box into its place in an answer; numerators
// and denominators are held in single precision.
void StoreBox(TMixedNumber& answer, TAnswerBox box, int32_t value);

// Raises the arithmetic error of the division by the zero denominator of
// exercise `number`'s answer, whose numerator is `num`: "Пример 3,
// знаменатель ответа равен нулю: деление на ноль".
[[noreturn]] void RaiseZeroDenominator(int number, float num);

// Judges the converted answer of exercise `number` against its key, after
// storing it as the exercise's entered answer. Any fraction equal in value to
// the key's is accepted; the whole part must match exactly. A correct answer
// is vdCorrect and adds 1 to CorrectCount, the count of correct answers of
// the marking; a wrong one is vdUnmarked, which leaves its verdict label as it
// was. A zero denominator raises RaiseZeroDenominator's error.
TVerdict JudgeAnswer(TQuiz& quiz, int number, const TMixedNumber& entered);

// Marks exercise `number` (1..10) from the texts of its boxes: vdNotFilled
// when the answer is not filled in, otherwise every box converted as a 32-bit
// integer, numerator, denominator, whole part, and the answer judged. A box
// that does not convert raises its EConvertError before anything is stored.
// Values are taken as they come: beyond 2^24 single precision rounds them, so
// a whole test is marked with MarkTest, which refuses those first.
TVerdict CheckAnswer(TQuiz& quiz, int number, const TAnswerTexts& texts);

// The grade message for the count of correct answers.
const std::string& GradeFor(float correctCount);

// The count of correct answers passes the test: grade 3 or better.
bool Passes(float correctCount);
