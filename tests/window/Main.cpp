// The window tests' main: the application object, as the program makes it,
// then the tests. Listing the tests needs no window, so no toolkit either.

#include "FormDriver.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    TApplication application(argc, argv);
    application.Initialize();
    application.SetExceptionReporter(UnexpectedError);
    application.SetQuestionAnswerer(UnexpectedQuestion);
    return RUN_ALL_TESTS();
}
