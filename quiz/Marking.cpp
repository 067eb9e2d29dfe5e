#include "Marking.h"

#include "AnswerKey.h"
#include "Checking.h"
#include "Errors.h"
#include "Fraction.h"
#include "SysUtils.h"

namespace {

// As CheckAnswer converts a box, blanks and all, within the one bound.
int32_t ConvertBox(const std::string& text) {
    return StrToIntWithin(WithoutBlanks(text), kLargestAnswerTerm, text);
}

// The first box of a filled-in answer that fails, if any.
std::optional<TBoxError> FailingBox(int number, const TAnswerTexts& texts) {
    int32_t num = 0;
    for (const TAnswerBox box : AnswerBoxes(number)) {
        int32_t value = 0;
        try {
            value = ConvertBox(BoxText(texts, box));
        } catch (const EConvertError& error) {
            return TBoxError{number, box, BoxTitle(number, box) + ": " + error.what()};
        }
        if (box == TAnswerBox::Num) {
            num = value;
        }
        if (box == TAnswerBox::Den && value == 0) {
            // The error the check's division by it would raise.
            try {
                RaiseDivisionByZero(num);
            } catch (const EMathError& error) {
                return TBoxError{number, box, ZeroDenominatorTitle(number) + ": " + error.what()};
            }
        }
    }
    return std::nullopt;
}

} // namespace

TMarking MarkTest(TQuiz& quiz, const TAnswerSheet& answers, TMarkMode mode) {
    TMarking marking;
    std::array<bool, kProblemCount> failed{};
    for (const TExercise& exercise : Exercises()) {
        const TAnswerTexts& texts = answers[exercise.Number - 1];
        if (!AnswerFilled(exercise.Number, texts)) {
            continue;
        }
        std::optional<TBoxError> failure = FailingBox(exercise.Number, texts);
        failed[exercise.Number - 1] = failure.has_value();
        if (failure && !marking.Failure) {
            marking.Failure = std::move(failure);
        }
    }
    if (mode == TMarkMode::Checked && marking.Failure) {
        return marking;
    }
    marking.Failure.reset();

    for (int number = 1; number <= kProblemCount; ++number) {
        ComputeAnswerKey(quiz, number);
    }
    quiz.CorrectCount = 0;
    for (int number = 1; number <= kProblemCount; ++number) {
        marking.Verdicts[number - 1] =
            failed[number - 1] ? vdUnmarked : CheckAnswer(quiz, number, answers[number - 1]);
    }
    marking.Grade = &GradeFor(quiz.CorrectCount);
    return marking;
}
