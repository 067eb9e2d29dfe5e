#include "Marking.h"

#include "AnswerKey.h"
#include "Checking.h"
#include "Errors.h"

#include <variant>

namespace {

// A filled-in answer converted once, box by box (numerator, denominator,
// whole part): its value, or the first box that fails. A zero denominator
// fails as soon as it is read, before the whole part, with the error the
// judging's division by it would raise.
std::variant<TMixedNumber, TBoxError> Converted(int number, const TAnswerTexts& texts) {
    TMixedNumber answer;
    for (const TAnswerBox box : AnswerBoxes(number)) {
        try {
            StoreBox(answer, box, ConvertBox(number, box, BoxText(texts, box), kLargestAnswerTerm));
            if (box == TAnswerBox::Den && answer.Den == 0) {
                RaiseZeroDenominator(number, answer.Num);
            }
        } catch (const Exception& error) {
            return TBoxError{number, box, error.what()};
        }
    }
    return answer;
}

} // namespace

TMarking MarkTest(TQuiz& quiz, const TAnswerSheet& answers, TMarkMode mode) {
    // Filled in and converted: the answers the judging takes.
    std::array<std::optional<TMixedNumber>, kProblemCount> entered;
    TMarking marking;
    for (int number = 1; number <= kProblemCount; ++number) {
        const TAnswerTexts& texts = answers[number - 1];
        if (!AnswerFilled(number, texts)) {
            marking.Verdicts[number - 1] = vdNotFilled;
            continue;
        }
        auto converted = Converted(number, texts);
        if (auto* answer = std::get_if<TMixedNumber>(&converted)) {
            entered[number - 1] = *answer;
            continue;
        }
        marking.Verdicts[number - 1] = vdUnmarked;
        if (!marking.Failure) {
            marking.Failure = std::get<TBoxError>(std::move(converted));
        }
    }
    if (mode == TMarkMode::Checked && marking.Failure) {
        return {.Failure = std::move(marking.Failure)};
    }
    marking.Failure.reset();

    for (int number = 1; number <= kProblemCount; ++number) {
        ComputeAnswerKey(quiz, number);
    }
    quiz.CorrectCount = 0;
    for (int number = 1; number <= kProblemCount; ++number) {
        if (entered[number - 1]) {
            marking.Verdicts[number - 1] = JudgeAnswer(quiz, number, *entered[number - 1]);
        }
    }
    marking.Grade = &GradeFor(quiz.CorrectCount);
    return marking;
}
