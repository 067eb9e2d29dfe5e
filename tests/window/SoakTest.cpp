// Ten thousand tests in one window: start, answers of every kind (bad texts
// and numbers too large to be exact included), "Готово!", and after a
// refused "Готово!" the same press again, corrected answers or the end of
// the time. After each marking the verdicts, keys and grade on screen must
// match an exact computation from the operands shown and the texts typed;
// a refused press must name the first box that cannot be marked and change
// nothing; memory must stay flat.

#include "FormDriver.h"
#include "Support.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>

#if defined(__linux__)
#include <fstream>
#endif

namespace {

constexpr int64_t kExactBound = 16777216; // 2^24: the answers' single precision holds it exactly

// Resident memory of this process in KiB, where the system tells it.
std::optional<long> ResidentKiB() {
#if defined(__linux__)
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
#endif
    return std::nullopt;
}

// The full soak: ten thousand tests, in which memory must not grow.
constexpr int kFullSoak = 10000;

// SOAK_TESTS sets the number of tests; without it the soak takes
// FQ_SOAK_TESTS, as many as the build's own run needs to prove its point
// (`make soak` runs the full one everywhere). Memory is judged by the full
// soak only, and not under AddressSanitizer, whose quarantine holds freed
// memory on purpose.
int TestCount() {
    const char* count = std::getenv("SOAK_TESTS");
    return count && *count ? std::atoi(count) : FQ_SOAK_TESTS;
}

bool MemoryJudged() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return TestCount() >= kFullSoak;
#endif
}

// The exact value of an exercise as its labels show it.
Rational ShownValue(const FormDriver& window, int number) {
    const auto label = [&](const std::string& name) { return std::stoll(window.Text(name)); };
    const auto whole = [&](int digit) {
        const std::string text = window.Text(ControlName(TRole::OperandWhole, number, digit));
        return Rational(text.empty() ? 0 : std::stoll(text));
    };
    const auto fraction = [&](int digit) {
        return Rational(label(ControlName(TRole::Operand, number, digit)),
                        label(ControlName(TRole::Operand, number, digit + 1)));
    };
    Rational left, right;
    if (number <= 4) {
        left = fraction(0);
        right = fraction(2);
    } else if (number == 5) {
        left = whole(0) + fraction(0);
        right = whole(1);
    } else if (number <= 7) {
        left = Rational(label(ControlName(TRole::Operand, number, 0)));
        right = whole(0) + fraction(2);
    } else {
        left = whole(0) + fraction(0);
        right = whole(1) + fraction(2);
    }
    return ExerciseOf(number).Operation == TOperation::Plus ? left + right : left - right;
}

// The key beside an exercise, read from its labels.
Rational ShownKey(const FormDriver& window, int number) {
    const auto label = [&](const std::string& name) { return std::stoll(window.Text(name)); };
    const Rational fraction(label(ControlName(TRole::Key, number, 0)),
                            label(ControlName(TRole::Key, number, 1)));
    return HasWholePart(number) ? Rational(label(ControlName(TRole::KeyWhole, number))) + fraction
                                : fraction;
}

// A box text without the spaces, tabs and no-break spaces around it.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](std::string_view rest, bool atEnd) -> std::size_t {
        for (const std::string_view b : {" ", "\t", "\u00A0"}) {
            if (atEnd ? rest.ends_with(b) : rest.starts_with(b)) {
                return b.size();
            }
        }
        return 0;
    };
    while (const std::size_t n = blank(text, false)) {
        text.remove_prefix(n);
    }
    while (const std::size_t n = blank(text, true)) {
        text.remove_suffix(n);
    }
    return text;
}

// A box text as an integer: blanks around an optional sign and digits
// within 32 bits.
std::optional<int64_t> Integer(const std::string& typed) {
    const std::string_view text = Trimmed(typed);
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-') {
        ++first;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return value;
}

