/*
 * Checks MarkTest, which works out the keys, converts the typed texts, compares them and grades
 * the test, in both of its modes. Checked stops at the first text that cannot be converted and
 * leaves the quiz as it was; TimeOut counts such an answer as wrong and still grades. One table of
 * bad sheets drives both modes, starting from a quiz that still holds the results of an earlier
 * test, so stale keys or answers would show up.
 */
#include "Marking.h"
#include "Checking.h"
#include "Errors.h"
#include "Generator.h"
#include "Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A quiz that has marked one test and then started the next: the keys,
// entered answers and count are those of the test of the largest draws, all
// answered correctly; the operands are those of the test of all-zero draws,
// whose keys are 5/6; 3/4; 1/6; 1/3; 3 1/2; 1 1/3; 1 2/3; 1 1/6; 1 1/5; 1 10/21.
TQuiz SecondTest() {
    // The order matters: CheckAnswer needs the first test's keys and leaves its entered answers
    // and count behind, and the second GenerateProblems then replaces the operands alone. Marking
    // that trusted the keys already present would compare against the wrong test.
    TQuiz quiz = GeneratedWithKeys(LargestDraws());
    for (int number = 1; number <= kProblemCount; ++number) {
        CheckAnswer(quiz, number, KeyAnswer(quiz, number));
    }
    ScriptedDraws zeros;
    GenerateProblems(quiz, std::ref(zeros));
    return quiz;
}

// `keys` must already have its keys worked out, because the texts are made from them. Sheets are
// indexed from 0, exercises from 1.
TAnswerSheet CorrectSheet(const TQuiz& keys) {
    TAnswerSheet sheet;
    for (int number = 1; number <= kProblemCount; ++number) {
        sheet[number - 1] = KeyAnswer(keys, number);
    }
    return sheet;
}

// The verdicts, exercise 1 first: '+' correct, 'u' unmarked, '-' not filled.
std::string VerdictText(const std::array<TVerdict, kProblemCount>& verdicts) {
    std::string text;
    for (const TVerdict verdict : verdicts) {
        // An answer that is wrong and one that could not be converted both show as 'u'; they
        // differ only in whether a failure is reported in Checked mode.
        text += verdict == vdCorrect ? '+' : verdict == vdUnmarked ? 'u' : '-';
    }
    return text;
}

struct TypedBox {
    int Exercise;
    TAnswerBox Box;
    std::string Text;
};

// A correct sheet for the test of all-zero draws with some boxes typed over;
// what "Готово!" names, and the verdicts at the time-out.
struct SheetCase {
    std::string Name;
    std::vector<TypedBox> Typed;
    // The first failure in marking order, whatever the order of the entries in `Typed`.
    int Exercise;
    TAnswerBox Box;
    std::string Message;
    // One character for each exercise; here, unlike in the message, later failures show as well.
    std::string TimeOutVerdicts;
};

using B = TAnswerBox;

