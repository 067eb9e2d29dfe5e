// The clock of the timers in a browser. The page's monotonic clock
// (performance.now) does not run on while the computer sleeps on every
// system; the date does, but can be set back. Each reading moves the clock
// on by the more of the two since the last, so that a sleep counts and no
// setting of the date winds the clock back.

#include "Clock.h"

#include <emscripten/html5.h>

#include <algorithm>

std::chrono::milliseconds TClock::SystemNow() {
    static double lastMonotonic = emscripten_performance_now();
    static double lastDate = emscripten_date_now();
    static double now = lastMonotonic;
    const double monotonic = emscripten_performance_now();
    const double date = emscripten_date_now();
    now += std::max({0.0, monotonic - lastMonotonic, date - lastDate});
    lastMonotonic = monotonic;
    lastDate = date;
    return std::chrono::milliseconds(static_cast<long long>(now));
}
