// The learning platform: a program started on its own has none, and a test
// kept on one comes back as it was kept.

#include "LearningPlatform.h"

#include <gtest/gtest.h>

#include <string>

TEST(LearningPlatform, AProgramStartedOnItsOwnHasNoneAndKeepsNothing) {
    EXPECT_FALSE(PlatformPresent());
    EXPECT_FALSE(PlatformHandedIn());
    EXPECT_FALSE(PlatformKeptTest());
    bool asked = false;
    PlatformKeepTests([&] {
        asked = true;
        return std::optional<TKeptTest>();
    });
    PlatformHandIn({100, true, {{1, "Пример 1", "1/2", "1/2", true}}});
    EXPECT_FALSE(asked);
    EXPECT_FALSE(PlatformHandedIn());
}

TEST(LearningPlatform, AKeptTestComesBackAsItWasKept) {
    const TKeptTest tests[] = {
        {{0, 1, 2, 10, 2147483647}, {"1", "", "-3", " 4 "}, std::chrono::milliseconds(599999)},
        // The separators of the text, its escape and control characters.
        {{5}, {"1,2", "3;4", "50%", "%41", "\t\n", "1/5"}, std::chrono::milliseconds(0)},
        {{}, {"двенадцать", "½", ""}, std::chrono::milliseconds(1)},
    };
    for (const TKeptTest& test : tests) {
        const std::string text = KeptTestText(test);
        EXPECT_EQ(KeptTestFromText(text), test) << text;
    }
}

TEST(LearningPlatform, ATextThatIsNoKeptTestGivesNone) {
    for (const char* text : {"", "1", "1;1,2;600", "2;1;600;a", "1;1,x;600;a", "1;1;6s;a",
                             "1;-;600;a", "1;1;600;%4", "1;1;600;%zz", "1;1;;a", "1;1;600;a;b"}) {
        EXPECT_FALSE(KeptTestFromText(text)) << text;
    }
}