// Three rules shape the rows. An answer with an empty required box, or a whole part of 0, counts
// as not filled in, so its other texts are not converted: "abc" over an empty denominator gives
// '-', and the failure named is the one in exercise 10. A text that is no number is refused before
// its size matters, so "99999999999x" is not called too large. A zero denominator fails in its
// box's turn, before the whole part, and the message differs when the numerator is zero too.
const std::vector<SheetCase> kBadSheets = {
    {"a letter",
     {{3, B::Num, "12а"}},
     3,
     B::Num,
     "Пример 3, числитель ответа: «12а» — не целое число",
     "++u+++++++"},
    {"00 as denominator",
     {{3, B::Den, "00"}},
     3,
     B::Den,
     "Пример 3, знаменатель ответа равен нулю: деление на ноль",
     "++u+++++++"},
    {"0 over -0",
     {{4, B::Num, "0"}, {4, B::Den, "-0"}},
     4,
     B::Den,
     "Пример 4, знаменатель ответа равен нулю: деление нуля на ноль",
     "+++u++++++"},
    {"a blank before 0 is ignored, and the 0 is a zero denominator",
     {{4, B::Den, " 0"}},
     4,
     B::Den,
     "Пример 4, знаменатель ответа равен нулю: деление на ноль",
     "+++u++++++"},
    {"a blank between digits is no number",
     {{3, B::Num, "1 1"}},
     3,
     B::Num,
     "Пример 3, числитель ответа: «1 1» — не целое число",
     "++u+++++++"},
    {"a refused text is quoted as typed, blanks and all",
     {{7, B::Whole, " 1x\t"}},
     7,
     B::Whole,
     "Пример 7, целая часть ответа: « 1x\t» — не целое число",
     "++++++u+++"},
    {"a whole part beyond 2^24",
     {{5, B::Whole, "16777217"}},
     5,
     B::Whole,
     "Пример 5, целая часть ответа: «16777217» — слишком большое число",
     "++++u+++++"},
    {"a whole part below -2^24, between blanks",
     {{10, B::Whole, " -16777217 "}},
     10,
     B::Whole,
     "Пример 10, целая часть ответа: « -16777217 » — слишком большое число",
     "+++++++++u"},
    {"a denominator beyond 2^24",
     {{3, B::Den, "33554432"}},
     3,
     B::Den,
     "Пример 3, знаменатель ответа: «33554432» — слишком большое число",
     "++u+++++++"},
    {"a numerator below -2^24",
     {{6, B::Num, "-16777217"}},
     6,
     B::Num,
     "Пример 6, числитель ответа: «-16777217» — слишком большое число",
     "+++++u++++"},
    {"a whole part beyond 32 bits",
     {{7, B::Whole, "99999999999"}},
     7,
     B::Whole,
     "Пример 7, целая часть ответа: «99999999999» — слишком большое число",
     "++++++u+++"},
    {"digits and then a letter",
     {{7, B::Whole, "99999999999x"}},
     7,
     B::Whole,
     "Пример 7, целая часть ответа: «99999999999x» — не целое число",
     "++++++u+++"},
    {"the last box of an exercise",
     {{8, B::Whole, "один"}},
     8,
     B::Whole,
     "Пример 8, целая часть ответа: «один» — не целое число",
     "+++++++u++"},
    {"the earlier exercise first",
     {{9, B::Num, "x"}, {4, B::Den, "y"}},
     4,
     B::Den,
     "Пример 4, знаменатель ответа: «y» — не целое число",
     "+++u++++u+"},
    {"numerator, denominator, whole part",
     {{5, B::Whole, "a"}, {5, B::Den, "b"}, {5, B::Num, "c"}},
     5,
     B::Num,
     "Пример 5, числитель ответа: «c» — не целое число",
     "++++u+++++"},
    {"a zero denominator before the whole part",
     {{6, B::Whole, "a"}, {6, B::Den, "00"}},
     6,
     B::Den,
     "Пример 6, знаменатель ответа равен нулю: деление на ноль",
     "+++++u++++"},
    {"a zero denominator before a later letter",
     {{2, B::Den, "00"}, {3, B::Num, "x"}},
     2,
     B::Den,
     "Пример 2, знаменатель ответа равен нулю: деление на ноль",
     "+uu+++++++"},
    {"an answer not filled in is not converted",
     {{1, B::Num, "abc"}, {1, B::Den, ""}, {10, B::Den, "x"}},
     10,
     B::Den,
     "Пример 10, знаменатель ответа: «x» — не целое число",
     "-++++++++u"},
    {"a whole part of 0 leaves the answer not filled in",
     {{5, B::Whole, "0"}, {5, B::Num, "x"}, {6, B::Den, "y"}},
     6,
     B::Den,
     "Пример 6, знаменатель ответа: «y» — не целое число",
     "++++-u++++"},
    {"exercises 1 to 4 have no whole part to read",
     {{2, B::Whole, "abc"}, {3, B::Num, "x"}},
     3,
     B::Num,
     "Пример 3, числитель ответа: «x» — не целое число",
     "++u+++++++"},
    {"every answer bad",
     {{1, B::Num, "a"},
      {2, B::Den, "00"},
      {3, B::Num, "99999999"},
      {4, B::Den, "-0"},
      {5, B::Whole, "+"},
      {6, B::Num, "1.5"},
      {7, B::Den, "0x10"},
      {8, B::Whole, "--1"},
      {9, B::Num, "١٢"},
      {10, B::Den, "1/2"}},
     1,
     B::Num,
     "Пример 1, числитель ответа: «a» — не целое число",
     "uuuuuuuuuu"},
};

// The sheet is taken by value, so the caller's correct sheet stays intact for the next case. A box
// listed twice would keep its last text.
TAnswerSheet Typed(TAnswerSheet sheet, const std::vector<TypedBox>& typed) {
    for (const TypedBox& box : typed) {
        TAnswerTexts& texts = sheet[box.Exercise - 1];
        std::string& text = box.Box == B::Num   ? texts.Num
                            : box.Box == B::Den ? texts.Den
                                                : texts.Whole;
        text = box.Text;
    }
    return sheet;
}

