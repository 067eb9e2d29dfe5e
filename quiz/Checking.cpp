/*
 * Turns the texts of an exercise's answer boxes into numbers, compares them with the stored key
 * and grades the count of correct answers. CheckAnswer runs the whole path for one exercise, while
 * MarkTest calls the same steps separately. The key must already be computed, because judging only
 * reads it. Errors pick up the exercise and box names on their way out.
 */
#include "Checking.h"

#include "Errors.h"
#include "Fraction.h"
#include "SysUtils.h"

namespace {

// Space, tab and no-break space.
constexpr std::string_view kBlanks[] = {" ", "\t", "\u00A0"};

// The length of the blank that `text` starts with, or ends with when
// `atEnd`; 0 when there is none.
std::size_t BlankAt(std::string_view text, bool atEnd) {
    for (const std::string_view blank : kBlanks) {
        if (atEnd ? text.ends_with(blank) : text.starts_with(blank)) {
            // The length is in bytes, as a no-break space can take more than one.
            return blank.size();
        }
    }
    return 0;
}

TMixedNumber ConvertAnswer(int number, const TAnswerTexts& texts) {
    TMixedNumber entered;
    for (const TAnswerBox box : AnswerBoxes(number)) {
        StoreBox(entered, box, ConvertBox(number, box, BoxText(texts, box)));
    }
    return entered;
}

bool FractionsEqual(int number, const TMixedNumber& entered, const TMixedNumber& key) {
    // Tested before dividing, so that the error names the denominator box; an error from the
    // division below names only the exercise.
    if (entered.Den == 0) {
        RaiseZeroDenominator(number, entered.Num);
    }
    try {
        return QuotientsEqual(entered.Num, entered.Den, key.Num, key.Den);
    } catch (EMathError& error) {
        error.AddContext(ExerciseTitle(number));
        throw;
    }
}

} // namespace

// The result is a view into the caller's text, which must outlive it.
std::string_view WithoutBlanks(std::string_view text) {
    while (const std::size_t length = BlankAt(text, false)) {
        text.remove_prefix(length);
    }
    while (const std::size_t length = BlankAt(text, true)) {
        text.remove_suffix(length);
    }
    return text;
}

int32_t ConvertBox(int number, TAnswerBox box, const std::string& text,
                   std::optional<int32_t> bound) {
    try {
        const std::string_view digits = WithoutBlanks(text);
        return bound ? StrToIntWithin(digits, *bound, text) : StrToInt(digits, text);
    } catch (EConvertError& error) {
        // Caught by reference, so the bare rethrow carries the added context.
        error.AddContext(BoxTitle(number, box));
        throw;
    }
}

void StoreBox(TMixedNumber& answer, TAnswerBox box, int32_t value) {
    switch (box) {
    case TAnswerBox::Num:
        answer.Num = static_cast<float>(value);
        break;
    case TAnswerBox::Den:
        answer.Den = static_cast<float>(value);
        break;
    case TAnswerBox::Whole:
        answer.Whole = value;
        break;
    }
}

void RaiseZeroDenominator(int number, float num) {
    try {
        RaiseDivisionByZero(num);
    } catch (EMathError& error) {
        error.AddContext(BoxTitle(number, TAnswerBox::Den) + " равен нулю");
        throw;
    }
}

bool AnswerFilled(int number, const TAnswerTexts& texts) {
    auto empty = [](const std::string& text) { return WithoutBlanks(text).empty(); };
    const bool fractionFilled = !empty(texts.Num) && texts.Den != "0" && !empty(texts.Den);
    if (!HasWholePart(number)) {
        return fractionFilled;
    }
    return fractionFilled && !empty(texts.Whole) && texts.Whole != "0";
}

TVerdict JudgeAnswer(TQuiz& quiz, int number, const TMixedNumber& entered) {
    TProblem& problem = ProblemOf(quiz, number);
    // Stored before the comparison, so it stays even when the answer is wrong or the division
    // raises.
    problem.Entered = entered;
    // With key 1 1/2, an entered 1 2/4 is correct, but 0 3/2 is wrong because 3/2 differs from
    // 1/2.
    const bool correct = FractionsEqual(number, entered, problem.Key) &&
                         (!HasWholePart(number) || entered.Whole == problem.Key.Whole);
    if (!correct) {
        return vdUnmarked;
    }
    // Judging the same exercise twice counts it twice; MarkTest zeroes the count first.
    quiz.CorrectCount += 1;
    return vdCorrect;
}

TVerdict CheckAnswer(TQuiz& quiz, int number, const TAnswerTexts& texts) {
    if (!AnswerFilled(number, texts)) {
        return vdNotFilled;
    }
    return JudgeAnswer(quiz, number, ConvertAnswer(number, texts));
}

const std::string& GradeFor(float correctCount) {
    // Static, because callers keep a reference or pointer to the message.
    static const std::string excellent = "Отлично! Твоя оценка - 5";
    static const std::string good = "Хорошо. Твоя оценка - 4";
    static const std::string satisfactory = "Удовлетворительно. Твоя оценка - 3";
    static const std::string unsatisfactory = "Неудовлетворительно. Твоя оценка - 2";
    if (correctCount == 10) {
        return excellent;
    }
    if (correctCount == 9) {
        return good;
    }
    if (correctCount == 8) {
        return satisfactory;
    }
    // Any count other than 8, 9 or 10 ends here.
    return unsatisfactory;
}

bool Passes(float correctCount) {
    // The threshold must match the lowest passing grade in GradeFor.
    return correctCount >= 8;
}
