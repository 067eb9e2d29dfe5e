/*
 * Tests the way from typed texts to a grade. AnswerFilled decides whether the boxes count as
 * filled, CheckAnswer converts them, stores the numbers, compares them with the key and counts a
 * correct answer, and GradeFor turns the count into the message. CheckAnswer changes the quiz it
 * is given, so the table tests make a new quiz for each case and the random test copies one. The
 * keys have to be in the quiz before an answer is checked, which GeneratedWithKeys sees to.
 */
#include "Checking.h"
#include "AnswerKey.h"
#include "Errors.h"
#include "Generator.h"
#include "Marking.h"
#include "Support.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <utility>

namespace {

const std::string kGrade5 = "Отлично! Твоя оценка - 5";
const std::string kGrade4 = "Хорошо. Твоя оценка - 4";
const std::string kGrade3 = "Удовлетворительно. Твоя оценка - 3";
const std::string kGrade2 = "Неудовлетворительно. Твоя оценка - 2";

// GeneratedWithKeys({}) is the test of all-zero draws, with its keys: 5/6;
// 3/4; 1/6; 1/3; 3 1/2; 1 1/3; 1 2/3; 1 1/6; 1 1/5; 1 10/21.

// A box of blanks is empty; any other text is compared exactly.
TEST(AnswerFilled, ComparesTextsExactlyAndABoxOfBlanksIsEmpty) {
    // The texts come in the order numerator, denominator, whole part: {"1", "3", "1"} is 1 1/3.
    struct Case {
        int Number;
        TAnswerTexts Texts;
        bool Filled;
    };
    // An empty numerator makes an answer unfilled, and so does a denominator that is empty or
    // exactly "0"; in exercises with a whole part that box follows the same rule. "00", " 0" and
    // "-0" count as filled although they convert to zero. Spaces, tabs and no-break spaces are
    // blanks, an en space is not.
    const std::vector<Case> cases = {
        {1, {"1", "2", ""}, true},
        {1, {"0", "5", ""}, true},
        {1, {"", "2", ""}, false},
        {1, {"1", "", ""}, false},
        {1, {"1", "0", ""}, false},
        {1, {"1", "00", ""}, true},
        {1, {"1", " 0", ""}, true},
        {1, {"1", "-0", ""}, true},
        {1, {" ", " ", ""}, false},
        {6, {"1", "3", "1"}, true},
        {6, {"1", "3", ""}, false},
        {6, {"1", "3", "0"}, false},
        {6, {"1", "3", "00"}, true},
        {6, {"", "3", "1"}, false},
        {6, {"1", "0", "1"}, false},
        {6, {"0", "3", "1"}, true},
        {10, {"1", "", "1"}, false},
        {5, {"1", "2", "-0"}, true},
        {1, {" ", "2", ""}, false},
        {1, {"1", "\t", ""}, false},
        {1, {"\u00A0", "2", ""}, false},
        {6, {"1", "3", " "}, false},
        {6, {"1", "3", " \t\u00A0 "}, false},
        {6, {"1", "3", " 0"}, true},
        {6, {"1", "3", "0 "}, true},
        {1, {" 1", "2 ", ""}, true},
        {1, {"\u00A01", "2", ""}, true},
        {6, {"1", "3", "\u00A0"}, false},
        {1, {"1", "\u2002", ""}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnswerFilled(c.Number, c.Texts), c.Filled)
            << c.Number << ": «" << c.Texts.Whole << "» «" << c.Texts.Num << "»/«" << c.Texts.Den
            << "»";
    }
}

TEST(CheckAnswer, Examples) {
    struct Case {
        int Number;
        TAnswerTexts Texts;
        TVerdict Verdict;
    };
    // The fraction is compared by value and the whole part on its own: 6/8 matches 3/4 and -1/-6
    // matches 1/6, but 4/3 with a whole part of zero does not match 1 1/3. An answer that is wrong
    // gives vdUnmarked, one with an unfilled box vdNotFilled.
    const std::vector<Case> cases = {
        {2, {"6", "8", ""}, vdCorrect},   // key 3/4
        {2, {"3", "4", "99"}, vdCorrect}, // no whole part to read in exercise 2
        {3, {"-1", "-6", ""}, vdCorrect}, // key 1/6
        {3, {"1", "-6", ""}, vdUnmarked},
        {6, {"2", "6", "1"}, vdCorrect},   // key 1 1/3
        {6, {"4", "3", "0"}, vdNotFilled}, // equal in value, but the whole part reads "0"
        {6, {"4", "3", "00"}, vdUnmarked}, // the whole part must match
        {1, {"0", "5", ""}, vdUnmarked},
        {1, {"5", "7", ""}, vdUnmarked}, // key 5/6: the denominator counts too
        {1, {"5", "0", ""}, vdNotFilled},
        {9, {"1", "5", "1"}, vdCorrect},    // key 1 1/5
        {10, {"20", "42", "1"}, vdCorrect}, // key 1 10/21, unreduced answer
        {10, {"10", "21", "2"}, vdUnmarked},
        // Blanks around the digits are ignored: spaces, tabs, no-break spaces.
        {3, {" 11", "66", ""}, vdCorrect},              // key 1/6
        {2, {"\t3\t", "\u00A04", ""}, vdCorrect},       // key 3/4
        {6, {"  1 ", " 3\u00A0 \t", " 1 "}, vdCorrect}, // key 1 1/3
        {6, {"1", "3", " "}, vdNotFilled},              // a whole part of blanks is empty
        {6, {"4", "3", " 0"}, vdUnmarked},              // " 0" is not "0", and converts to 0
        {1, {"\u00A0", "6", ""}, vdNotFilled},
    };
    for (const Case& c : cases) {
        // A new quiz for each case, because CheckAnswer adds to CorrectCount; the count can then
        // only be 0 or 1.
        TQuiz quiz = GeneratedWithKeys({});
        EXPECT_EQ(CheckAnswer(quiz, c.Number, c.Texts), c.Verdict)
            << "exercise " << c.Number << ": «" << c.Texts.Whole << "» «" << c.Texts.Num << "»/«"
            << c.Texts.Den << "»";
        EXPECT_EQ(quiz.CorrectCount, c.Verdict == vdCorrect ? 1 : 0);
    }
}

TEST(CheckAnswer, StoresTheConvertedAnswerOnlyWhenFilled) {
    TQuiz quiz = GeneratedWithKeys({});
    // Signs are kept as typed and nothing is reduced: -4/24 stays -4 and 24, and "+1" is read as
    // 1.
    CheckAnswer(quiz, 8, {"-4", "24", "+1"});
    EXPECT_EQ(ProblemOf(quiz, 8).Entered.Whole, 1);
    EXPECT_EQ(ProblemOf(quiz, 8).Entered.Num, -4);
    EXPECT_EQ(ProblemOf(quiz, 8).Entered.Den, 24);

    // With nothing filled in, the numbers of the check before must stay, so -4 is still there.
    CheckAnswer(quiz, 8, {"", "", ""});
    EXPECT_EQ(ProblemOf(quiz, 8).Entered.Num, -4);
}

// Compares CheckAnswer with exact rational equality on answers made up from the key. The expected
// verdict is worked out for each answer and not taken from its kind, since a random change can
// leave the answer correct.
TEST(CheckAnswer, AgreesWithExactEqualityOnManyAnswers) {
    // Answers within what single precision holds exactly.
    std::mt19937 random(12345);
    // Both ends are included, which is why the draws below go up to bound - 1.
    auto between = [&random](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(random);
    };
    int answers = 0;
    for (int run = 0; run < 200; ++run) {
        std::vector<int32_t> script;
        for (const int32_t bound : kDrawBounds) {
            script.push_back(between(0, bound - 1));
        }
        const TQuiz generated = GeneratedWithKeys(script);
        for (int number = 1; number <= kProblemCount; ++number) {
            const TMixedNumber& key = ProblemOf(generated, number).Key;
            const Rational keyFraction(Exact(key.Num), Exact(key.Den));
            for (int i = 0; i < 100; ++i) {
                // Exercises without a whole part get 0 here; the text is still passed on, but
                // CheckAnswer does not read it for them.
                int64_t num = 0, den = 1, whole = HasWholePart(number) ? key.Whole : 0;
                // Each kind comes 20 times in the 100 answers to an exercise.
                switch (i % 5) {
                case 0: { // equivalent, scaled, any sign
                    // The upper limit keeps the scaled denominator within kLargestAnswerTerm: the
                    // integer division rounds down, so factor * Den cannot pass it.
                    const int32_t factor =
                        between(1, kLargestAnswerTerm / static_cast<int32_t>(key.Den));
                    const int sign = between(0, 1) ? 1 : -1;
                    num = sign * factor * Exact(key.Num);
                    den = sign * factor * Exact(key.Den);
                    break;
                }
                // Both changes are 0 in one of nine combinations, and then the answer is the key
                // itself.
                case 1: // one off
                    num = Exact(key.Num) + between(-1, 1);
                    den = Exact(key.Den) + between(-1, 1);
                    break;
                case 2: // zero numerator
                    num = 0;
                    den = between(1, kLargestAnswerTerm);
                    break;
                // 3 1/2 becomes 2 3/2: equal as a number, yet wrong, because the whole part has to
                // match by itself. A key with whole part 1 ends at 0 and is skipped below.
                case 3: // the whole part moved into an improper fraction
                    num = Exact(key.Num) + Exact(key.Den);
                    den = Exact(key.Den);
                    whole -= 1;
                    break;
                default: // anything
                    num = between(-kLargestAnswerTerm, kLargestAnswerTerm);
                    den = between(-kLargestAnswerTerm, kLargestAnswerTerm);
                    whole = between(-3, 12);
                }
                if (den == 0 || (HasWholePart(number) && whole == 0)) {
                    continue; // not filled in, or a division by zero: other tests
                }
                // Copied from the untouched quiz, so that no stored answer or count is carried
                // over from the answer before.
                TQuiz quiz = generated;
                const TAnswerTexts texts{std::to_string(num), std::to_string(den),
                                         std::to_string(whole)};
                // States the rule again in exact terms: equal fractions, and an equal whole part
                // where there is one.
                const bool exactlyEqual = Rational(num, den) == keyFraction &&
                                          (!HasWholePart(number) || whole == key.Whole);
                ASSERT_EQ(CheckAnswer(quiz, number, texts), exactlyEqual ? vdCorrect : vdUnmarked)
                    << "exercise " << number << ", key " << KeyText(number, key) << ", answer "
                    << whole << " " << num << "/" << den;
                ++answers;
            }
        }
    }
    // 200 runs of 10 exercises with 100 answers make 200,000 tries. This makes sure that the
    // skipping above has not quietly emptied the test.
    EXPECT_GT(answers, 150000);
}

TEST(CheckAnswer, TextsAtTheEdgesOf32BitsConvert) {
    TQuiz quiz = GeneratedWithKeys({});
    // 2147483647 and -2147483648 are the ends of the 32-bit range: both convert without an error
    // and the answer is merely wrong. One step further is an error, as the table of messages below
    // shows.
    EXPECT_EQ(CheckAnswer(quiz, 4, {"2147483647", "-2147483648", ""}), vdUnmarked);
    EXPECT_EQ(CheckAnswer(quiz, 4, {"+1", "+3", ""}), vdCorrect);
}

// Names the exception type as a value, so that a table of cases can hold it.
enum class Raised { Conversion, DivisionByZero, InvalidOperation };

// The error CheckAnswer raised and its message; none when it returned.
std::optional<std::pair<Raised, std::string>> ErrorOf(TQuiz& quiz, int number,
                                                      const TAnswerTexts& texts) {
    // An exception of any other type is not caught here and fails the test that called.
    try {
        CheckAnswer(quiz, number, texts);
        return std::nullopt;
    } catch (const EConvertError& error) {
        return std::pair{Raised::Conversion, std::string(error.what())};
    } catch (const EZeroDivide& error) {
        return std::pair{Raised::DivisionByZero, std::string(error.what())};
    } catch (const EInvalidOp& error) {
        return std::pair{Raised::InvalidOperation, std::string(error.what())};
    }
}

TEST(CheckAnswer, ErrorsNameTheExerciseAndTheBox) {
    struct Case {
        int Number;
        TAnswerTexts Texts;
        Raised Error;
        std::string Message;
    };
    using enum Raised;
    // The cases also fix an order. Boxes convert as numerator, denominator, whole part, and the
    // first bad one is named: "a", "b", "c" reports "a". All convert before the division, so "00"
    // with a whole part "x" reports the "x". Form is judged before size: "99999999999x" is no
    // integer rather than too large. The message quotes the text with its blanks.
    const std::vector<Case> cases = {
        {4, {"abc", "3", ""}, Conversion, "Пример 4, числитель ответа: «abc» — не целое число"},
        {4, {"12а", "3", ""}, Conversion, "Пример 4, числитель ответа: «12а» — не целое число"},
        {4, {"1 1", "3", ""}, Conversion, "Пример 4, числитель ответа: «1 1» — не целое число"},
        {4, {" 1 x ", "3", ""}, Conversion, "Пример 4, числитель ответа: « 1 x » — не целое число"},
        {4, {"- 5", "3", ""}, Conversion, "Пример 4, числитель ответа: «- 5» — не целое число"},
        {4, // an en space is no blank
         {"1", "3\u2002", ""},
         Conversion,
         "Пример 4, знаменатель ответа: «3\u2002» — не целое число"},
        {4,
         {"\t99999999999 ", "3", ""},
         Conversion,
         "Пример 4, числитель ответа: «\t99999999999 » — слишком большое число"},
        {4, {"0x10", "3", ""}, Conversion, "Пример 4, числитель ответа: «0x10» — не целое число"},
        {4,
         {"2147483648", "3", ""},
         Conversion,
         "Пример 4, числитель ответа: «2147483648» — слишком большое число"},
        {4,
         {"-2147483649", "3", ""},
         Conversion,
         "Пример 4, числитель ответа: «-2147483649» — слишком большое число"},
        {4,
         {"99999999999x", "3", ""},
         Conversion,
         "Пример 4, числитель ответа: «99999999999x» — не целое число"},
        {3, {"1", "x", ""}, Conversion, "Пример 3, знаменатель ответа: «x» — не целое число"},
        {7,
         {"2", "3", "один"},
         Conversion,
         "Пример 7, целая часть ответа: «один» — не целое число"},
        {10, {"a", "b", "c"}, Conversion, "Пример 10, числитель ответа: «a» — не целое число"},
        {10, {"1", "b", "c"}, Conversion, "Пример 10, знаменатель ответа: «b» — не целое число"},
        {1,
         {"5", "00", ""},
         DivisionByZero,
         "Пример 1, знаменатель ответа равен нулю: деление на ноль"},
        {1,
         {"5", "-0", ""},
         DivisionByZero,
         "Пример 1, знаменатель ответа равен нулю: деление на ноль"},
        {1,
         {"5", " 0 ", ""},
         DivisionByZero,
         "Пример 1, знаменатель ответа равен нулю: деление на ноль"},
        {1,
         {"0", "00", ""},
         InvalidOperation,
         "Пример 1, знаменатель ответа равен нулю: деление нуля на ноль"},
        {9,
         {"1", "00", "x"},
         Conversion,
         "Пример 9, целая часть ответа: «x» — не целое число"}, // all three convert before dividing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("exercise " + std::to_string(c.Number) + ": «" + c.Texts.Whole + "» «" +
                     c.Texts.Num + "»/«" + c.Texts.Den + "»");
        TQuiz quiz = GeneratedWithKeys({});
        // 7 is in none of the failing texts, so any write to the stored answer can be told from
        // it.
        ProblemOf(quiz, c.Number).Entered = {7, 7, 7}; // the answer of an earlier check
        const TQuiz before = quiz;
        const auto error = ErrorOf(quiz, c.Number, c.Texts);
        // Stops this test when nothing was raised, as the lines below read the error.
        ASSERT_TRUE(error.has_value()) << "the answer was accepted";
        EXPECT_EQ(error->first, c.Error);
        EXPECT_EQ(error->second, c.Message);
        if (c.Error == Conversion) {
            // A box that fails leaves the entered answer as it was, even when
            // earlier boxes of the exercise converted.
            EXPECT_TRUE(quiz == before);
        } else {
            // The answer was converted and stored before its division failed.
            EXPECT_EQ(ProblemOf(quiz, c.Number).Entered.Den, 0);
        }
    }
}

