#include "Checking.h"

#include "Errors.h"
#include "Fraction.h"
#include "SysUtils.h"

namespace {

int32_t ConvertBox(int number, TAnswerBox box, const std::string& text) {
    try {
        return StrToInt(text);
    } catch (EConvertError& error) {
        error.AddContext(BoxTitle(number, box));
        throw;
    }
}

void Store(TMixedNumber& value, TAnswerBox box, int32_t converted) {
    switch (box) {
    case TAnswerBox::Num:
        value.Num = static_cast<float>(converted);
        break;
    case TAnswerBox::Den:
        value.Den = static_cast<float>(converted);
        break;
    case TAnswerBox::Whole:
        value.Whole = converted;
        break;
    }
}

TMixedNumber ConvertAnswer(int number, const TAnswerTexts& texts) {
    TMixedNumber entered;
    for (const TAnswerBox box : AnswerBoxes(number)) {
        Store(entered, box, ConvertBox(number, box, BoxText(texts, box)));
    }
    return entered;
}

bool FractionsEqual(int number, const TMixedNumber& entered, const TMixedNumber& key) {
    try {
        return QuotientsEqual(entered.Num, entered.Den, key.Num, key.Den);
    } catch (EMathError& error) {
        error.AddContext(entered.Den == 0 ? ZeroDenominatorTitle(number)
                                          : "Пример " + IntText(number));
        throw;
    }
}

} // namespace

std::string ZeroDenominatorTitle(int number) {
    return BoxTitle(number, TAnswerBox::Den) + " равен нулю";
}

bool AnswerFilled(int number, const TAnswerTexts& texts) {
    const bool fractionFilled = !texts.Num.empty() && texts.Den != "0" && !texts.Den.empty();
    if (!HasWholePart(number)) {
        return fractionFilled;
    }
    return fractionFilled && !texts.Whole.empty() && texts.Whole != "0";
}

TVerdict CheckAnswer(TQuiz& quiz, int number, const TAnswerTexts& texts) {
    TProblem& problem = ProblemOf(quiz, number);
    if (!AnswerFilled(number, texts)) {
        return vdNotFilled;
    }
    problem.Entered = ConvertAnswer(number, texts);
    const bool correct = FractionsEqual(number, problem.Entered, problem.Key) &&
                         (!HasWholePart(number) || problem.Entered.Whole == problem.Key.Whole);
    if (!correct) {
        return vdUnmarked;
    }
    quiz.CorrectCount += 1;
    return vdCorrect;
}

const std::string& GradeFor(float correctCount) {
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
    return unsatisfactory;
}
