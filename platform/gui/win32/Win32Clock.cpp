// The clock of the timers on Windows: GetTickCount64 counts sleep and
// hibernation, as QueryUnbiasedInterruptTime does not.

#include "Clock.h"

#include <windows.h>

std::chrono::milliseconds TClock::SystemNow() {
    return std::chrono::milliseconds(GetTickCount64());
}
