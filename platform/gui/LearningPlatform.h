#pragma once

// The learning platform the program was launched from, if any: a school's
// platform that takes a marked test into its gradebook and keeps a test
// being answered from one launch to the next. A desktop program has none;
// the web page looks for one in the frames around it and in its opener.
// Nothing here ever shows the pupil an error: a platform that refuses a
// call only goes without what that call would have given it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One exercise of a marked test as the platform records it.
struct TInteraction {
    int Number = 0;          // 1..10: its id on the platform
    std::string Description; // the exercise in words
    std::string Response;    // the answer as typed in its boxes: "1 1/5", "-3/4", ""
    std::string Pattern;     // the correct answer, written the same way
    bool Correct = false;
};

// A marked test as the platform's gradebook takes it.
struct TTestResult {
    int Score = 0; // points of 100
    bool Passed = false;
    std::vector<TInteraction> Interactions;
};

// A test being answered, as the platform keeps it for the next launch: no
// key is ever in it.
struct TKeptTest {
    std::vector<int32_t> Draws;     // what its exercises were drawn from, in order
    std::vector<std::string> Texts; // its boxes' texts, in keyboard order
    std::chrono::milliseconds TimeLeft{0};

    bool operator==(const TKeptTest&) const = default;
};

// The test being answered now, asked for whenever the platform is to keep
// it; nothing while none is answered.
using TTestKeeper = std::function<std::optional<TKeptTest>()>;

// Whether the program was launched from a platform that took it in.
bool PlatformPresent();

// The platform's attempt has been handed in, in this launch or before it:
// another test would be a new attempt, which is the platform's to allow.
bool PlatformHandedIn();

// The test being answered when the last launch ended, with the time it had
// left less the time that has passed since; none if nothing was kept.
std::optional<TKeptTest> PlatformKeptTest();

// The platform keeps the keeper's test as the pupil answers it, and when the
// page is left mid-test it keeps it for the next launch.
void PlatformKeepTests(TTestKeeper keeper);

// Hands the marked test in and ends the attempt.
void PlatformHandIn(const TTestResult& result);

// A kept test as text, and back: none for a text that is not one.
std::string KeptTestText(const TKeptTest& test);
std::optional<TKeptTest> KeptTestFromText(const std::string& text);
