// A generated test and arbitrary texts in all its answer boxes, marked whole
// by MarkTest in both modes. The result is held against an oracle of its own:
// the keys worked out exactly from the draws, each box read character by
// character once the blanks around it are cut off (a box of blanks is
// empty), numbers beyond 2^24 and zero denominators refused, the first
// failing box in the order exercise, numerator, denominator, whole part. After "Готово!" a failure
// changes nothing; at the time-out a failing answer is wrong. Checked are the failure named, every
// verdict, key and entered answer, the count and the grade.

#include "Reference.h"
#include "Support.h"
#include "Templates.h"

#include "Marking.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// The input, piece by piece: eleven draws, then the numerator, denominator
// and whole-part texts of exercises 1 to 10, each ended by a 0 byte.
struct Reader {
    const uint8_t* Data;
    size_t Size;

    uint8_t Byte() {
        if (Size == 0) {
            return 0;
        }
        --Size;
        return *Data++;
    }

    std::string Text() {
        std::string text;
        while (Size > 0 && *Data != 0) {
            text += static_cast<char>(Byte());
        }
        Byte();
        return text;
    }
};

struct Box {
    TAnswerBox Kind;
    const char* Name;
    const std::string& Text;
};

// How one answer must fare.
struct Outcome {
    bool Filled = false;
    // The failing box, the start of its message and how the message ends.
    std::optional<TAnswerBox> Failure;
    std::string MessageStart;
    std::string MessageEnd;
    int64_t Num = 0, Den = 0, Whole = 0;
};

bool Empty(const std::string& text) {
    return WithoutOuterBlanks(text).empty();
}

bool Filled(int number, const TAnswerTexts& texts) {
    const bool fraction = !Empty(texts.Num) && !Empty(texts.Den) && texts.Den != "0";
    return fraction && (!HasWholePart(number) || (!Empty(texts.Whole) && texts.Whole != "0"));
}

// "«12а»", or its start when it has more than 24 characters (UTF-8 sequences;
// a stray continuation byte counts as part of the character before it).
bool QuotesText(const std::string& message, const std::string& start, const std::string& end,
                const std::string& text) {
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (characters <= 24) {
        return message == start + "«" + text + "»" + end;
    }
    return message.starts_with(start + "«") && EndsWith(message, "…»" + end);
}

Outcome Expected(int number, const TAnswerTexts& texts) {
    Outcome outcome;
    outcome.Filled = Filled(number, texts);
    if (!outcome.Filled) {
        return outcome;
    }
    std::vector<Box> boxes = {{TAnswerBox::Num, "числитель ответа", texts.Num},
                              {TAnswerBox::Den, "знаменатель ответа", texts.Den}};
    if (HasWholePart(number)) {
        boxes.push_back({TAnswerBox::Whole, "целая часть ответа", texts.Whole});
    }
    const std::string exercise = "Пример " + std::to_string(number) + ", ";
    for (const Box& box : boxes) {
        const TTextReading reading = ReadText(WithoutOuterBlanks(box.Text));
        auto fail = [&](std::string start, std::string end) {
            outcome.Failure = box.Kind;
            outcome.MessageStart = std::move(start);
            outcome.MessageEnd = std::move(end);
        };
        const std::string start = exercise + box.Name + ": ";
        if (!reading.Integer) {
            fail(start, " — не целое число");
        } else if (!reading.Value || *reading.Value > kLargestAnswerTerm ||
                   *reading.Value < -kLargestAnswerTerm) {
            fail(start, " — слишком большое число");
        } else if (box.Kind == TAnswerBox::Den && *reading.Value == 0) {
            fail(exercise + "знаменатель ответа равен нулю: ",
                 outcome.Num == 0 ? "деление нуля на ноль" : "деление на ноль");
        }
        if (outcome.Failure) {
            return outcome;
        }
        (box.Kind == TAnswerBox::Num   ? outcome.Num
         : box.Kind == TAnswerBox::Den ? outcome.Den
                                       : outcome.Whole) = *reading.Value;
    }
    return outcome;
}

bool Correct(int number, const Outcome& answer, const Expectation& exact) {
    const Rational fraction(answer.Num, answer.Den);
    if (!HasWholePart(number)) {
        return fraction == exact.Value;
    }
    return answer.Whole == exact.KeyWhole && fraction == exact.Value - Rational(exact.KeyWhole);
}

const char* GradeText(int correct) {
    switch (correct) {
    case 10:
        return "Отлично! Твоя оценка - 5";
    case 9:
        return "Хорошо. Твоя оценка - 4";
    case 8:
        return "Удовлетворительно. Твоя оценка - 3";
    default:
        return "Неудовлетворительно. Твоя оценка - 2";
    }
}

