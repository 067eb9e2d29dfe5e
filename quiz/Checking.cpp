#include "Checking.h"

#include "Errors.h"
#include "Fraction.h"
#include "SysUtils.h"

#include <string_view>

namespace {

std::string ExerciseName(int number) {
    return "Пример " + IntText(number);
}

int32_t ConvertBox(const std::string& text, int number, std::string_view box) {
    try {
        return StrToInt(text);
    } catch (EConvertError& error) {
        error.AddContext(ExerciseName(number) + ", " + std::string(box));
        throw;
    }
}

TMixedNumber ConvertAnswer(int number, const TAnswerTexts& texts) {
    TMixedNumber entered;
    entered.Num = static_cast<float>(ConvertBox(texts.Num, number, "числитель ответа"));
    entered.Den = static_cast<float>(ConvertBox(texts.Den, number, "знаменатель ответа"));
    if (HasWholePart(number)) {
        entered.Whole = ConvertBox(texts.Whole, number, "целая часть ответа");
    }
    return entered;
}

bool FractionsEqual(int number, const TMixedNumber& entered, const TMixedNumber& key) {
    try {
        return QuotientsEqual(entered.Num, entered.Den, key.Num, key.Den);
    } catch (EMathError& error) {
        error.AddContext(entered.Den == 0 ? ExerciseName(number) + ", знаменатель ответа равен нулю"
                                          : ExerciseName(number));
        throw;
    }
}

} // namespace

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
    static const std::string satisfactory = "Удовлитворительно. Твоя оценка - 3";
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