TEST(MarkTest, CheckedNamesTheFirstFailingBoxAndChangesNothing) {
    const TAnswerSheet correct = CorrectSheet(GeneratedWithKeys({}));
    for (const SheetCase& c : kBadSheets) {
        SCOPED_TRACE(c.Name);
        // A fresh quiz for each case keeps one case from preparing the state of the next.
        TQuiz quiz = SecondTest();
        // Marking has to work out new keys before it can compare anything, so this snapshot shows
        // whether a refusal lets them reach the quiz.
        const TQuiz before = quiz;
        const TMarking marking = MarkTest(quiz, Typed(correct, c.Typed), TMarkMode::Checked);
        // An ASSERT, because the lines below dereference the failure.
        ASSERT_TRUE(marking.Failure.has_value());
        EXPECT_EQ(marking.Failure->Exercise, c.Exercise);
        EXPECT_EQ(marking.Failure->Box, c.Box);
        EXPECT_EQ(marking.Failure->Message, c.Message);
        // A refused test has no grade at all, so code that shows the grade must look at the
        // failure first.
        EXPECT_EQ(marking.Grade, nullptr);
        EXPECT_TRUE(quiz == before) << "keys, entered answers or the count changed";
    }
}

TEST(MarkTest, TimeOutMarksFailingAnswersWrongAndGrades) {
    const TQuiz keys = GeneratedWithKeys({});
    const TAnswerSheet correct = CorrectSheet(keys);
    for (const SheetCase& c : kBadSheets) {
        SCOPED_TRACE(c.Name);
        TQuiz quiz = SecondTest();
        const TQuiz before = quiz;
        const TMarking marking = MarkTest(quiz, Typed(correct, c.Typed), TMarkMode::TimeOut);
        EXPECT_FALSE(marking.Failure.has_value());
        EXPECT_EQ(VerdictText(marking.Verdicts), c.TimeOutVerdicts);
        // The expected count comes from the table: "+uu+++++++" has eight '+', so CorrectCount
        // must be 8.
        const auto count = std::count(c.TimeOutVerdicts.begin(), c.TimeOutVerdicts.end(), '+');
        EXPECT_EQ(quiz.CorrectCount, count);
        // Grades are compared by address: the marking must point to the very text that GradeFor
        // returns for this count.
        EXPECT_EQ(marking.Grade, &GradeFor(static_cast<float>(count)));
        for (int number = 1; number <= kProblemCount; ++number) {
            const TProblem& problem = ProblemOf(quiz, number);
            // The key is renewed even for an exercise whose answer was refused or left empty.
            EXPECT_EQ(problem.Key, ProblemOf(keys, number).Key) << "exercise " << number;
            // Every wrong answer here failed: refused whole, never stored in part.
            const TMixedNumber& expected = marking.Verdicts[number - 1] == vdCorrect
                                               ? ProblemOf(keys, number).Key
                                               : ProblemOf(before, number).Entered;
            EXPECT_EQ(problem.Entered, expected) << "exercise " << number;
        }
    }
}

// Every box of a sheet with the blanks of `pads` around its text, taken in
// turn: what was typed before and after.
TAnswerSheet Padded(TAnswerSheet sheet,
                    const std::vector<std::pair<std::string, std::string>>& pads) {
    // The counter runs on across exercises. With six pads, exercise 1 gets pads 0 to 2, exercise 2
    // gets 3 to 5, and exercise 3 starts over at 0. An empty `pads` would make the remainder
    // divide by zero.
    std::size_t next = 0;
    for (TAnswerTexts& texts : sheet) {
        for (std::string* text : {&texts.Num, &texts.Den, &texts.Whole}) {
            const auto& [before, after] = pads[next++ % pads.size()];
            *text = before + *text + after;
        }
    }
    return sheet;
}

