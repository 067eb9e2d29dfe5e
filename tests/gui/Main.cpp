// The contract's main: one application object for every test, with no
// error or question box that a test does not ask for.

#include "SampleForm.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    TApplication application(argc, argv);
    application.Initialize();
    FailOnUnaskedBoxes();
    return RUN_ALL_TESTS();
}