// The answer of an exercise is filled in: a box of blanks is empty, and
// otherwise the texts are compared character for character.
bool Filled(int number, const TAnswer& a) {
    const auto empty = [](const std::string& text) { return Trimmed(text).empty(); };
    return !empty(a.Num) && !empty(a.Den) && a.Den != "0" &&
           (!HasWholePart(number) || (!empty(a.Whole) && a.Whole != "0"));
}

// The first box of a filled-in answer that cannot be marked, in the order
// of conversion: a text that is not an integer, a number beyond 2^24, a
// denominator of 0.
std::optional<TAnswerBox> Unmarkable(int number, const TAnswer& a) {
    if (!Filled(number, a)) {
        return std::nullopt;
    }
    for (const TAnswerBox box : AnswerBoxes(number)) {
        const std::optional<int64_t> value = Integer(a.Of(box));
        if (!value || std::abs(*value) > kExactBound || (box == TAnswerBox::Den && *value == 0)) {
            return box;
        }
    }
    return std::nullopt;
}

struct TExpected {
    std::array<std::string, kProblemCount> Verdicts;
    std::string Grade;
};

// What a marking shows: at the time-out an answer that cannot be marked is
// a wrong one.
TExpected Marked(const FormDriver& window, const std::vector<TAnswer>& answers) {
    static const std::string grades[] = {"Неудовлетворительно. Твоя оценка - 2",
                                         "Удовлетворительно. Твоя оценка - 3",
                                         "Хорошо. Твоя оценка - 4", "Отлично! Твоя оценка - 5"};
    TExpected expected;
    int correct = 0;
    for (int number = 1; number <= kProblemCount; ++number) {
        const TAnswer& a = answers[number - 1];
        std::string& verdict = expected.Verdicts[number - 1];
        if (!Filled(number, a)) {
            verdict = "Не верно!";
            continue;
        }
        if (Unmarkable(number, a)) {
            continue;
        }
        const Rational value = ShownValue(window, number);
        const int64_t keyWhole = HasWholePart(number) ? value.Num / value.Den : 0;
        const int64_t whole = HasWholePart(number) ? *Integer(a.Whole) : 0;
        const bool equal =
            Rational(*Integer(a.Num), *Integer(a.Den)) == value - Rational(keyWhole) &&
            whole == keyWhole;
        verdict = equal ? "Верно!" : "";
        correct += equal ? 1 : 0;
    }
    expected.Grade = grades[std::max(0, correct - 7)];
    return expected;
}

class TPupil {
public:
    explicit TPupil(uint32_t seed) : Random(seed) {}

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Random); }

    // An answer to an exercise whose exact value is known.
    TAnswer AnswerTo(int number, Rational value) {
        const int64_t whole = HasWholePart(number) ? value.Num / value.Den : 0;
        const Rational fraction = value - Rational(whole);
        const std::string w = std::to_string(whole);
        const auto text = [](int64_t n) { return std::to_string(n); };
        const int64_t sign = Between(0, 3) == 0 ? -1 : 1;
        // The largest scale that keeps the denominator exact, and one more.
        const int64_t largest = kExactBound / fraction.Den;
        // Mostly answers a pupil gives; now and then a text that cannot be
        // marked, so that more than one test in three has one.
        const int kind = Between(0, 99);
        if (kind < 10) {
            return {};
        }
        if (kind < 15) {
            return {"0", text(fraction.Num), "0"};
        }
        if (kind < 25) {
            return {w, text(fraction.Num + 1), text(fraction.Den)};
        }
        if (kind < 30) {
            return {text(whole - 1), text(fraction.Num + fraction.Den), text(fraction.Den)};
        }
        if (kind == 30) {
            return {w, BadText(), text(fraction.Den)};
        }
        if (kind == 31) {
            return {w, text(fraction.Num), Between(0, 1) ? "00" : "-0"};
        }
        if (kind == 32) {
            return {BadText(), text(fraction.Num), text(fraction.Den)};
        }
        if (kind == 33) {
            // Equal to the key, but beyond the exact bound: refused.
            return {w, text(sign * fraction.Num * (largest + 1)),
                    text(sign * fraction.Den * (largest + 1))};
        }
        if (kind == 34) {
            // Rounded to single precision it would equal the key: refused.
            return {w, text(sign * (fraction.Num * 2 * largest + 1)),
                    text(sign * fraction.Den * 2 * largest)};
        }
        if (kind < 38) {
            // As large as the bound allows: taken and marked exactly.
            return {w, text(sign * fraction.Num * largest), text(sign * fraction.Den * largest)};
        }
        if (kind < 45) {
            return {w, text(Between(-100, 100)), text(Between(-100, 100))};
        }
        const int64_t scale = sign * Between(1, 50);
        return {w, text(scale * fraction.Num), text(scale * fraction.Den)};
    }

