// The application object at the program's start: an error that escapes the
// creation of the window is shown, and the program carries on with it.

#include "Errors.h"
#include "FormDriver.h"

namespace {

// A window whose creation event fails, with a button to show that it still
// answers.
class TFailingForm : public TForm {
public:
    TFailingForm() : TForm("Form2") {
        SetClientSize(200, 100);
        Button = &Add<TButton>(*this, "Button");
        Button->SetCaption("OK");
        Button->SetBounds({10, 10, 80, 30});
        Button->OnClick = [this] {
            if (++Clicks == 1) {
                throw EZeroDivide("деление на ноль");
            }
        };
        OnCreate = [] { throw EConvertError("«x» — не целое число"); };
    }

    TButton* Button = nullptr;
    int Clicks = 0;
};

} // namespace

TEST(StartUp, AnErrorOfTheCreationEventIsShownAndTheProgramGoesOn) {
    std::vector<std::string> reports;
    Application->SetExceptionReporter(
        [&reports](const std::string& message) { reports.push_back(message); });
    TFailingForm* form = nullptr;
    Application->CreateForm(form);
    EXPECT_EQ(reports, std::vector<std::string>{"«x» — не целое число"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Application->MainForm(), form);

    // The window shows and answers; an error of a handler is shown too, and
    // the next click is handled again.
    ASSERT_TRUE(Testing::ShowAndWait(*form));
    Testing::Click(*form->Button);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports.back(), "Деление на ноль");
    Testing::Click(*form->Button);
    EXPECT_EQ(form->Clicks, 2);
    EXPECT_EQ(reports.size(), 2u);
    Application->SetExceptionReporter(UnexpectedError);
}
