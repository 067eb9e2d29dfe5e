// A desktop program is launched from no learning platform: it keeps and
// hands in nothing, and its tests are as many as the pupil starts.

#include "LearningPlatform.h"

bool PlatformPresent() {
    return false;
}

bool PlatformHandedIn() {
    return false;
}

std::optional<TKeptTest> PlatformKeptTest() {
    return std::nullopt;
}

void PlatformKeepTests(TTestKeeper) {}

void PlatformHandIn(const TTestResult&) {}