private:
    std::string BadText() {
        static const char* const bad[] = {"12а",          "1 1",  " 5x", "abc",     "1.5",
                                          "99999999999",  "0x10", "+-1", "½",       "16777217",
                                          "99999999999x", "-",    "+",   "<b>1</b>"};
        return bad[Between(0, int(std::size(bad)) - 1)];
    }

    std::mt19937 Random;
};

std::string& TextOf(TAnswer& answer, TAnswerBox box) {
    return box == TAnswerBox::Num ? answer.Num : box == TAnswerBox::Den ? answer.Den : answer.Whole;
}

// The soak's window: one test after another, each checked as it ends.
class TSoak {
public:
    // One whole test, checked as it ends.
    void OneTest(int test) {
        Start(test);
        if (!Failed()) {
            TypeAnswers();
            if (const auto refused = Refused()) {
                ++TestsRefused;
                AfterARefusal(*refused);
            } else {
                Window.Done();
            }
        }
        if (!Failed()) {
            CheckMarked();
        }
    }

    static bool Failed() { return testing::Test::HasFatalFailure(); }

    int TestsRefused = 0;

private:
    using TBox = std::pair<int, TAnswerBox>;

    // "Старт!", from the keyboard after the first test, as a pupil does.
    void Start(int test) {
        Window.Reports.clear(); // checked as they come; kept, they would fill memory
        Refusals = 0;
        if (test == 1) {
            Window.Start();
        } else {
            Window.Form->Button1->SetFocus();
            Testing::Press(TKey::Space);
        }
        ASSERT_TRUE(Window.Form->Button2->Showing());
        ASSERT_EQ(Window.Focused(), "V10");
        ASSERT_TRUE(Window.NothingMarked());
        if (Pupil.Between(0, 20) == 0) {
            // A pupil who walks back from the first box does not reach the
            // covered "Старт!".
            Testing::Press(TKey::BackTab);
            ASSERT_EQ(Window.Focused(), "Button2");
            Testing::Press(TKey::Tab);
            ASSERT_EQ(Window.Focused(), "V10");
        }
    }

    void TypeAnswers() {
        Answers.clear();
        for (int number = 1; number <= kProblemCount; ++number) {
            Answers.push_back(Pupil.AnswerTo(number, ShownValue(Window, number)));
            for (const TAnswerBox box : AnswerBoxes(number)) {
                Window.Box(number, box).SetText(Answers.back().Of(box));
            }
        }
    }

    // "Готово!" is refused; then the pupil presses it again, or corrects the
    // box, or the time runs out.
    void AfterARefusal(const TBox& refused) {
        CheckRefused(refused);
        switch (Pupil.Between(0, 2)) {
        case 0:
            CheckRefused(refused);
            TimeOut();
            break;
        case 1:
            TimeOut();
            break;
        case 2:
            Window.Box(refused.first, refused.second).SetText("");
            TextOf(Answers[refused.first - 1], refused.second) = "";
            if (const auto next = Refused()) {
                CheckRefused(*next);
                TimeOut();
            } else {
                Window.Done();
            }
            break;
        }
    }

    // The first exercise and box that "Готово!" must refuse, if any.
    std::optional<TBox> Refused() const {
        for (int number = 1; number <= kProblemCount; ++number) {
            if (const auto box = Unmarkable(number, Answers[number - 1])) {
                return TBox{number, *box};
            }
        }
        return std::nullopt;
    }

