#pragma once

// The time by a clock that runs on while the computer sleeps or hibernates,
// so that a timer's interval counts the time a laptop's lid was shut. The
// backend reads the system's own: CLOCK_BOOTTIME on Linux, GetTickCount64
// on Windows.

#include <chrono>

class TClock {
public:
    // Since a fixed point of the system's.
    static std::chrono::milliseconds Now() { return SystemNow() + FSkipped; }

    // Moves the clock on, as a sleep of the computer does: for the tests.
    static void Skip(std::chrono::milliseconds time) { FSkipped += time; }

private:
    static std::chrono::milliseconds SystemNow();

    static inline std::chrono::milliseconds FSkipped{0};
};
