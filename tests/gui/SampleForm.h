#pragma once

// A form like the program's, made only of the library's controls: an
// introduction, "Старт!", a group box of boxes, "Готово!", and a group box
// that covers "Старт!" when it is shown. Every test gets a new one, shown.

#include "Application.h"
#include "Testing.h"

#include <gtest/gtest.h>

using Testing::TKey;

// An error box that no test asks for is a failure, and so is a question
// box, answered «Нет»: no modal box waits for a pupil in a test run.
inline void FailOnUnaskedBoxes() {
    Application->SetExceptionReporter(
        [](const std::string& message) { ADD_FAILURE() << "an error box: " << message; });
    Application->SetQuestionAnswerer([](const std::string& question) {
        ADD_FAILURE() << "a question box: " << question;
        return false;
    });
}

class TSampleForm : public TForm {
public:
    TSampleForm() : TForm("Sample") {
        SetCaption("Пример окна");
        SetColor(clInfoBk);
        SetPosition(40, 40);
        SetClientSize(600, 300);
        Intro.SetFont(BookAntiqua(21, {}, clBackground));
        Intro.SetAutoSize(true);
        Intro.SetBounds({16, 16, 0, 0});
        Intro.SetCaption("Вам предстоит решить");
        Box.SetBounds({8, 60, 400, 160});
        Box.SetColor(clInfoBk);
        Box.SetFont(BookAntiqua(24, {false, false, true}, clBackground));
        Box.SetCaption(" Тест ");
        for (TEdit* box : {&First, &Second, &Third}) {
            box->SetFont(BookAntiqua(13, {true}));
        }
        First.SetBounds({40, 50, 33, 26});
        Second.SetBounds({90, 50, 33, 26});
        Third.SetBounds({140, 50, 33, 26});
        Verdict.SetFont(BookAntiqua(16, {true}, clRed));
        Verdict.SetAutoSize(true);
        Verdict.SetBounds({200, 50, 0, 0});
        Start.SetFont(BookAntiqua(21, {}, clRed));
        Start.SetBounds({440, 80, 113, 41});
        Start.SetCaption("Старт!");
        Start.OnClick = [this] { ++StartClicks; };
        Done.SetFont(BookAntiqua(21));
        Done.SetBounds({440, 240, 91, 33});
        Done.SetCaption("Готово!");
        Done.OnClick = [this] { ++DoneClicks; };
        Cover.SetBounds({420, 60, 160, 90});
        Cover.SetColor(clInfoBk);
        Cover.Hide();
        SetTabOrder({&Start, &First, &Second, &Third, &Done});
    }

    TLabel& Intro = Add<TLabel>(*this, "Intro");
    TGroupBox& Box = Add<TGroupBox>(*this, "Box");
    TEdit& First = Add<TEdit>(Box, "First");
    TEdit& Second = Add<TEdit>(Box, "Second");
    TEdit& Third = Add<TEdit>(Box, "Third");
    TLabel& Verdict = Add<TLabel>(Box, "Verdict");
    TButton& Start = Add<TButton>(*this, "Start");
    TButton& Done = Add<TButton>(*this, "Done");
    TGroupBox& Cover = Add<TGroupBox>(*this, "Cover");
    int StartClicks = 0;
    int DoneClicks = 0;
};

class Contract : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Testing::ShowAndWait(Form)); }

    TSampleForm Form;
};
