/*
 * Checks the helpers beneath the quiz: strict conversion of text to integers, the Russian wording
 * of refusals, number formatting and the repeatable random sequence. Conversion does not skip
 * blanks; a caller that trims them passes the typed text along as well, so that a refusal can
 * quote it. Context is then put in front of the message as the error travels outward.
 */
#include "Errors.h"
#include "Random.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ConversionCase {
    std::string Text;
    std::optional<int32_t> Value; // empty: the text is rejected
};

TEST(StrToInt, AcceptsAnOptionalSignAndDigitsThatFit32Bits) {
    // The smallest value is written as a subtraction because the literal 2147483648 does not fit
    // an int. The last row passes a length so that the zero byte stays in the string; without it
    // the text would end there and be a valid "1".
    const std::vector<ConversionCase> cases = {
        {"0", 0},
        {"00", 0},
        {"-0", 0},
        {"7", 7},
        {"007", 7},
        {"+5", 5},
        {"-12", -12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"--5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5\n", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"3.0", std::nullopt},
        {"3,0", std::nullopt},
        {"1/2", std::nullopt},
        {"abc", std::nullopt},
        {"12а", std::nullopt}, // a Cyrillic letter
        {"١٢", std::nullopt},  // Arabic-Indic digits are not decimal digits here
        {std::string("1\0", 2), std::nullopt},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE("text «" + c.Text + "»");
        if (c.Value) {
            EXPECT_EQ(StrToInt(c.Text), *c.Value);
        } else {
            EXPECT_THROW(StrToInt(c.Text), EConvertError);
        }
    }
}

TEST(StrToInt, MessagesNameTheTextInPlainRussian) {
    // A wrong character outranks size, so a long run of digits ending in "x" or a blank is no
    // number rather than too large. An overlong text is cut and marked with "…"; the Cyrillic
    // letters take two bytes each in UTF-8, so the cut must not split one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12а", "«12а» — не целое число"},
        {"2147483648", "«2147483648» — слишком большое число"},
        {"-99999999999", "«-99999999999» — слишком большое число"},
        {"99999999999x", "«99999999999x» — не целое число"}, // no number at all, however long
        {"99999999999 ", "«99999999999 » — не целое число"},
        {"", "пустая строка — не целое число"},
        {"ааааааааааааааааааааааааааааа", "«аааааааааааааааааааааааа…» — не целое число"},
    };
    for (const auto& [text, message] : cases) {
        try {
            StrToInt(text);
            // Reached only if nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << text << " converted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// A caller that cut the number out of what was typed has the refusal quote
// all that was typed, and the reason is the number's.
TEST(StrToInt, ARefusalQuotesWhatWasTyped) {
    // The first argument is converted and the second is merely quoted, so blanks in the second do
    // no harm.
    EXPECT_EQ(StrToInt("11", " 11\t"), 11);
    // An empty number is called an empty string even though the quoted text holds two blanks.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1 1", "« 1 1 » — не целое число"},
        {"99999999999", "« 99999999999 » — слишком большое число"},
        {"", "пустая строка — не целое число"},
    };
    for (const auto& [text, message] : cases) {
        try {
            StrToInt(text, " " + text + " ");
            ADD_FAILURE() << text << " converted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(StrToIntWithin, RefusesWhatLiesBeyondTheBound) {
    struct Case {
        std::string Text;
        int32_t Bound;
        std::optional<int32_t> Value; // empty: refused with this message
        std::string Message;
        // The default lets rows leave this out; the loop then quotes the text itself.
        std::string Typed = ""; // what a refusal quotes, when it is more than the text
    };
    // The bound is inclusive and holds for both signs. So -2147483648 is refused even under the
    // largest bound, 2147483647, although it fits 32 bits.
    const std::vector<Case> cases = {
        {"16777216", 16777216, 16777216, ""},
        {"-16777216", 16777216, -16777216, ""},
        {"+0016777216", 16777216, 16777216, ""},
        {"0", 0, 0, ""},
        {"16777217", 16777216, std::nullopt, "«16777217» — слишком большое число"},
        {"-16777217", 16777216, std::nullopt, "«-16777217» — слишком большое число"},
        {"1", 0, std::nullopt, "«1» — слишком большое число"},
        {"-2147483648", 2147483647, std::nullopt, "«-2147483648» — слишком большое число"},
        {"2147483647", 2147483647, 2147483647, ""},
        {"12а", 16777216, std::nullopt, "«12а» — не целое число"},
        {"99999999999", 16777216, std::nullopt, "«99999999999» — слишком большое число"},
        {"16777216", 16777216, 16777216, "", " 16777216 "},
        {"16777217", 16777216, std::nullopt, "« 16777217» — слишком большое число", " 16777217"},
        {"12а", 16777216, std::nullopt, "«\t12а» — не целое число", "\t12а"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("«" + c.Text + "» within " + std::to_string(c.Bound));
        try {
            const int32_t value =
                StrToIntWithin(c.Text, c.Bound, c.Typed.empty() ? c.Text : c.Typed);
            // If a text that should be refused converts after all, the comparison with an empty
            // optional fails, so no separate check is needed.
            EXPECT_EQ(std::optional<int32_t>(value), c.Value);
        } catch (const EConvertError& error) {
            EXPECT_FALSE(c.Value.has_value()) << error.what();
            EXPECT_EQ(error.what(), c.Message);
        }
    }
}

TEST(Errors, ContextStandsBeforeTheMessage) {
    EConvertError error("«x» — не целое число");
    // Context is added from the inside out: the later call ends up in front. Contexts are joined
    // by a comma, and a colon separates them from the message.
    error.AddContext("числитель ответа");
    error.AddContext("Пример 3");
    // Both sides are C strings here, so EXPECT_EQ would compare pointers instead of characters.
    EXPECT_STREQ(error.what(), "Пример 3, числитель ответа: «x» — не целое число");
}

TEST(FloatToStr, WholeValuesArePlainDigits) {
    // Negative zero loses its sign, large values are written out without an exponent, and
    // fractions use a decimal comma. The fractions chosen are exact in binary, so no rounding
    // blurs the expected text.
    const std::vector<std::pair<long double, std::string>> cases = {
        {12.0L, "12"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {-3.0L, "-3"},
        {363.0L, "363"},
        {16777216.0L, "16777216"},
        {1e20L, "100000000000000000000"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
        {0.5L, "0,5"},
        {-2.25L, "-2,25"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToStr(value), text);
    }
}

TEST(IntToStr, DecimalDigits) {
    EXPECT_EQ(IntToStr(3), "3");
    EXPECT_EQ(IntToStr(-17), "-17");
    // The smallest value cannot be formatted by negating it first, because 2147483648 does not
    // fit.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

TEST(Generator, SameSeedSameSequence) {
    auto sequence = [](uint32_t seed) {
        // Reseeding on each call restarts the shared generator; without it the second run of seed
        // 42 would carry on where the first stopped.
        SeedGenerator(seed);
        std::vector<uint32_t> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(NextRandom());
        }
        return values;
    };
    EXPECT_EQ(sequence(42), sequence(42));
    EXPECT_NE(sequence(42), sequence(43));
}

} // namespace
