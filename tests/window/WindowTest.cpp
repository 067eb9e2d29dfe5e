// The real window, driven through our GUI class library by clicks, typing
// and keys: the flow of a test from the introduction to the grade.

#include "Clock.h"
#include "FormDriver.h"

#include <chrono>
#include <functional>
#include <map>
#include <sstream>

namespace {

// A correct answer to each exercise of the all-zero test (keys 5/6; 3/4; 1/6;
// 1/3; 3 1/2; 1 1/3; 1 2/3; 1 1/6; 1 1/5; 1 10/21), reduced or not, with
// both signs negative or not.
const TAnswer kCorrect[kProblemCount] = {
    {"", "10", "12"},  {"", "-3", "-4"}, {"", "1", "6"},  {"", "2", "6"},   {"3", "2", "4"},
    {"1", "-1", "-3"}, {"1", "2", "3"},  {"1", "1", "6"}, {"1", "2", "10"}, {"1", "10", "21"},
};

const char* const kKeys[kProblemCount] = {"5/6",   "3/4",   "1/6",   "1/3",   "3 1/2",
                                          "1 1/3", "1 2/3", "1 1/6", "1 1/5", "1 10/21"};

const std::string kGrade5 = "Отлично! Твоя оценка - 5";
const std::string kGrade2 = "Неудовлетворительно. Твоя оценка - 2";

void AnswerAllCorrectly(const FormDriver& window) {
    for (int number = 1; number <= kProblemCount; ++number) {
        window.Answer(number, kCorrect[number - 1]);
    }
}

// Presses the key `count` times and gives the names the focus went through.
std::vector<std::string> Walk(const FormDriver& window, TKey key, std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        Testing::Press(key);
        names.push_back(window.Focused());
    }
    return names;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool MarkedByTheTimer(const FormDriver& window) {
    return Testing::WaitUntil([&] { return !window.Form->Button2->Visible(); });
}

} // namespace

TEST(Window, WaitsWithTheIntroduction) {
    FormDriver window;
    const TForm1& form = *window.Form;
    EXPECT_EQ(form.Caption(), " Тест \"Сложение и вычитание дробей с разными знаменателями\" ");
    EXPECT_TRUE(form.Label1->Showing());
    EXPECT_EQ(form.Label1->Caption().rfind("      Вам предстоит решить 10 примеров", 0), 0u);
    EXPECT_EQ(form.Button1->Caption(), "Старт!");
    EXPECT_TRUE(form.Button1->Showing());
    EXPECT_FALSE(form.GroupBox1->Visible());
    EXPECT_FALSE(form.Button2->Visible());
    EXPECT_FALSE(form.C->Visible());
    EXPECT_FALSE(form.Timer1->Enabled());
    EXPECT_FALSE(window.Label("L52").Visible());
    EXPECT_FALSE(window.Label("L53").Visible());
    // Where hidden controls are out of every reader's reach, the first test
    // is written into them while the introduction is read; elsewhere they
    // wait empty. Either way nothing of it shows, and the clock waits.
    EXPECT_EQ(window.Text("L10").empty(), !form.ConcealsHidden());
    EXPECT_FALSE(window.Label("L10").Showing());
    EXPECT_EQ(window.Box("V101").Text(), "");
}

struct OperandsCase {
    const char* Name;
    std::vector<int32_t> Script;
    std::vector<std::string> Exercises;
};

class Operands : public testing::TestWithParam<OperandsCase> {};