TEST(MarkTest, EveryAnswerCorrectOrEveryBoxEmpty) {
    const TQuiz keys = GeneratedWithKeys({});
    struct Case {
        TAnswerSheet Sheet;
        std::string Verdicts;
        std::string Grade;
    };
    // Blanks include the tab and the no-break space U+00A0. The last pair adds nothing, so
    // untouched boxes are mixed in.
    const std::vector<std::pair<std::string, std::string>> blanks = {
        {" ", ""}, {"", " "}, {"\t", "\t"}, {"\u00A0", ""}, {"  ", "\u00A0 "}, {"", ""}};
    // An empty sheet is not a failure, even in Checked mode: the answers count as not filled in
    // and the lowest grade follows. Boxes that hold nothing but blanks must act like empty ones.
    const std::vector<Case> cases = {
        {CorrectSheet(keys), "++++++++++", "Отлично! Твоя оценка - 5"},
        {TAnswerSheet{}, "----------", "Неудовлетворительно. Твоя оценка - 2"},
        {Padded(CorrectSheet(keys), blanks), "++++++++++", "Отлично! Твоя оценка - 5"},
        {Padded(TAnswerSheet{}, blanks), "----------", "Неудовлетворительно. Твоя оценка - 2"},
    };
    for (const Case& c : cases) {
        for (const TMarkMode mode : {TMarkMode::Checked, TMarkMode::TimeOut}) {
            TQuiz quiz = SecondTest();
            const TMarking marking = MarkTest(quiz, c.Sheet, mode);
            EXPECT_FALSE(marking.Failure.has_value());
            EXPECT_EQ(VerdictText(marking.Verdicts), c.Verdicts);
            // The grade is dereferenced on the next line, so a null pointer has to stop the test
            // here.
            ASSERT_NE(marking.Grade, nullptr);
            EXPECT_EQ(*marking.Grade, c.Grade);
            for (int number = 1; number <= kProblemCount; ++number) {
                EXPECT_EQ(ProblemOf(quiz, number).Key, ProblemOf(keys, number).Key);
            }
        }
    }
}

