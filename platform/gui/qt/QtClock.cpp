// The clock of the timers on Linux: CLOCK_BOOTTIME counts a suspend, as
// CLOCK_MONOTONIC, which the toolkit's timers count by, does not.

#include "Clock.h"

#include <time.h>

std::chrono::milliseconds TClock::SystemNow() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::nanoseconds(now.tv_nsec));
}