TEST_P(Operands, AreShownInTheirLabels) {
    FormDriver window(GetParam().Script);
    window.Start();
    EXPECT_TRUE(window.Form->GroupBox1->Showing());
    EXPECT_TRUE(window.Form->Button2->Showing());
    for (int number = 1; number <= kProblemCount; ++number) {
        EXPECT_EQ(window.Exercise(number), GetParam().Exercises[number - 1]) << number;
    }
    for (const char* never : {"H60", "H90", "H91", "H11"}) {
        EXPECT_EQ(window.Text(never), "") << never;
    }
    EXPECT_EQ(window.Text("H50"), "1");
    EXPECT_EQ(window.Text("H51"), "2");
    EXPECT_FALSE(window.Label("L52").Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Window, Operands,
    testing::Values(OperandsCase{"AllDrawsZero",
                                 {},
                                 {"1/2 + 1/3", "1/2 + 1/4", "1/2 - 1/3", "1/2 - 1/6", "1 1/2 + 2",
                                  "2 - 2/3", "4 - 2 1/3", "2 1/2 - 1 1/3", "2/5 + 4/5",
                                  "2 1/3 - 6/7"}},
                    OperandsCase{"AllDrawsLargest",
                                 {9, 9, 9, 9, 7, 8, 6, 6, 7, 7, 7},
                                 {"1/11 + 1/12", "1/11 + 1/22", "1/11 - 1/12", "1/11 - 1/33",
                                  "1 1/9 + 2", "10 - 10/11", "10 - 2 1/9", "2 1/9 - 1 1/10",
                                  "9/19 + 18/19", "2 1/10 - 20/21"}}),
    [](const auto& info) { return info.param.Name; });

TEST(Window, DoneAtOnceMarksEverythingNotFilled) {
    FormDriver window;
    window.Start();
    window.Done();
    for (int number = 1; number <= kProblemCount; ++number) {
        EXPECT_EQ(window.Verdict(number), "Не верно!") << number;
        EXPECT_EQ(window.VerdictColor(number), clRed) << number;
    }
    EXPECT_EQ(window.Form->C->Caption(), kGrade2);
    EXPECT_TRUE(window.Form->C->Showing());
    EXPECT_FALSE(window.Form->Button2->Visible());
    EXPECT_FALSE(window.Form->Timer1->Enabled());
    EXPECT_TRUE(window.Reports.empty());
}

TEST(Window, ShowsTheKeys) {
    FormDriver window;
    window.Start();
    window.Done();
    for (int number = 1; number <= kProblemCount; ++number) {
        EXPECT_EQ(window.Key(number), kKeys[number - 1]) << number;
    }
}

struct GradeCase {
    int Correct;
    std::string Grade;
};

class Grades : public testing::TestWithParam<GradeCase> {};

TEST_P(Grades, CountTheCorrectAnswers) {
    FormDriver window;
    window.Start();
    for (int number = 1; number <= kProblemCount; ++number) {
        window.Answer(number, number <= GetParam().Correct ? kCorrect[number - 1]
                                                           : TAnswer{"5", "1", "1000"});
    }
    window.Done();
    for (int number = 1; number <= kProblemCount; ++number) {
        if (number <= GetParam().Correct) {
            EXPECT_EQ(window.Verdict(number), "Верно!") << number;
            EXPECT_EQ(window.VerdictColor(number), clGreen) << number;
        } else {
            EXPECT_EQ(window.Verdict(number), "") << number << ": a wrong answer gets no mark";
        }
    }
    EXPECT_EQ(window.Form->C->Caption(), GetParam().Grade);
    EXPECT_TRUE(window.Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Window, Grades,
                         testing::Values(GradeCase{10, kGrade5},
                                         GradeCase{9, "Хорошо. Твоя оценка - 4"},
                                         GradeCase{8, "Удовлетворительно. Твоя оценка - 3"},
                                         GradeCase{7, kGrade2}),
                         [](const auto& info) { return std::to_string(info.param.Correct); });

TEST(Window, AWrongAnswerShowsItsKeyAndNoMark) {
    FormDriver window;
    window.Start();
    window.Answer(1, {"", "5", "7"});
    window.Done();
    EXPECT_EQ(window.Verdict(1), "");
    EXPECT_EQ(window.Key(1), "5/6");
    EXPECT_EQ(window.Box("V10").Text(), "5");
    EXPECT_EQ(window.Box("V11").Text(), "7");
}

// A box text that cannot be marked, and what the error box says of it.
struct BadTextCase {
    const char* Name;
    int Number;
    TAnswerBox Box;
    std::string Text;
    std::string Message;
};

class BadText : public testing::TestWithParam<BadTextCase> {};

// The answers are checked whole before anything is shown: one bad text
// gives nothing away, and the pupil is taken to it.
TEST_P(BadText, ChangesNothingAndTakesThePupilToIt) {
    const BadTextCase& bad = GetParam();
    FormDriver window;
    window.Start();
    AnswerAllCorrectly(window);
    TEdit& box = window.Box(bad.Number, bad.Box);
    const std::string correctText = box.Text();
    window.Type(box, bad.Text);
    window.Done();

    EXPECT_EQ(window.Reports, std::vector<std::string>{bad.Message});
    EXPECT_TRUE(window.NothingMarked());
    EXPECT_TRUE(window.Form->Timer1->Enabled());
    EXPECT_TRUE(window.Form->Button2->Showing());
    EXPECT_TRUE(box.Focused());
    EXPECT_EQ(window.Focused(), BoxName(bad.Number, bad.Box));
    EXPECT_EQ(box.SelText(), bad.Text);
    EXPECT_EQ(box.Text(), bad.Text);
    EXPECT_EQ(window.Box("V10").Text(), "10");

    // The pupil types over the selected text and presses "Готово!" again.
    Testing::Type(correctText);
    EXPECT_EQ(box.Text(), correctText);
    window.Done();
    EXPECT_EQ(window.Reports.size(), 1u);
    EXPECT_EQ(window.Form->C->Caption(), kGrade5);
    EXPECT_FALSE(window.Form->Button2->Visible());
    EXPECT_FALSE(window.Form->Timer1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Window, BadText,
    testing::Values(
        BadTextCase{"CyrillicLetter", 3, TAnswerBox::Num, "12а",
                    "Пример 3, числитель ответа: «12а» — не целое число"},
        BadTextCase{"ZeroDenominator", 3, TAnswerBox::Den, "00",
                    "Пример 3, знаменатель ответа равен нулю: деление на ноль"},
        BadTextCase{"Beyond32Bits", 7, TAnswerBox::Whole, "99999999999",
                    "Пример 7, целая часть ответа: «99999999999» — слишком большое число"},
        BadTextCase{"LongWithTrailingText", 7, TAnswerBox::Whole, "99999999999x",
                    "Пример 7, целая часть ответа: «99999999999x» — не целое число"},
        BadTextCase{"NumeratorTooLarge", 10, TAnswerBox::Num, "16777217",
                    "Пример 10, числитель ответа: «16777217» — слишком большое число"},
        BadTextCase{"DenominatorTooLarge", 1, TAnswerBox::Den, "-16777217",
                    "Пример 1, знаменатель ответа: «-16777217» — слишком большое число"},
        BadTextCase{"LastBox", 10, TAnswerBox::Whole, "1.0",
                    "Пример 10, целая часть ответа: «1.0» — не целое число"}),
    [](const auto& info) { return info.param.Name; });

// Several bad texts: the first in the order of marking is named, exercise by
// exercise, then numerator, denominator, whole part; a denominator of 0
// fails as it is converted, before the whole part.
TEST(Window, TheFirstOfSeveralBadTextsIsNamed) {
    FormDriver window;
    window.Start();
    AnswerAllCorrectly(window);
    window.Type("V91", "x");
    window.Type("E8", "w");
    window.Type("V81", "-0");
    window.Type("E6", "y");
    window.Type("V61", "z");
    const struct {
        const char* Box;
        const char* Correct;
        std::string Message;
    } presses[] = {
        {"V61", "-3", "Пример 6, знаменатель ответа: «z» — не целое число"},
        {"E6", "1", "Пример 6, целая часть ответа: «y» — не целое число"},
        {"V81", "6", "Пример 8, знаменатель ответа равен нулю: деление на ноль"},
        {"E8", "1", "Пример 8, целая часть ответа: «w» — не целое число"},
        {"V91", "10", "Пример 9, знаменатель ответа: «x» — не целое число"},
    };
    for (const auto& press : presses) {
        window.Done();
        ASSERT_EQ(window.Reports.size(), std::size_t(&press - presses + 1));
        EXPECT_EQ(window.Reports.back(), press.Message);
        EXPECT_EQ(window.Focused(), press.Box);
        EXPECT_TRUE(window.NothingMarked());
        Testing::Type(press.Correct);
    }
    window.Done();
    EXPECT_EQ(window.Reports.size(), std::size(presses));
    EXPECT_EQ(window.Form->C->Caption(), kGrade5);
}

// Numbers up to 2^24 are exact in the answers' single precision and are
// taken as they come, negative ones too; 16777217/33554432 would round to
// 1/2 and is refused.
TEST(Window, LargeNumbersUpToTheExactBoundAreMarked) {
    FormDriver window;
    window.Start();
    window.Answer(1, {"", "13981010", "16777212"});   // 5/6 times 2796202
    window.Answer(2, {"", "-12582909", "-16777212"}); // 3/4
    window.Answer(3, {"", "16777216", "16777215"});   // wrong
    window.Answer(5, {"3", "16777217", "33554432"});  // would round to 1/2
    window.Done();
    ASSERT_EQ(window.Reports.size(), 1u);
    EXPECT_EQ(window.Reports[0], "Пример 5, числитель ответа: «16777217» — слишком большое число");
    EXPECT_EQ(window.Focused(), "V50");
    EXPECT_TRUE(window.NothingMarked());

    window.Answer(5, {"3", "8388608", "16777216"});
    window.Done();
    EXPECT_EQ(window.Reports.size(), 1u);
    EXPECT_EQ(window.Verdict(1), "Верно!");
    EXPECT_EQ(window.Verdict(2), "Верно!");
    EXPECT_EQ(window.Verdict(3), "");
    EXPECT_EQ(window.Verdict(5), "Верно!");
}

// The marking reads the boxes when "Готово!" is pressed: what a refused
// press saw counts for nothing.
TEST(Window, AMarkingShowsTheAnswersOfItsPress) {
    FormDriver window;
    window.Start();
    window.Answer(1, kCorrect[0]);
    window.Answer(2, kCorrect[1]);
    window.Answer(5, {"3", "x", "2"});
    window.Done();
    EXPECT_EQ(window.Reports.size(), 1u);
    EXPECT_TRUE(window.NothingMarked());

    window.Type("V10", "");
    window.Type("V11", "");
    window.Type("V20", "1"); // now wrong
    window.Type("V50", "1");
    window.Done();
    EXPECT_EQ(window.Reports.size(), 1u);
    EXPECT_EQ(window.Verdict(1), "Не верно!");
    EXPECT_EQ(window.VerdictColor(1), clRed);
    EXPECT_EQ(window.Verdict(2), "");
    EXPECT_EQ(window.Verdict(5), "Верно!");
}

TEST(Timer, RunsTenMinutesFromEveryStart) {
    FormDriver window;
    EXPECT_FALSE(window.Form->Timer1->Enabled());
    window.Start();
    EXPECT_TRUE(window.Form->Timer1->Enabled());
    EXPECT_EQ(window.Form->Timer1->Interval(), 600000);
    window.Done();
    EXPECT_FALSE(window.Form->Timer1->Enabled());
    // A new test, from the keyboard on the covered "Старт!".
    window.Form->Button1->SetFocus();
    Testing::Press(TKey::Space);
    EXPECT_TRUE(window.Form->Timer1->Enabled());
    EXPECT_EQ(window.Form->Timer1->Interval(), 600000);
}

// Each test has its whole time from its own start: a shortened timer
// marks a test no sooner than its interval after "Старт!".
TEST(Timer, EveryTestHasItsWholeTime) {
    using Clock = std::chrono::steady_clock;
    constexpr int kInterval = 300;
    // A timer may fire a little early: Qt's coarse timers by up to 5 %.
    constexpr auto kAtLeast = std::chrono::milliseconds(kInterval * 9 / 10);
    FormDriver window;
    window.Form->Timer1->SetInterval(kInterval);
    for (int test = 1; test <= 2; ++test) {
        const auto started = Clock::now();
        if (test == 1) {
            window.Start();
        } else {
            window.Form->Button1->SetFocus();
            Testing::Press(TKey::Space);
        }
        ASSERT_TRUE(window.Form->Button2->Visible()) << test;
        ASSERT_TRUE(MarkedByTheTimer(window)) << test;
        EXPECT_GE(Clock::now() - started, kAtLeast) << test;
        EXPECT_EQ(window.Form->C->Caption(), kGrade2) << test;
    }
    EXPECT_TRUE(window.Reports.empty());
}

TEST(Timer, TheTimeOutMarksTheTest) {
    FormDriver window;
    window.Form->Timer1->SetInterval(50);
    RunFor(150); // nothing fires before "Старт!"
    EXPECT_TRUE(window.Reports.empty());
    EXPECT_EQ(window.Verdict(1), "");
    // The answer goes in with the whole ten minutes on the clock, however
    // long typing takes; the time runs out once it is in its boxes.
    window.Form->Timer1->SetInterval(600000);
    window.Start();
    window.Answer(1, kCorrect[0]);
    ASSERT_EQ(window.Answered(1).Num, kCorrect[0].Num);
    ASSERT_EQ(window.Answered(1).Den, kCorrect[0].Den);
    window.Form->Timer1->SetInterval(50);
    ASSERT_TRUE(MarkedByTheTimer(window));
    EXPECT_FALSE(window.Form->Timer1->Enabled());
    EXPECT_EQ(window.Verdict(1), "Верно!");
    EXPECT_EQ(window.Verdict(2), "Не верно!");
    EXPECT_EQ(window.Form->C->Caption(), kGrade2);
    RunFor(150); // and nothing fires again
    EXPECT_TRUE(window.Reports.empty());
    EXPECT_TRUE(window.Box("V10").Enabled());
    EXPECT_EQ(window.Focused(), "V10");
}

// The ten minutes count while the computer sleeps: a laptop shut during a
// test and opened after its end has the test marked as it was when it
// went to sleep, before anything the pupil does on waking reaches the
// window, and without a word about a box that cannot be marked.
struct WakingCase {
    const char* Name;
    void (*Wake)(const FormDriver&);
};

class AfterASleep : public testing::TestWithParam<WakingCase> {};

TEST_P(AfterASleep, TheTestIsMarkedAsItWasWhenItWentToSleep) {
    FormDriver window;
    window.Start();
    window.Answer(1, kCorrect[0]);
    window.Answer(2, {"", "3x", "4"});
    window.Box("V10").SetFocus();
    ASSERT_TRUE(window.Form->Button2->Showing());

    TClock::Skip(std::chrono::milliseconds(TForm1::kTestLengthMs + 1000));
    GetParam().Wake(window);

    ASSERT_TRUE(MarkedByTheTimer(window));
    EXPECT_TRUE(window.Reports.empty());
    EXPECT_EQ(window.Verdict(1), "Верно!");
    EXPECT_EQ(window.Verdict(2), "");
    EXPECT_EQ(window.Verdict(3), "Не верно!");
    EXPECT_EQ(window.Form->C->Caption(), kGrade2);
    EXPECT_EQ(window.Box("V10").Text(), "10");
    EXPECT_EQ(window.Box("V11").Text(), "12");
    EXPECT_EQ(window.Box("V30").Text(), "");
    EXPECT_FALSE(window.Form->Timer1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Timer, AfterASleep,
    testing::Values(
        // The window's own timer has not gone off yet: the key comes first.
        WakingCase{"AKeyIntoTheFirstBox", [](const FormDriver&) { Testing::Type("7"); }},
        WakingCase{"ABackspace", [](const FormDriver&) { Testing::Press(TKey::Backspace); }},
        // A press of "Готово!" would name the box that cannot be marked.
        WakingCase{"AClickOnDone", [](const FormDriver& w) { w.Done(); }},
        // Nothing: the timer goes off soon after waking, by itself.
        WakingCase{"Nothing", [](const FormDriver&) {}}),
    [](const auto& info) { return info.param.Name; });

// A sleep shorter than the time left takes its length from it, no more;
// the next test has its ten minutes whole.
TEST(Timer, ASleepWithinTheTimeTakesItsLengthFromIt) {
    FormDriver window;
    window.Start();
    window.Box("V10").SetFocus();
    TClock::Skip(std::chrono::minutes(9));
    Testing::Type("5");
    EXPECT_EQ(window.Box("V10").Text(), "5");
    EXPECT_TRUE(window.Form->Button2->Showing());
    EXPECT_TRUE(window.Form->Timer1->Enabled());

    TClock::Skip(std::chrono::minutes(1));
    Testing::Type("6");
    ASSERT_TRUE(MarkedByTheTimer(window));
    EXPECT_EQ(window.Box("V10").Text(), "5");

    window.Form->Button1->SetFocus();
    Testing::Press(TKey::Space);
    ASSERT_TRUE(window.Form->Button2->Showing());
    TClock::Skip(std::chrono::minutes(9));
    Testing::Type("7");
    EXPECT_EQ(window.Box("V10").Text(), "7");
    EXPECT_TRUE(window.Form->Button2->Showing());
    EXPECT_TRUE(window.Reports.empty());
}

// The time left beside "Готово!", from the deadline's own clock: at the
// start, by itself as the clock runs, and at each edge of the last minute
// (a key makes the window look at the clock before it takes the key, as on
// waking). It stands in one place, and goes with the marking. A screen
// reader is told it unasked as it turns to 5 minutes and to 1 minute, and
// at no other time.
TEST(TimeLeft, IsShownFromTheStartToTheMarking) {
    using std::chrono::milliseconds;
    FormDriver window;
    TLabel& shown = *window.Form->TimeLeft;
    const TRect place = shown.Bounds();
    EXPECT_FALSE(shown.Showing());
    Testing::StartHearing();
    window.Start();
    window.Box("V10").SetFocus();
    const auto expect = [&](const char* text, const char* speech, const char* description) {
        EXPECT_EQ(shown.Caption(), text);
        EXPECT_EQ(shown.AccessibleName(), speech);
        EXPECT_TRUE(shown.Showing()) << text;
        EXPECT_EQ(shown.Bounds(), place) << text;
        EXPECT_EQ(window.Form->Button2->AccessibleDescription(), description);
    };
    expect("Осталось 10 мин", "Осталось 10 минут", "Осталось 10 минут");
    EXPECT_LE(shown.TextExtent().Width, place.Width) << "the longest text fits";

    const auto skipTo = [&](milliseconds left) {
        TClock::Skip(window.Form->Timer1->Remaining() - left);
    };
    skipTo(milliseconds(7 * 60000 + 30000));
    EXPECT_TRUE(Testing::WaitUntil([&] { return shown.Caption() == "Осталось 7 мин"; }))
        << shown.Caption();
    expect("Осталось 7 мин", "Осталось 7 минут", "Осталось 7 минут");

    EXPECT_TRUE(Testing::Heard().empty()) << Testing::Heard().front();

    struct TPoint {
        int Left; // milliseconds
        const char* Text;
        const char* Speech;
        const char* Description;
        bool Said; // unasked
    };
    std::vector<std::string> said;
    for (const TPoint& point :
         {TPoint{359000, "Осталось 5 мин", "Осталось 5 минут", "Осталось 5 минут", true},
          TPoint{300000, "Осталось 5 мин", "Осталось 5 минут", "Осталось 5 минут", false},
          TPoint{119000, "Осталось 1 мин", "Осталась 1 минута", "Осталась 1 минута", true},
          TPoint{60000, "Осталось 1 мин", "Осталась 1 минута", "Осталась 1 минута", false},
          TPoint{59000, "Осталось 59 с", "Осталось 59 секунд", "Осталось меньше минуты", false},
          TPoint{1000, "Осталось 1 с", "Осталась 1 секунда", "Осталось меньше минуты", false}}) {
        // Just past the edge: the window may look a millisecond after it.
        skipTo(milliseconds(point.Left - 50));
        Testing::Press(TKey::Backspace);
        expect(point.Text, point.Speech, point.Description);
        if (point.Said) {
            said.push_back(point.Speech);
        }
        EXPECT_TRUE(Testing::WaitUntil([&] { return Testing::Heard() == said; }))
            << point.Text << ": " << testing::PrintToString(Testing::Heard());
    }
    EXPECT_TRUE(window.Form->Button2->Showing());
    EXPECT_EQ(window.Focused(), "V10") << "the time left moves no focus";

    skipTo(milliseconds(0));
    Testing::Press(TKey::Backspace);
    ASSERT_TRUE(MarkedByTheTimer(window));
    EXPECT_FALSE(shown.Showing());
    EXPECT_EQ(window.Form->Button2->AccessibleDescription(), "");

    // The next test has its ten minutes again, and so has the one after a
    // test marked with its ten minutes still shown.
    for (int test = 0; test < 2; ++test) {
        window.Form->Button1->SetFocus();
        Testing::Press(TKey::Space);
        expect("Осталось 10 мин", "Осталось 10 минут", "Осталось 10 минут");
        window.Done();
        EXPECT_FALSE(shown.Showing());
    }
    EXPECT_TRUE(window.Reports.empty());
}

// At the end of the ten minutes the test is over, whatever the boxes hold:
// a text that cannot be marked is a wrong answer, and no error box shows.
TEST(Timer, TheTimeOutMarksBadTextsWrong) {
    FormDriver window;
    window.Start();
    window.Answer(1, kCorrect[0]);
    window.Answer(2, {"", "3x", "4"});
    window.Answer(3, {"", "1", "00"});
    window.Answer(4, {"", "99999999999", "3"});
    window.Answer(5, {"3", "16777217", "33554432"});
    window.Answer(6, {"1а", "1", "3"});
    window.Answer(7, kCorrect[6]);
    // The time runs out once everything is typed, however long typing took.
    window.Form->Timer1->SetInterval(50);
    ASSERT_TRUE(MarkedByTheTimer(window));
    EXPECT_TRUE(window.Reports.empty());
    for (const int number : {1, 7}) {
        EXPECT_EQ(window.Verdict(number), "Верно!") << number;
    }
    for (const int number : {2, 3, 4, 5, 6}) {
        EXPECT_EQ(window.Verdict(number), "") << number << ": a wrong answer gets no mark";
        EXPECT_EQ(window.Key(number), kKeys[number - 1]) << number;
    }
    for (const int number : {8, 9, 10}) {
        EXPECT_EQ(window.Verdict(number), "Не верно!") << number;
    }
    EXPECT_EQ(window.Form->C->Caption(), kGrade2);
    EXPECT_FALSE(window.Form->Button2->Visible());
    EXPECT_FALSE(window.Form->Timer1->Enabled());
    EXPECT_EQ(window.Box("V20").Text(), "3x");
    EXPECT_EQ(window.Focused(), "V10");
}

// Blanks typed around the digits, a Space pressed before a number for one,
// are ignored at "Готово!" and at the time-out alike; a box that holds only
// blanks is empty, and blanks between digits are no number.
class Blanks : public testing::TestWithParam<bool> {};

TEST_P(Blanks, AroundTheDigitsAreIgnored) {
    const bool byTimeOut = GetParam();
    FormDriver window;
    window.Start();
    window.Answer(3, {"", " 11", "66"});    // 1/6
    window.Answer(6, {" 1 ", "1  ", " 3"}); // 1 1/3
    window.Answer(4, {"", " ", "3"});       // only blanks: not filled in
    window.Answer(8, {"1", "1 1", "6"});    // no number
    if (byTimeOut) {
        window.Form->Timer1->SetInterval(50);
        ASSERT_TRUE(MarkedByTheTimer(window));
        EXPECT_TRUE(window.Reports.empty());
        EXPECT_EQ(window.Verdict(8), "") << "a wrong answer";
    } else {
        window.Done();
        ASSERT_EQ(window.Reports.size(), 1u);
        EXPECT_EQ(window.Reports[0], "Пример 8, числитель ответа: «1 1» — не целое число");
        window.Type("V80", "1 ");
        window.Done();
        EXPECT_EQ(window.Reports.size(), 1u);
        EXPECT_EQ(window.Verdict(8), "Верно!");
    }
    EXPECT_EQ(window.Verdict(3), "Верно!");
    EXPECT_EQ(window.Verdict(6), "Верно!");
    EXPECT_EQ(window.Verdict(4), "Не верно!");
    EXPECT_EQ(window.Box("V30").Text(), " 11");
}

INSTANTIATE_TEST_SUITE_P(Window, Blanks, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TimeOut" : "Done"; });

// After a marking the focus is on the first box, never by itself on the
// covered "Старт!", whether "Готово!" was clicked, pressed from the
// keyboard, or the time ran out.
struct MarkingCase {
    const char* Name;
    void (*Mark)(const FormDriver&);
};

class FocusAfterMarking : public testing::TestWithParam<MarkingCase> {};

TEST_P(FocusAfterMarking, IsOnTheFirstBox) {
    FormDriver window;
    window.Start();
    window.Answer(1, kCorrect[0]);
    window.Answer(7, kCorrect[6]);
    GetParam().Mark(window);
    ASSERT_FALSE(window.Form->Button2->Visible());
    EXPECT_EQ(window.Focused(), "V10");
    // A stray Space goes into the box, not to "Старт!".
    Testing::Press(TKey::Space);
    EXPECT_EQ(window.Verdict(1), "Верно!");
    EXPECT_EQ(window.Verdict(7), "Верно!");
    EXPECT_EQ(window.Box("V71").Text(), "3");
    EXPECT_EQ(window.Form->C->Caption(), kGrade2);
    EXPECT_FALSE(window.Form->Timer1->Enabled());
}

const MarkingCase kMarkings[] = {
    {"Click", [](const FormDriver& w) { w.Done(); }},
    {"Space",
     [](const FormDriver& w) {
         w.Form->Button2->SetFocus();
         Testing::Press(TKey::Space);
     }},
    {"Enter",
     [](const FormDriver& w) {
         w.Form->Button2->SetFocus();
         Testing::Press(TKey::Enter);
     }},
    {"TimeOut",
     [](const FormDriver& w) {
         w.Form->Timer1->SetInterval(1);
         w.Form->Timer1->SetEnabled(false);
         w.Form->Timer1->SetEnabled(true);
         MarkedByTheTimer(w);
     }},
};

INSTANTIATE_TEST_SUITE_P(Window, FocusAfterMarking, testing::ValuesIn(kMarkings),
                         [](const auto& info) { return info.param.Name; });

// The marked test is what the teacher reads: until the next "Старт!" no key
// changes a box, not a held Space, typing, Backspace, a paste or Ctrl+Z
// bringing back an earlier answer. The boxes can still be reached, read and
// selected.
class MarkedBoxes : public testing::TestWithParam<MarkingCase> {};

TEST_P(MarkedBoxes, KeepWhatWasMarkedUntilTheNextStart) {
    FormDriver window;
    window.Start();
    window.Type("E7", "2");
    window.Answer(7, kCorrect[6]);
    window.Type("V10", "5"); // an earlier answer, for Ctrl+Z to bring back
    window.Answer(1, kCorrect[0]);
    GetParam().Mark(window);
    ASSERT_FALSE(window.Form->Button2->Visible());
    ASSERT_EQ(window.Verdict(1), "Верно!");

    const auto strayKeys = [] {
        Testing::Press(TKey::Space);
        Testing::Press(TKey::Space);
        Testing::Type("7");
        Testing::Press(TKey::Backspace);
        Testing::Paste("3");
        Testing::Press(TKey::Undo);
        Testing::Press(TKey::Undo);
    };
    ASSERT_EQ(window.Focused(), "V10");
    strayKeys();
    Testing::Click(window.Box("E7"));
    EXPECT_EQ(window.Focused(), "E7");
    strayKeys();
    window.Box("V71").SetFocus();
    window.Box("V71").SelectAll();
    strayKeys();
    for (int number = 1; number <= kProblemCount; ++number) {
        const TAnswer expected = number == 1 ? kCorrect[0] : number == 7 ? kCorrect[6] : TAnswer{};
        const TAnswer answered = window.Answered(number);
        EXPECT_EQ(answered.Num, expected.Num) << number;
        EXPECT_EQ(answered.Den, expected.Den) << number;
        EXPECT_EQ(answered.Whole, expected.Whole) << number;
    }
    window.Box("V71").SelectAll();
    EXPECT_EQ(window.Box("V71").SelText(), kCorrect[6].Den);
    EXPECT_EQ(window.Verdict(1), "Верно!");
    EXPECT_EQ(window.Verdict(7), "Верно!");

    // A new test, from the keyboard on the covered "Старт!", takes typing
    // (its ten minutes whole, however the last one ended).
    window.Form->Timer1->SetInterval(TForm1::kTestLengthMs);
    window.Form->Button1->SetFocus();
    Testing::Press(TKey::Space);
    ASSERT_TRUE(window.Form->Button2->Showing());
    ASSERT_EQ(window.Focused(), "V10");
    Testing::Type("5");
    window.Type("V71", "1");
    Testing::Paste("2");
    EXPECT_EQ(window.Box("V10").Text(), "5");
    EXPECT_EQ(window.Box("V71").Text(), "12");
}

INSTANTIATE_TEST_SUITE_P(Window, MarkedBoxes, testing::ValuesIn(kMarkings),
                         [](const auto& info) { return info.param.Name; });

// A box takes no more than a number the marking can name: a page of text
// pasted by mistake, or a key held down, stops at 20 characters.
struct LongTextCase {
    const char* Name;
    std::string Before;
    void (*Enter)(const std::string&);
    std::string Text;
    std::string After;
};

class LongText : public testing::TestWithParam<LongTextCase> {};

TEST_P(LongText, StopsAtTwentyCharacters) {
    const LongTextCase& text = GetParam();
    FormDriver window;
    window.Start();
    window.Type("V11", "12");
    window.Type("V10", text.Before);
    text.Enter(text.Text);
    ASSERT_EQ(window.Box("V10").Text().size(), text.After.size());
    EXPECT_EQ(window.Box("V10").Text(), text.After);
    window.Done();
    EXPECT_EQ(window.Reports, std::vector<std::string>{"Пример 1, числитель ответа: «" +
                                                       text.After + "» — слишком большое число"});
}

INSTANTIATE_TEST_SUITE_P(
    Window, LongText,
    testing::Values(LongTextCase{"Typed", "", Testing::Type, std::string(25, '9'),
                                 std::string(20, '9')},
                    LongTextCase{"PastedPage", "", Testing::Paste, std::string(30000, '9'),
                                 std::string(20, '9')},
                    LongTextCase{"PastedAfterText", "12", Testing::Paste, std::string(30, '3'),
                                 "12" + std::string(18, '3')}),
    [](const auto& info) { return info.param.Name; });

TEST(Window, EveryBoxTakesTwentyCharacters) {
    FormDriver window;
    window.Start();
    for (const std::string& name : kBoxOrder) {
        window.Box(name).SetFocus();
        Testing::Paste(std::string(30000, '1'));
        EXPECT_EQ(window.Box(name).Text().size(), 20u) << name;
    }
}

// Closing the window throws a test being answered away: while one is
// answered (after "Старт!", an error box too, until the marking) the window
// asks first, and «Нет» keeps the test as it was. Before "Старт!" and after
// the marking it closes at once. The window system's close comes to the
// question, as the title bar's ✕ and Alt+F4 do.
enum class TStage { BeforeStart, Answered, AfterAnError, Marked, TimedOut };

struct ClosingCase {
    const char* Name;
    TStage Stage;
    bool SaysYes;
    bool Asks;
    bool Closes;
};

class Closing : public testing::TestWithParam<ClosingCase> {};

TEST_P(Closing, AsksFirstWhileATestIsAnswered) {
    const ClosingCase& closing = GetParam();
    FormDriver window;
    window.SaysYes = closing.SaysYes;
    if (closing.Stage != TStage::BeforeStart) {
        window.Start();
        window.Answer(1, kCorrect[0]);
    }
    if (closing.Stage == TStage::AfterAnError) {
        window.Answer(2, {"", "x", "4"});
        window.Done();
        ASSERT_EQ(window.Reports.size(), 1u);
    } else if (closing.Stage == TStage::Marked) {
        window.Done();
    } else if (closing.Stage == TStage::TimedOut) {
        window.Form->Timer1->SetInterval(50);
        ASSERT_TRUE(MarkedByTheTimer(window));
    }
    const bool timing = window.Form->Timer1->Enabled();

    Testing::CloseWindow(*window.Form);

    EXPECT_EQ(window.Questions, closing.Asks ? std::vector<std::string>{TForm1::kCloseQuestion}
                                             : std::vector<std::string>{});
    if (closing.Closes) {
        EXPECT_TRUE(Testing::WaitUntil([&] { return !window.Form->Showing(); }))
            << "the window is still open";
        return;
    }
    EXPECT_TRUE(window.Form->Showing());
    EXPECT_TRUE(window.Form->Button2->Showing());
    EXPECT_EQ(window.Form->Timer1->Enabled(), timing);
    EXPECT_EQ(window.Answered(1).Num, kCorrect[0].Num);
    EXPECT_EQ(window.Answered(1).Den, kCorrect[0].Den);
    EXPECT_EQ(window.Exercise(1), "1/2 + 1/3");
    EXPECT_TRUE(window.NothingMarked());
    // The test goes on.
    window.Answer(2, kCorrect[1]);
    window.Done();
    EXPECT_EQ(window.Verdict(1), "Верно!");
    EXPECT_EQ(window.Verdict(2), "Верно!");
}

// The ten minutes may run out while the question is open: the test is
// marked behind it, and the window stays to show the marked test, whatever
// the answer.
class ClosingAtTheTimeOut : public testing::TestWithParam<bool> {};

TEST_P(ClosingAtTheTimeOut, LeavesTheMarkedTestOnTheScreen) {
    FormDriver window;
    window.Start();
    window.Answer(1, kCorrect[0]);
    Application->SetQuestionAnswerer([&](const std::string& question) {
        window.Questions.push_back(question);
        TClock::Skip(std::chrono::milliseconds(TForm1::kTestLengthMs + 1000));
        EXPECT_TRUE(MarkedByTheTimer(window)) << "the time-out waited for the question";
        return GetParam();
    });

    Testing::CloseWindow(*window.Form);

    EXPECT_EQ(window.Questions, std::vector<std::string>{TForm1::kCloseQuestion});
    RunFor(200);
    EXPECT_TRUE(window.Form->Showing()) << "the marked test was closed unseen";
    EXPECT_EQ(window.Verdict(1), "Верно!");
    EXPECT_EQ(window.Form->C->Caption(), kGrade2);
    // Once seen, it closes at once.
    Testing::CloseWindow(*window.Form);
    EXPECT_TRUE(Testing::WaitUntil([&] { return !window.Form->Showing(); }));
    EXPECT_EQ(window.Questions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Window, ClosingAtTheTimeOut, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });

INSTANTIATE_TEST_SUITE_P(
    Window, Closing,
    testing::Values(ClosingCase{"BeforeStart", TStage::BeforeStart, false, false, true},
                    ClosingCase{"AnsweredKeptByNo", TStage::Answered, false, true, false},
                    ClosingCase{"AnsweredClosedByYes", TStage::Answered, true, true, true},
                    ClosingCase{"AfterAnErrorKeptByNo", TStage::AfterAnError, false, true, false},
                    ClosingCase{"Marked", TStage::Marked, false, false, true},
                    ClosingCase{"TimedOut", TStage::TimedOut, false, false, true}),
    [](const auto& info) { return info.param.Name; });
// "Старт!" has the focus as soon as the window shows: its key starts the
// test with no Tab before it.
class KeyAtTheStart : public testing::TestWithParam<TKey> {};

TEST_P(KeyAtTheStart, PressesStart) {
    FormDriver window;
    EXPECT_EQ(window.Focused(), "Button1");
    Testing::Press(GetParam());
    EXPECT_TRUE(window.Form->Button2->Showing());
    EXPECT_TRUE(window.Form->Timer1->Enabled());
    EXPECT_EQ(window.Focused(), "V10");
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyAtTheStart, testing::Values(TKey::Space, TKey::Enter),
                         [](const auto& info) {
                             return info.param == TKey::Space ? "Space" : "Enter";
                         });

// What a control shows and tells a screen reader: its text, colour,
// visibility, place and accessible texts. Controls without a name are
// known by their place among the form's components.
std::map<std::string, std::string> Snapshot(const TForm& form) {
    std::map<std::string, std::string> shown;
    std::size_t index = 0;
    for (const auto& component : form.Components()) {
        const auto* control = dynamic_cast<const TControl*>(component.get());
        std::string name = component->Name();
        if (name.empty()) {
            name = "#";
            name += std::to_string(index);
        }
        ++index;
        if (!control) {
            continue;
        }
        std::ostringstream out;
        if (const auto* label = dynamic_cast<const TLabel*>(control)) {
            out << "«" << label->Caption() << "» in " << label->Font().Color;
            // An empty label shows nothing, wherever it stands.
            if (!label->Caption().empty()) {
                const TRect bounds = label->Bounds();
                out << " at " << bounds.Left << "," << bounds.Top << " " << bounds.Width << "×"
                    << bounds.Height;
            }
            out << "; ";
        } else if (const auto* box = dynamic_cast<const TEdit*>(control)) {
            out << "«" << box->Text() << "»" << (box->ReadOnly() ? " read-only" : "") << "; ";
        }
        out << (control->Visible() ? "shown" : "hidden") << "; named «" << control->AccessibleName()
            << "», described «" << control->AccessibleDescription() << "»";
        shown[name] = out.str();
    }
    return shown;
}

// A second test starts as clean as the first test of a new window: every
// box (V and E), key (O and C), verdict and its colour, the grade and what a
// screen reader is told, whatever the first test left. The first test fills
// every box and gets every kind of mark.
TEST(Window, ASecondTestStartsAsCleanAsTheFirst) {
    const std::vector<int32_t> largest = {9, 9, 9, 9, 7, 8, 6, 6, 7, 7, 7};
    std::vector<int32_t> zerosThenLargest(11, 0);
    zerosThenLargest.insert(zerosThenLargest.end(), largest.begin(), largest.end());

    std::map<std::string, std::string> first;
    {
        FormDriver fresh(largest);
        fresh.Start();
        first = Snapshot(*fresh.Form);
    }

    FormDriver window(zerosThenLargest);
    window.Start();
    for (int number = 1; number <= kProblemCount; ++number) {
        window.Answer(number, number <= 5   ? kCorrect[number - 1]
                              : number <= 8 ? TAnswer{"5", "1", "1000"}
                                            : TAnswer{"1", "1", "0"}); // "Не верно!"
    }
    window.Done();
    ASSERT_EQ(window.Verdict(1), "Верно!");
    ASSERT_EQ(window.Verdict(6), "");
    ASSERT_EQ(window.Verdict(9), "Не верно!");
    ASSERT_TRUE(window.Reports.empty());
    window.Form->Button1->SetFocus();
    Testing::Press(TKey::Space);
    ASSERT_TRUE(window.Form->Button2->Showing());

    const std::map<std::string, std::string> second = Snapshot(*window.Form);
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [name, shown] : first) {
        EXPECT_EQ(second.at(name), shown) << name;
    }
}

TEST(Keyboard, ANewStartIsANewTest) {
    FormDriver window;
    window.Start();
    window.Answer(1, kCorrect[0]);
    window.Done();
    EXPECT_FALSE(window.Form->Timer1->Enabled());

    // "Старт!" lies under the exercises: once the test is marked, the
    // keyboard reaches it, last in the order.
    window.Box(kBoxOrder.back()).SetFocus();
    Testing::Press(TKey::Tab);
    ASSERT_EQ(window.Focused(), "Button1");
    Testing::Press(TKey::Space);

    EXPECT_TRUE(window.Form->Timer1->Enabled());
    EXPECT_TRUE(window.Form->Button2->Showing());
    EXPECT_EQ(window.Focused(), "V10");
    EXPECT_EQ(window.Box("V10").Text(), "");
    EXPECT_EQ(window.Text("O10"), "");
    EXPECT_EQ(window.Text("C5"), "");
    EXPECT_EQ(window.Verdict(1), "");
    EXPECT_EQ(window.VerdictColor(1), clRed);
    EXPECT_EQ(window.Form->C->Caption(), "");
    EXPECT_EQ(window.Exercise(1), "1/2 + 1/3");
}

TEST(Keyboard, AStraySpaceAfterDoneKeepsTheMarkedTest) {
    FormDriver window;
    window.Start();
    window.Answer(1, kCorrect[0]);
    window.Form->Button2->SetFocus();
    Testing::Press(TKey::Space);
    EXPECT_FALSE(window.Form->Button2->Visible());
    Testing::Press(TKey::Space);
    EXPECT_EQ(window.Verdict(1), "Верно!");
    EXPECT_EQ(window.Form->C->Caption(), kGrade2);
    EXPECT_FALSE(window.Form->Timer1->Enabled());
}

TEST(Keyboard, TypingGoesToTheAnswersAfterStart) {
    FormDriver window;
    window.Start();
    Testing::Type("5");
    EXPECT_EQ(window.Box("V10").Text(), "5");
}

// While a test is answered, Tab and Shift+Tab go round the boxes and
// "Готово!"; the covered "Старт!" is not among them.
TEST(Keyboard, TabWalksTheBoxesAndDoneWhileATestIsAnswered) {
    FormDriver window;
    window.Start();
    ASSERT_EQ(window.Focused(), "V10");
    std::vector<std::string> forward(kBoxOrder.begin() + 1, kBoxOrder.end());
    forward = Concat(forward, {"Button2", "V10"});
    EXPECT_EQ(Walk(window, TKey::Tab, forward.size()), forward);

    std::vector<std::string> back(kBoxOrder.rbegin(), kBoxOrder.rend());
    back = Concat({"Button2"}, back);
    EXPECT_EQ(Walk(window, TKey::BackTab, back.size()), back);
}

// Once the test is marked, "Старт!" is back, after the last box.
TEST(Keyboard, TabReachesStartOnceTheTestIsMarked) {
    FormDriver window;
    window.Start();
    window.Done();
    ASSERT_EQ(window.Focused(), "V10");
    std::vector<std::string> forward(kBoxOrder.begin() + 1, kBoxOrder.end());
    forward = Concat(forward, {"Button1", "V10"});
    EXPECT_EQ(Walk(window, TKey::Tab, forward.size()), forward);
    EXPECT_EQ(Walk(window, TKey::BackTab, 2),
              (std::vector<std::string>{"Button1", kBoxOrder.back()}));
}

// Shift+Tab from the first box, or Tab past "Готово!", used to land on the
// covered "Старт!", where one Space threw every typed answer away.
TEST(Keyboard, StartCannotTakeTheFocusWhileATestIsAnswered) {
    FormDriver window;
    window.Start();
    window.Answer(1, kCorrect[0]);
    window.Answer(8, kCorrect[7]);

    window.Box("V10").SetFocus();
    Testing::Press(TKey::BackTab);
    EXPECT_EQ(window.Focused(), "Button2");
    Testing::Press(TKey::Tab);
    EXPECT_EQ(window.Focused(), "V10");
    // Space there types into the box; the test goes on as it was.
    Testing::Press(TKey::Space);
    EXPECT_EQ(window.Answered(8).Whole, "1");
    EXPECT_EQ(window.Box("V11").Text(), "12");
    EXPECT_EQ(window.Exercise(8), "2 1/2 - 1 1/3");
    EXPECT_TRUE(window.Form->Timer1->Enabled());
    EXPECT_TRUE(window.NothingMarked());

    // Shift+Tab from the first box reaches "Готово!": Space there marks
    // the answers typed.
    window.Type("V10", "10");
    window.Box("V10").SetFocus();
    Testing::Press(TKey::BackTab);
    ASSERT_EQ(window.Focused(), "Button2");
    Testing::Press(TKey::Space);
    EXPECT_EQ(window.Verdict(1), "Верно!");
    EXPECT_EQ(window.Verdict(8), "Верно!");
    EXPECT_EQ(window.Box("V10").Text(), "10");
}

// While a test is answered, the covered "Старт!" cannot be pressed in any
// way: a new test would throw the answers away and start the clock again.
struct CoveredStartCase {
    const char* Name;
    std::function<void(const FormDriver&)> Press;
};

class CoveredStart : public testing::TestWithParam<CoveredStartCase> {};

TEST_P(CoveredStart, CannotBePressed) {
    // A second test would draw other exercises than the first.
    FormDriver window(std::vector<int32_t>(11, 1));
    window.Start();
    const std::vector<std::string> exercises = [&] {
        std::vector<std::string> shown;
        for (int number = 1; number <= kProblemCount; ++number) {
            shown.push_back(window.Exercise(number));
        }
        return shown;
    }();
    window.Answer(1, {"", "5", "12"});
    window.Answer(8, {"1", "1", "12"});
    window.Box("V20").SetFocus();

    GetParam().Press(window);
    Testing::ProcessMessages();

    EXPECT_FALSE(window.Form->Button1->Visible());
    EXPECT_FALSE(window.Form->Button1->Enabled());
    EXPECT_FALSE(window.Form->Label1->Visible());
    for (int number = 1; number <= kProblemCount; ++number) {
        EXPECT_EQ(window.Exercise(number), exercises.at(number - 1)) << number;
    }
    EXPECT_EQ(window.Answered(1).Den, "12");
    EXPECT_EQ(window.Answered(8).Whole, "1");
    EXPECT_TRUE(window.NothingMarked());
    EXPECT_TRUE(window.Form->Timer1->Enabled());
    EXPECT_TRUE(window.Form->Button2->Showing());
    EXPECT_TRUE(window.Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Window, CoveredStart,
    testing::Values(CoveredStartCase{"ByTheMouse",
                                     [](const FormDriver& w) { Testing::Click(*w.Form->Button1); }},
                    CoveredStartCase{"ByTheKeyboard",
                                     [](const FormDriver& w) {
                                         w.Form->Button1->SetFocus();
                                         Testing::Press(TKey::Space);
                                         Testing::Press(TKey::Enter);
                                     }},
                    // Where a screen reader's action and a click message from another
                    // program end.
                    CoveredStartCase{"ByItsPress",
                                     [](const FormDriver& w) { w.Form->Button1->Click(); }},
                    // Another program can enable and show any window through the
                    // system, and then click it.
                    CoveredStartCase{"UncoveredByAnotherProgram",
                                     [](const FormDriver& w) {
                                         w.Form->Button1->SetEnabled(true);
                                         w.Form->Button1->SetVisible(true);
                                         w.Form->Button1->Click();
                                     }}),
    [](const auto& info) { return info.param.Name; });

// Enter and the keypad's Enter press the focused button, as Space does.
struct EnterCase {
    const char* Name;
    TKey Key;
};

class EnterKey : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterKey, PressesTheFocusedButton) {
    FormDriver window;
    window.Form->Button1->SetFocus();
    ASSERT_EQ(window.Focused(), "Button1");
    Testing::Press(GetParam().Key);
    ASSERT_TRUE(window.Form->Button2->Showing()) << "Enter did not start a test";
    EXPECT_EQ(window.Focused(), "V10");

    window.Answer(1, kCorrect[0]);
    window.Form->Button2->SetFocus();
    Testing::Press(GetParam().Key);
    ASSERT_FALSE(window.Form->Button2->Visible()) << "Enter did not mark the test";
    EXPECT_EQ(window.Verdict(1), "Верно!");

    window.Box(kBoxOrder.back()).SetFocus();
    Testing::Press(TKey::Tab);
    ASSERT_EQ(window.Focused(), "Button1");
    Testing::Press(GetParam().Key);
    EXPECT_TRUE(window.Form->Button2->Showing()) << "Enter did not start a new test";
    EXPECT_EQ(window.Verdict(1), "");
}

INSTANTIATE_TEST_SUITE_P(Keyboard, EnterKey,
                         testing::Values(EnterCase{"Enter", TKey::Enter},
                                         EnterCase{"KeypadEnter", TKey::KeypadEnter}),
                         [](const auto& info) { return info.param.Name; });

TEST(ScreenReader, SaysEachExerciseAsAWhole) {
    FormDriver window;
    window.Start();
    const auto number = [&](int n) {
        for (const auto& component : window.Form->Components()) {
            const auto* label = dynamic_cast<const TLabel*>(component.get());
            if (label && label->Parent() == window.Form->GroupBox1 &&
                label->Caption() == std::to_string(n) + ")") {
                return label->AccessibleName();
            }
        }
        return std::string("no label ") + std::to_string(n) + ")";
    };
    EXPECT_EQ(number(1), "Пример 1: 1/2 плюс 1/3");
    EXPECT_EQ(number(5), "Пример 5: 1 целая 1/2 плюс 2");
    EXPECT_EQ(number(6), "Пример 6: 2 минус 2/3");
    EXPECT_EQ(number(7), "Пример 7: 4 минус 2 целых 1/3");
    EXPECT_EQ(number(10), "Пример 10: 2 целых 1/3 минус 6/7");
    EXPECT_EQ(window.Box("E8").AccessibleDescription(), "Пример 8: 2 целых 1/2 минус 1 целая 1/3");
    window.Done();
    EXPECT_EQ(window.Label("B6").AccessibleDescription(), "Правильный ответ: 1 целая 1/3");
    EXPECT_EQ(window.Label("B1").AccessibleDescription(), "Правильный ответ: 5/6");
}

TEST(ScreenReader, EveryBoxHasASpokenName) {
    FormDriver window;
    EXPECT_EQ(window.Box("V31").AccessibleName(), "Пример 3, знаменатель ответа");
    EXPECT_EQ(window.Box("V100").AccessibleName(), "Пример 10, числитель ответа");
    EXPECT_EQ(window.Box("E6").AccessibleName(), "Пример 6, целая часть ответа");
    const auto spoken = [](TAnswerBox box) {
        return box == TAnswerBox::Num   ? "числитель ответа"
               : box == TAnswerBox::Den ? "знаменатель ответа"
                                        : "целая часть ответа";
    };
    for (int number = 1; number <= kProblemCount; ++number) {
        for (const TAnswerBox box : AnswerBoxes(number)) {
            EXPECT_EQ(window.Box(number, box).AccessibleName(),
                      "Пример " + std::to_string(number) + ", " + spoken(box))
                << BoxName(number, box);
        }
    }
}

// Once the test is marked, every box says its exercise's verdict and key,
// and the group of the exercises says the count and the grade, which a
// screen reader speaks as the focus comes back into it. A new test says
// only its exercises again.
TEST(ScreenReader, SaysTheMarkingWithEveryBox) {
    FormDriver window;
    window.Start();
    window.Answer(1, kCorrect[0]);
    window.Answer(3, {"", "1", "7"});
    window.Answer(6, kCorrect[5]);
    window.Done();

    const struct {
        int Number;
        std::string Speech;
    } marked[] = {
        {1, "Пример 1: 1/2 плюс 1/3. Верно! Правильный ответ: 5/6"},
        {2, "Пример 2: 1/2 плюс 1/4. Не верно! Правильный ответ: 3/4"},
        {3, "Пример 3: 1/2 минус 1/3. Правильный ответ: 1/6"},
        {6, "Пример 6: 2 минус 2/3. Верно! Правильный ответ: 1 целая 1/3"},
        {10, "Пример 10: 2 целых 1/3 минус 6/7. Не верно! Правильный ответ: 1 целая 10/21"},
    };
    for (const auto& [number, speech] : marked) {
        for (const TAnswerBox box : AnswerBoxes(number)) {
            EXPECT_EQ(window.Box(number, box).AccessibleDescription(), speech)
                << BoxName(number, box);
        }
    }
    EXPECT_EQ(window.Form->GroupBox1->AccessibleName(),
              "Тест проверен. Верных ответов: 2 из 10. " + kGrade2);

    // The covered "Старт!", from the keyboard.
    window.Form->Button1->SetFocus();
    Testing::Press(TKey::Space);
    EXPECT_EQ(window.Box("V10").AccessibleDescription(), "Пример 1: 1/2 плюс 1/3");
    EXPECT_EQ(window.Box("E10").AccessibleDescription(), "Пример 10: 2 целых 1/3 минус 6/7");
    EXPECT_EQ(window.Form->GroupBox1->AccessibleName(), "");
}