// Checks a whole test exercise by exercise, as MarkTest does once no box fails.
std::vector<TVerdict> MarkAll(TQuiz& quiz, const std::vector<TAnswerTexts>& answers) {
    // CheckAnswer only adds to the count, so a marking has to begin from zero. The list needs one
    // entry for each exercise, in order.
    quiz.CorrectCount = 0;
    std::vector<TVerdict> verdicts;
    for (int number = 1; number <= kProblemCount; ++number) {
        verdicts.push_back(CheckAnswer(quiz, number, answers[number - 1]));
    }
    return verdicts;
}

TEST(CheckAnswer, AnErrorLeavesEarlierVerdictsAndThePartialCount) {
    TQuiz quiz = GeneratedWithKeys({});
    std::vector<TAnswerTexts> answers;
    for (int number = 1; number <= kProblemCount; ++number) {
        answers.push_back(KeyAnswer(quiz, number));
    }
    // Index 4 is exercise 5. "00" counts as filled, converts to zero and raises the error; a plain
    // "0" would give vdNotFilled and no exception.
    answers[4].Den = "00";
    quiz.CorrectCount = 0;
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(CheckAnswer(quiz, number, answers[number - 1]), vdCorrect);
    }
    EXPECT_THROW(CheckAnswer(quiz, 5, answers[4]), EZeroDivide);
    // The four correct answers before the error stay counted, and the failed exercise adds
    // nothing.
    EXPECT_EQ(quiz.CorrectCount, 4);
}