    // "Готово!" refused: one error box naming the box, the focus on it with
    // its text selected, nothing else changed.
    void CheckRefused(const TBox& refused) {
        if (Failed()) {
            return;
        }
        const auto [number, box] = refused;
        ++Refusals;
        const std::size_t before = Window.Reports.size();
        Window.Done();
        ASSERT_EQ(Window.Reports.size(), before + 1);
        const std::string named = "Пример " + std::to_string(number) + ", " + BoxSpokenName(box);
        ASSERT_EQ(Window.Reports.back().rfind(named, 0), 0u) << Window.Reports.back();
        ASSERT_EQ(Window.Focused(), BoxName(number, box));
        ASSERT_EQ(Window.Box(number, box).SelText(), Answers[number - 1].Of(box));
        ASSERT_TRUE(Window.NothingMarked());
        ASSERT_TRUE(Window.Form->Button2->Showing());
        ASSERT_TRUE(Window.Form->Timer1->Enabled());
    }

    // The time is up.
    void TimeOut() {
        if (Failed()) {
            return;
        }
        TTimer& timer = *Window.Form->Timer1;
        timer.SetInterval(1);
        timer.SetEnabled(false);
        timer.SetEnabled(true);
        // Handled at once as it fires: ten thousand tests wait for it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Window.Form->Button2->Visible() && std::chrono::steady_clock::now() < deadline) {
            Testing::ProcessMessages();
        }
        ASSERT_FALSE(Window.Form->Button2->Visible()) << "the time-out did not mark the test";
        timer.SetInterval(TForm1::kTestLengthMs);
    }

    // The marking on screen: verdicts, keys and grade as computed exactly,
    // and no error box of its own.
    void CheckMarked() {
        const TExpected expected = Marked(Window, Answers);
        ASSERT_FALSE(Window.Form->Button2->Visible())
            << "not marked: " << (Window.Reports.empty() ? "" : Window.Reports.back());
        ASSERT_FALSE(Window.Form->Timer1->Enabled());
        ASSERT_EQ(Window.Focused(), "V10");
        for (int number = 1; number <= kProblemCount; ++number) {
            ASSERT_TRUE(ShownKey(Window, number) == ShownValue(Window, number))
                << "exercise " << number << ": the key beside it is wrong";
            ASSERT_EQ(Window.Verdict(number), expected.Verdicts[number - 1]) << number;
        }
        ASSERT_EQ(Window.Form->C->Caption(), expected.Grade);
        ASSERT_EQ(Window.Reports.size(), Refusals);
    }

    FormDriver Window;
    TPupil Pupil{20261220};
    std::vector<TAnswer> Answers;
    std::size_t Refusals = 0; // in this test, each with its one error box
};

} // namespace

TEST(Soak, TenThousandTests) {
    TSoak soak;
    const int tests = TestCount();
    std::optional<long> residentAfterHundred;
    for (int test = 1; test <= tests; ++test) {
        soak.OneTest(test);
        if (TSoak::Failed()) {
            FAIL() << "test " << test;
        }
        if (test == 100) {
            residentAfterHundred = ResidentKiB();
        }
        if (test % 1000 == 0) {
            std::cout << "after " << test << " tests: resident " << ResidentKiB().value_or(-1)
                      << " KiB" << std::endl;
        }
    }
    const std::optional<long> residentAtEnd = ResidentKiB();
    std::cout << tests << " tests, " << soak.TestsRefused
              << " with a refused «Готово!»; resident memory " << residentAfterHundred.value_or(-1)
              << " KiB after 100, " << residentAtEnd.value_or(-1) << " KiB after " << tests
              << std::endl;
    if (MemoryJudged() && residentAfterHundred && residentAtEnd) {
        EXPECT_LE(*residentAtEnd - *residentAfterHundred, 1024) << "memory grew by more than 1 MiB";
    }
}
