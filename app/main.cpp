/*
 * Sets up the application, creates its form and runs it, passing escaping standard exceptions to
 * ShowException.
 */
#include "Application.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    try {
        application.Initialize();
        application.CreateForm(Form1);
        application.Run();
    } catch (const std::exception& error) {
        application.ShowException(error);
    }
    return 0;
}