TEST(GradeFor, FromCountOfCorrectAnswers) {
    // Each count from 10 down to 7 has its own case, as the grade changes at every step there; 0
    // shows that the lowest grade goes on to the end.
    const std::vector<std::pair<int, std::string>> cases = {
        {10, kGrade5}, {9, kGrade4}, {8, kGrade3}, {7, kGrade2}, {0, kGrade2}};
    for (const auto& [correct, grade] : cases) {
        TQuiz quiz = GeneratedWithKeys({});
        std::vector<TAnswerTexts> answers;
        for (int number = 1; number <= kProblemCount; ++number) {
            // The first exercises get their key as the answer. The others get 1/1000 with a whole
            // part of 5, which is filled in but equals no key of this quiz.
            answers.push_back(number <= correct ? KeyAnswer(quiz, number)
                                                : TAnswerTexts{"1", "1000", "5"});
        }
        const std::vector<TVerdict> verdicts = MarkAll(quiz, answers);
        EXPECT_EQ(quiz.CorrectCount, correct);
        EXPECT_EQ(GradeFor(quiz.CorrectCount), grade);
        // Counts the verdicts separately, so the count in the quiz cannot drift from what was
        // returned.
        EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), vdCorrect), correct);
    }
}

TEST(GradeFor, AllEmptyIsNotFilledEverywhere) {
    TQuiz quiz = GeneratedWithKeys({});
    // Default-made texts are three empty strings, so every exercise is unfilled: no conversion
    // error comes up and the count stays 0.
    const std::vector<TVerdict> verdicts = MarkAll(quiz, std::vector<TAnswerTexts>(kProblemCount));
    EXPECT_EQ(verdicts, std::vector<TVerdict>(kProblemCount, vdNotFilled));
    EXPECT_EQ(quiz.CorrectCount, 0);
    EXPECT_EQ(GradeFor(quiz.CorrectCount), kGrade2);
}

} // namespace
