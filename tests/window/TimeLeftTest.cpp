// The time left as the window shows and a screen reader says it, at the
// edges of its minutes and seconds.

#include "TimeLeft.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

struct TTimeLeftCase {
    int Left; // milliseconds
    const char* Text;
    // The verb and noun agree with the number: «Осталась» goes with 1 and 21, but 11 takes
    // «Осталось 11 секунд».
    const char* Speech;
    // Stays the same through the whole last minute, while Text and Speech count its seconds.
    const char* Description;
    // Time until Text changes; Description may stay as it is, as from 59000 to 58000.
    int UntilChange; // milliseconds
};

// The rows fit seconds rounded up, then minutes rounded down: 240500 ms counts as 241 s, so 4 min,
// and holds until 239000 ms, 1500 ms later. From 59000 ms down, seconds are shown.
constexpr TTimeLeftCase kTimesLeft[] = {
    {600000, "Осталось 10 мин", "Осталось 10 минут", "Осталось 10 минут", 1000},
    {599999, "Осталось 10 мин", "Осталось 10 минут", "Осталось 10 минут", 999},
    {599000, "Осталось 9 мин", "Осталось 9 минут", "Осталось 9 минут", 60000},
    {420000, "Осталось 7 мин", "Осталось 7 минут", "Осталось 7 минут", 1000},
    {300000, "Осталось 5 мин", "Осталось 5 минут", "Осталось 5 минут", 1000},
    {240500, "Осталось 4 мин", "Осталось 4 минуты", "Осталось 4 минуты", 1500},
    {120000, "Осталось 2 мин", "Осталось 2 минуты", "Осталось 2 минуты", 1000},
    {119000, "Осталось 1 мин", "Осталась 1 минута", "Осталась 1 минута", 60000},
    {60000, "Осталось 1 мин", "Осталась 1 минута", "Осталась 1 минута", 1000},
    {59999, "Осталось 1 мин", "Осталась 1 минута", "Осталась 1 минута", 999},
    {59000, "Осталось 59 с", "Осталось 59 секунд", "Осталось меньше минуты", 1000},
    {22000, "Осталось 22 с", "Осталось 22 секунды", "Осталось меньше минуты", 1000},
    {21000, "Осталось 21 с", "Осталась 21 секунда", "Осталось меньше минуты", 1000},
    {12000, "Осталось 12 с", "Осталось 12 секунд", "Осталось меньше минуты", 1000},
    {11000, "Осталось 11 с", "Осталось 11 секунд", "Осталось меньше минуты", 1000},
    {10000, "Осталось 10 с", "Осталось 10 секунд", "Осталось меньше минуты", 1000},
    {1000, "Осталось 1 с", "Осталась 1 секунда", "Осталось меньше минуты", 1000},
    {1, "Осталось 1 с", "Осталась 1 секунда", "Осталось меньше минуты", 1},
};

class TimesLeft : public testing::TestWithParam<TTimeLeftCase> {};

TEST_P(TimesLeft, AreShownAndSaid) {
    const TTimeLeftCase& c = GetParam();
    const TTimeLeft left{milliseconds(c.Left)};
    EXPECT_EQ(left.Text(), c.Text);
    EXPECT_EQ(left.Speech(), c.Speech);
    EXPECT_EQ(left.Description(), c.Description);
    // The exact time is passed in again because equal objects can have different waits: 600000 and
    // 599999 both show 10 min, yet wait 1000 and 999 ms.
    EXPECT_EQ(left.UntilChange(milliseconds(c.Left)), milliseconds(c.UntilChange));
    // Both sides of the edge are checked: from 599999, 599000 must compare unequal and 599001
    // still equal, so equality follows what is shown, not the milliseconds.
    const milliseconds changed{c.Left - c.UntilChange};
    EXPECT_NE(TTimeLeft(changed), left) << "the text changes when it says";
    EXPECT_EQ(TTimeLeft(changed + milliseconds(1)), left) << "and not before";
}

// The names come from Left alone, so two rows with the same Left would clash; GoogleTest needs
// unique names.
INSTANTIATE_TEST_SUITE_P(TimeLeft, TimesLeft, testing::ValuesIn(kTimesLeft),
                         [](const auto& info) { return std::to_string(info.param.Left) + "ms"; });

struct TAnnouncementCase {
    int Before; // milliseconds left when it was last shown
    int Now;
    // True when the minutes shown reach or pass 5 or 1 on the way from Before to Now; leaving 5,
    // as from 300000 to 299000, does not count.
    bool Announced;
};

// The text turns to 5 minutes at 5:59 left, and to 1 minute at 1:59.
constexpr TAnnouncementCase kAnnouncements[] = {
    {600000, 599000, false}, {360000, 359000, true}, {359000, 300000, false},
    {300000, 299000, false}, {120000, 119000, true}, {60000, 59000, false},
    {2000, 1000, false},     {600000, 240000, true}, // woken after a sleep past 5 minutes
    {400000, 30000, true},                           // past both at once: said once
};

TEST(TimeLeft, IsSaidUnaskedAtFiveMinutesAndAtOneMinute) {
    for (const TAnnouncementCase& c : kAnnouncements) {
        // The newer time is the object, and the one shown before it is the argument.
        EXPECT_EQ(TTimeLeft(milliseconds(c.Now)).Announced(TTimeLeft(milliseconds(c.Before))),
                  c.Announced)
            << c.Before << " ms to " << c.Now << " ms";
    }
}

// A deadline passed by 5 seconds still reads as 0 с, with no minus sign.
TEST(TimeLeft, NeverBelowNothing) {
    EXPECT_EQ(TTimeLeft(milliseconds(-5000)).Text(), "Осталось 0 с");
}

} // namespace
