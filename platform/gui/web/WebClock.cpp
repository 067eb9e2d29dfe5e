// The clock of the timers in a browser: the page's monotonic clock
// (performance.now), which does not run on while the computer sleeps on
// every system. The date does; when it has run ahead of the monotonic
// clock by more than a second between two readings, the computer slept,
// and the clock counts that time too. A date set back winds nothing back.

#include "Clock.h"

#include <emscripten/html5.h>

namespace {

// Less than this is the two clocks' own unevenness, not a sleep.
constexpr double kLeastSleepMs = 1000;

} // namespace

std::chrono::milliseconds TClock::SystemNow() {
    static double lastMonotonic = emscripten_performance_now();
    static double lastDate = emscripten_date_now();
    static double now = lastMonotonic;
    const double monotonic = emscripten_performance_now();
    const double date = emscripten_date_now();
    const double ran = monotonic - lastMonotonic;
    const double slept = (date - lastDate) - ran;
    now += ran + (slept > kLeastSleepMs ? slept : 0);
    lastMonotonic = monotonic;
    lastDate = date;
    return std::chrono::milliseconds(static_cast<long long>(now));
}
