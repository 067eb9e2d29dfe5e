// Timers: their events come through the message loop while they are
// enabled; one of interval 0 whenever the program has nothing else to do.

#include "Clock.h"
#include "SampleForm.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

TEST_F(Contract, ATimerFiresThroughTheMessageLoopWhileEnabled) {
    TTimer& timer = Form.AddTimer("Timer");
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    timer.SetInterval(30);
    EXPECT_EQ(timer.Interval(), 30);
    EXPECT_FALSE(timer.Enabled());
    Testing::WaitUntil([] { return false; }, 100);
    EXPECT_EQ(fired, 0) << "a timer is made disabled";
    timer.SetEnabled(true);
    EXPECT_TRUE(Testing::WaitUntil([&] { return fired >= 2; }, 5000));
    timer.SetEnabled(false);
    const int stopped = fired;
    Testing::WaitUntil([] { return false; }, 200);
    EXPECT_EQ(fired, stopped);
}

// A sleep of many intervals: the timer fires once on waking, within a second
// (the system's own timers did not count the sleep), and its next interval
// counts from the wake, not from where the sleep began.
TEST_F(Contract, ATimerFiresOnceOnWakingAndKeepsItsPeriodFromTheWake) {
    using std::chrono::milliseconds;
    using std::chrono::steady_clock;
    constexpr milliseconds kInterval{2000};
    TTimer& timer = Form.AddTimer("Timer");
    std::vector<steady_clock::time_point> fired;
    timer.OnTimer = [&] { fired.push_back(steady_clock::now()); };
    timer.SetInterval(static_cast<int>(kInterval.count()));
    timer.SetEnabled(true);
    const auto asleep = steady_clock::now();
    TClock::Skip(kInterval * 10);
    ASSERT_TRUE(Testing::WaitUntil([&] { return !fired.empty(); }, 5000)) << "no tick on waking";
    const auto woke = fired.front();
    EXPECT_LT(woke - asleep, milliseconds(1700)) << "the wake waited for the interval";
    ASSERT_TRUE(Testing::WaitUntil([&] { return fired.size() >= 2; }, 10000));
    timer.SetEnabled(false);
    const auto period = fired.at(1) - woke;
    EXPECT_GE(period, kInterval - milliseconds(50))
        << "a tick for an interval slept, or the old period";
    EXPECT_LT(period, kInterval + milliseconds(1000));
}

// It fires again and again while the program is idle, and keys are not
// held up by it.
TEST_F(Contract, ATimerOfIntervalZeroFiresWheneverNothingElseWaits) {
    TTimer& idle = Form.AddTimer("Idle");
    int fired = 0;
    idle.OnTimer = [&] {
        ++fired;
        std::this_thread::sleep_for(std::chrono::milliseconds(5)); // some work
    };
    idle.SetInterval(0);
    idle.SetEnabled(true);
    EXPECT_TRUE(Testing::WaitUntil([&] { return fired >= 3; }, 5000));
    Form.First.SetFocus();
    Testing::Type("42");
    EXPECT_EQ(Form.First.Text(), "42") << "keys are held up by the timer";
    const int typed = fired;
    EXPECT_TRUE(Testing::WaitUntil([&] { return fired >= typed + 3; }, 5000));
    idle.SetEnabled(false);
    const int stopped = fired;
    Testing::WaitUntil([] { return false; }, 200);
    EXPECT_EQ(fired, stopped);
}

// A timer that raises an error stops nothing: the error goes to the
// application object and the timer fires again.
TEST_F(Contract, AnErrorInATimerGoesToTheApplicationObject) {
    std::vector<std::string> reported;
    Application->SetExceptionReporter(
        [&](const std::string& message) { reported.push_back(message); });
    TTimer& timer = Form.AddTimer("Failing");
    timer.OnTimer = [] { throw std::runtime_error("деление на ноль"); };
    timer.SetInterval(0);
    timer.SetEnabled(true);
    EXPECT_TRUE(Testing::WaitUntil([&] { return reported.size() >= 2; }, 5000));
    timer.SetEnabled(false);
    FailOnUnaskedBoxes();
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), "Деление на ноль");
}

// What is left of the interval follows the clock the interval is counted
// by, a sleep included, and starts afresh with every enabling.
TEST_F(Contract, ATimerTellsWhatIsLeftOfItsInterval) {
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    TTimer& timer = Form.AddTimer("Deadline");
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    timer.SetInterval(600000);
    EXPECT_EQ(timer.Remaining(), milliseconds(0)) << "a disabled timer has nothing left";
    timer.SetEnabled(true);
    // However long the machine takes between two lines, it is not a minute.
    const auto near = [&](milliseconds expected) {
        return timer.Remaining() <= expected && timer.Remaining() > expected - minutes(1);
    };
    EXPECT_TRUE(near(minutes(10))) << timer.Remaining().count();
    TClock::Skip(minutes(4));
    EXPECT_TRUE(near(minutes(6))) << timer.Remaining().count();
    timer.SetEnabled(false);
    EXPECT_EQ(timer.Remaining(), milliseconds(0));
    timer.SetEnabled(true);
    EXPECT_TRUE(near(minutes(10))) << timer.Remaining().count();
    TClock::Skip(minutes(11));
    EXPECT_EQ(timer.Remaining(), milliseconds(0)) << "the time is up, never below";
    EXPECT_TRUE(Testing::WaitUntil([&] { return fired == 1; }, 5000));
    EXPECT_TRUE(near(minutes(10))) << "the next interval counts from the firing";
    timer.SetEnabled(false);
}