TEST(MarkTest, NumbersUpTo2To24AreTakenAsTheyComeInEveryBox) {
    struct Case {
        int Exercise;
        TAnswerTexts Texts;
        std::optional<TVerdict> Verdict; // empty: refused, with this message
        std::string Message;
    };
    // The bound is 2^24 = 16777216, inclusive and on both sides; up to there a float holds each
    // integer exactly, while 16777217 would round to 16777216. In the first row 12582912 = 3 *
    // 2^22 and 16777216 = 4 * 2^22, which is the key 3/4. The rows expecting vdUnmarked converted
    // without trouble but have the wrong value. Signs and leading zeros do not count toward the
    // size, and 2147483648, which does not even fit 32 bits, gets the same message as 16777217.
    const std::vector<Case> cases = {
        {2, {"12582912", "16777216", ""}, vdCorrect, ""}, // 3/4
        {2, {"-12582912", "-16777216", ""}, vdCorrect, ""},
        {1, {"16777216", "16777216", ""}, vdUnmarked, ""},
        {1, {"-16777216", "1", ""}, vdUnmarked, ""},
        {1, {"+16777216", "+0016777216", ""}, vdUnmarked, ""},
        {5, {"1", "2", "16777216"}, vdUnmarked, ""}, // whole parts have the same bound
        {5, {"1", "2", "-16777216"}, vdUnmarked, ""},
        {5, {"1", "2", " +016777216\t"}, vdUnmarked, ""},
        {5,
         {"1", "2", "16777217"},
         {},
         "Пример 5, целая часть ответа: «16777217» — слишком большое число"},
        {5,
         {"1", "2", "-16777217"},
         {},
         "Пример 5, целая часть ответа: «-16777217» — слишком большое число"},
        {5,
         {"1", "2", "2147483647"},
         {},
         "Пример 5, целая часть ответа: «2147483647» — слишком большое число"},
        {5,
         {"1", "2", "-2147483648"},
         {},
         "Пример 5, целая часть ответа: «-2147483648» — слишком большое число"},
        {1,
         {"16777217", "1", ""},
         {},
         "Пример 1, числитель ответа: «16777217» — слишком большое число"},
        {1,
         {"1", "-16777217", ""},
         {},
         "Пример 1, знаменатель ответа: «-16777217» — слишком большое число"},
        {1,
         {"+016777217", "1", ""},
         {},
         "Пример 1, числитель ответа: «+016777217» — слишком большое число"},
        {1,
         {"2147483648", "1", ""},
         {},
         "Пример 1, числитель ответа: «2147483648» — слишком большое число"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("exercise " + std::to_string(c.Exercise) + ": «" + c.Texts.Whole + "» «" +
                     c.Texts.Num + "»/«" + c.Texts.Den + "»");
        TQuiz quiz = GeneratedWithKeys({});
        // The other exercises stay empty and so cannot fail, which leaves the case under test as
        // the only source of a failure.
        TAnswerSheet sheet;
        sheet[c.Exercise - 1] = c.Texts;
        const TMarking marking = MarkTest(quiz, sheet, TMarkMode::Checked);
        if (c.Verdict) {
            EXPECT_FALSE(marking.Failure.has_value());
            EXPECT_EQ(marking.Verdicts[c.Exercise - 1], *c.Verdict);
        } else {
            ASSERT_TRUE(marking.Failure.has_value());
            EXPECT_EQ(marking.Failure->Message, c.Message);
        }
    }
}

TEST(MarkTest, RefusesWhatSinglePrecisionWouldRoundToTheKey) {
    std::vector<int32_t> script(11, 0);
    script[0] = 3; // exercise 1 with a = 5: key 11/30
    script[1] = 1; // exercise 2 with b = 3: key 1/2
    const TQuiz keys = GeneratedWithKeys(script);
    TAnswerSheet sheet = CorrectSheet(keys);
    // 23068672 is 11 * 2^21 and 62914561 is 30 * 2^21 + 1; as a float the latter loses the 1,
    // leaving exactly 11/30. In the next answer 16777217 rounds to 2^24, and 2^24 / 2^25 is 1/2.
    // Neither typed fraction really equals its key.
    sheet[0] = {"23068672", "62914561", ""};
    sheet[1] = {"16777217", "33554432", ""};

    // Converted as they come, both round to the key.
    TQuiz alone = keys;
    EXPECT_EQ(CheckAnswer(alone, 1, sheet[0]), vdCorrect);
    EXPECT_EQ(CheckAnswer(alone, 2, sheet[1]), vdCorrect);

    TQuiz quiz = keys;
    const TMarking checked = MarkTest(quiz, sheet, TMarkMode::Checked);
    ASSERT_TRUE(checked.Failure.has_value());
    EXPECT_EQ(checked.Failure->Exercise, 1);
    EXPECT_EQ(checked.Failure->Box, TAnswerBox::Num);
    EXPECT_EQ(checked.Failure->Message,
              "Пример 1, числитель ответа: «23068672» — слишком большое число");

    // The same quiz goes on from the refusal to the time-out. The two refused answers leave 8
    // correct, which earns a 3.
    const TMarking timeOut = MarkTest(quiz, sheet, TMarkMode::TimeOut);
    EXPECT_EQ(VerdictText(timeOut.Verdicts), "uu++++++++");
    EXPECT_EQ(quiz.CorrectCount, 8);
    EXPECT_EQ(*timeOut.Grade, "Удовлетворительно. Твоя оценка - 3");
}

TEST(MarkTest, MarkingTwiceGivesTheSameResult) {
    // Three ways to lose an answer: 4 converts but is wrong, "x" is refused, and the empty
    // denominator leaves exercise 9 not filled in.
    const TAnswerSheet sheet = Typed(CorrectSheet(GeneratedWithKeys({})),
                                     {{1, B::Num, "4"}, {6, B::Whole, "x"}, {9, B::Den, ""}});
    TQuiz quiz = SecondTest();
    const TMarking first = MarkTest(quiz, sheet, TMarkMode::TimeOut);
    const TQuiz once = quiz;
    // The second run starts from the keys, answers and count that the first one stored, so a count
    // that was added to instead of reset would show here.
    const TMarking second = MarkTest(quiz, sheet, TMarkMode::TimeOut);
    EXPECT_EQ(VerdictText(first.Verdicts), "u++++u++-+");
    EXPECT_EQ(first.Verdicts, second.Verdicts);
    EXPECT_EQ(first.Grade, second.Grade);
    EXPECT_TRUE(quiz == once);
}

TEST(MarkTest, ANeverStartedTestFailsAtItsFirstKey) {
    for (const TMarkMode mode : {TMarkMode::Checked, TMarkMode::TimeOut}) {
        // No operands have been generated, so working out the first key is an invalid operation.
        // It must reach the caller in both modes and leave the quiz untouched.
        TQuiz quiz;
        EXPECT_THROW(MarkTest(quiz, TAnswerSheet{}, mode), EInvalidOp);
        EXPECT_TRUE(quiz == TQuiz{});
    }
    TQuiz quiz;
    TAnswerSheet sheet;
    // The bad text in exercise 3 must not hide the missing operands: the time-out forgives failing
    // answers, not failing keys.
    sheet[2] = {"x", "1", ""};
    EXPECT_THROW(MarkTest(quiz, sheet, TMarkMode::TimeOut), EInvalidOp);
}

} // namespace
