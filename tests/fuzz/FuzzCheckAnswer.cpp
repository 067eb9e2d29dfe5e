// A generated test and arbitrary texts in the answer boxes of one exercise.
// The only outcomes are a verdict, the conversion error and the division
// error; an answer is accepted exactly when its value equals the key's,
// wherever single precision holds both exactly.

#include "../quiz/Support.h"

#include "AnswerKey.h"
#include "Checking.h"
#include "Errors.h"
#include "Generator.h"
#include "SysUtils.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int64_t kExactLimit = int64_t{1} << 24;

bool HeldExactly(int32_t value) {
    return value >= -kExactLimit && value <= kExactLimit;
}

// The input, piece by piece: eleven draws, the exercise, then the three box
// texts separated by a 0 byte.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader input{data, size};
    std::vector<int32_t> script;
    for (const int32_t bound : kDrawBounds) {
        script.push_back(input.Byte() % bound);
    }
    const int number = input.Byte() % kProblemCount + 1;
    const TAnswerTexts texts{input.Text(), input.Text(), input.Text()};

    TQuiz quiz = GeneratedWithKeys(script);
    TVerdict verdict;
    try {
        verdict = CheckAnswer(quiz, number, texts);
    } catch (const EConvertError&) {
        return 0;
    } catch (const EMathError&) {
        if (StrToInt(texts.Den) != 0) {
            std::abort(); // a division error with a denominator that is not zero
        }
        return 0;
    }
    if (verdict == vdNotFilled) {
        return 0;
    }
    const int32_t num = StrToInt(texts.Num);
    const int32_t den = StrToInt(texts.Den);
    const int32_t whole = HasWholePart(number) ? StrToInt(texts.Whole) : 0;
    if (!HeldExactly(num) || !HeldExactly(den)) {
        return 0;
    }
    const TMixedNumber& key = ProblemOf(quiz, number).Key;
    const bool equal = Rational(num, den) == Rational(Exact(key.Num), Exact(key.Den)) &&
                       (!HasWholePart(number) || whole == key.Whole);
    if (equal != (verdict == vdCorrect)) {
        std::abort();
    }
    return 0;
}