// A quiz that has marked a test (of the largest draws, every answer
// correct) and then started the test of these draws.
TQuiz SecondTest(const std::vector<int32_t>& script) {
    static const TQuiz marked = [] {
        TQuiz quiz = GeneratedWithKeys(LargestDraws());
        for (TProblem& problem : quiz.Problems) {
            problem.Entered = problem.Key;
        }
        quiz.CorrectCount = 10;
        return quiz;
    }();
    TQuiz quiz = marked;
    ScriptedDraws draws{script, {}};
    GenerateProblems(quiz, std::ref(draws));
    return quiz;
}

void RequireMarked(const TQuiz& before, const TQuiz& quiz, const TMarking& marking,
                   const std::vector<int32_t>& script, const std::array<Outcome, 10>& outcomes) {
    Require(!marking.Failure, "a failure was reported where none may be");
    int correct = 0;
    for (int number = 1; number <= kProblemCount; ++number) {
        const Outcome& answer = outcomes[number - 1];
        const Expectation exact = ExpectedFor(number, script);
        const TProblem& problem = ProblemOf(quiz, number);

        const Rational keyFraction(Exact(problem.Key.Num), Exact(problem.Key.Den));
        if (!HasWholePart(number)) {
            Require(keyFraction == exact.Value, "a wrong key");
        } else {
            Require(problem.Key.Whole == exact.KeyWhole, "a wrong whole part of a key");
            Require(keyFraction == exact.Value - Rational(exact.KeyWhole), "a wrong key");
        }

        const TVerdict verdict = marking.Verdicts[number - 1];
        if (!answer.Filled) {
            Require(verdict == vdNotFilled, "an answer not filled in was marked");
        } else if (answer.Failure) {
            Require(verdict == vdUnmarked, "a failing answer was not marked wrong");
        } else {
            const bool right = Correct(number, answer, exact);
            Require(verdict == (right ? vdCorrect : vdUnmarked), "a wrong verdict");
            correct += right ? 1 : 0;
        }

        const bool converted = answer.Filled && !answer.Failure;
        const TMixedNumber expected =
            converted ? TMixedNumber{static_cast<int32_t>(answer.Whole),
                                     static_cast<float>(answer.Num), static_cast<float>(answer.Den)}
                      : ProblemOf(before, number).Entered;
        Require(problem.Entered == expected, "a wrong entered answer");
    }
    Require(quiz.CorrectCount == static_cast<float>(correct), "a wrong count");
    Require(marking.Grade != nullptr && *marking.Grade == GradeText(correct), "a wrong grade");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader input{data, size};
    std::vector<int32_t> script;
    for (const int32_t bound : kDrawBounds) {
        script.push_back(input.Byte() % bound);
    }
    TAnswerSheet sheet;
    std::array<Outcome, 10> outcomes;
    int firstFailure = 0;
    for (int number = 1; number <= kProblemCount; ++number) {
        TAnswerTexts& texts = sheet[number - 1];
        texts.Num = input.Text();
        texts.Den = input.Text();
        texts.Whole = input.Text();
        outcomes[number - 1] = Expected(number, texts);
        if (outcomes[number - 1].Failure && firstFailure == 0) {
            firstFailure = number;
        }
    }
    const TQuiz before = SecondTest(script);

    TQuiz checked = before;
    const TMarking done = MarkTest(checked, sheet, TMarkMode::Checked);
    if (firstFailure != 0) {
        const Outcome& failing = outcomes[firstFailure - 1];
        const TAnswerTexts& texts = sheet[firstFailure - 1];
        Require(done.Failure.has_value(), "a failing box was not reported");
        Require(done.Failure->Exercise == firstFailure, "the wrong exercise was named");
        Require(done.Failure->Box == *failing.Failure, "the wrong box was named");
        const std::string& text = BoxText(texts, *failing.Failure);
        const bool zero = failing.MessageStart.ends_with("равен нулю: ");
        Require(zero ? done.Failure->Message == failing.MessageStart + failing.MessageEnd
                     : QuotesText(done.Failure->Message, failing.MessageStart, failing.MessageEnd,
                                  text),
                "a wrong message");
        Require(done.Grade == nullptr, "a grade after a failure");
        Require(checked == before, "a failure changed the quiz");
    } else {
        RequireMarked(before, checked, done, script, outcomes);
    }

    TQuiz timedOut = before;
    const TMarking over = MarkTest(timedOut, sheet, TMarkMode::TimeOut);
    RequireMarked(before, timedOut, over, script, outcomes);
    return 0;
}
