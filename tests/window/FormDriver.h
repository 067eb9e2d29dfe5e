#pragma once

// Drives the real window the way a pupil does, through our GUI class
// library: clicks, typing and keys. Controls are found by their names.

#include "Application.h"
#include "Exercises.h"
#include "Names.h"
#include "Testing.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Testing::TKey;

// An error box that no test expects: recorded as a failure, so that no
// modal box ever waits for a pupil in a test run.
inline void UnexpectedError(const std::string& message) {
    ADD_FAILURE() << "an error box: " << message;
}

// A question box that no test expects: recorded as a failure and answered
// «Нет».
inline bool UnexpectedQuestion(const std::string& question) {
    ADD_FAILURE() << "a question box: " << question;
    return false;
}

// What a pupil types into the boxes of one exercise.
struct TAnswer {
    std::string Whole, Num, Den;

    const std::string& Of(TAnswerBox box) const {
        return box == TAnswerBox::Num ? Num : box == TAnswerBox::Den ? Den : Whole;
    }
};

// The keyboard order of the 26 answer boxes, written out by hand: exercise
// after exercise, and in each its whole part, numerator and denominator.
inline const std::vector<std::string> kBoxOrder = {
    "V10", "V11", "V20", "V21", "V30", "V31", "V40", "V41", "E5",  "V50", "V51", "E6",   "V60",
    "V61", "E7",  "V70", "V71", "E8",  "V80", "V81", "E9",  "V90", "V91", "E10", "V100", "V101"};

// Lets the window handle its events for a while: for what must not happen
// in that time.
inline void RunFor(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    Testing::WaitUntil([end] { return std::chrono::steady_clock::now() >= end; },
                       milliseconds + 10000);
}

struct FormDriver {
    std::unique_ptr<TForm1> Form;
    std::vector<std::string> Reports;   // the error messages the window showed
    std::vector<std::string> Questions; // the questions the window asked
    bool SaysYes = false;               // the pupil's answer to them

    // A window whose tests draw the script; past its end every draw is 0.
    explicit FormDriver(std::vector<int32_t> script = {}) {
        Application->SetExceptionReporter(
            [this](const std::string& message) { Reports.push_back(message); });
        Application->SetQuestionAnswerer([this](const std::string& question) {
            Questions.push_back(question);
            return SaysYes;
        });
        auto next = std::make_shared<std::size_t>(0);
        Form = std::make_unique<TForm1>([script = std::move(script), next](int32_t) {
            const std::size_t i = (*next)++;
            return i < script.size() ? script[i] : 0;
        });
        if (!Testing::ShowAndWait(*Form)) {
            throw std::runtime_error("the window did not appear");
        }
        // The exercises are made a row at a time while the window waits,
        // and the first test written into them where they are concealed.
        if (!Testing::WaitUntil([this] {
                return Form->ExercisesMade() && (!Form->ConcealsHidden() || Form->TestPrepared());
            })) {
            throw std::runtime_error("the exercises were not made");
        }
    }

    ~FormDriver() {
        Application->SetExceptionReporter(UnexpectedError);
        Application->SetQuestionAnswerer(UnexpectedQuestion);
    }

    template <typename T> T& Find(const std::string& name) const {
        if (T* control = Form->Find<T>(name)) {
            return *control;
        }
        throw std::runtime_error("no control named " + name);
    }
    TLabel& Label(const std::string& name) const { return Find<TLabel>(name); }
    TEdit& Box(const std::string& name) const { return Find<TEdit>(name); }
    TEdit& Box(int number, TAnswerBox box) const { return Box(BoxName(number, box)); }
    std::string Text(const std::string& name) const { return Label(name).Caption(); }

    void Start() const { Testing::Click(*Form->Button1); }
    void Done() const { Testing::Click(*Form->Button2); }

    // The name of the control that has the keyboard focus, "" for none.
    std::string Focused() const {
        const TControl* control = Form->FocusedControl();
        return control ? control->Name() : "";
    }

    // Clicks into a box, selects what it holds and types the text over it.
    static void Type(TEdit& box, const std::string& text) {
        Testing::Click(box);
        box.SelectAll();
        Testing::Press(TKey::Backspace);
        Testing::Type(text);
    }
    void Type(const std::string& name, const std::string& text) const { Type(Box(name), text); }

    // Types an answer into every box of an exercise.
    void Answer(int number, const TAnswer& answer) const {
        for (const TAnswerBox box : AnswerBoxes(number)) {
            Type(Box(number, box), answer.Of(box));
        }
    }

    // What the boxes of an exercise hold.
    TAnswer Answered(int number) const {
        TAnswer answer;
        answer.Num = Box(number, TAnswerBox::Num).Text();
        answer.Den = Box(number, TAnswerBox::Den).Text();
        answer.Whole = HasWholePart(number) ? Box(number, TAnswerBox::Whole).Text() : "";
        return answer;
    }

    // An exercise as its labels show it: "2 1/2 - 1 1/3".
    std::string Exercise(int number) const {
        const auto l = [&](int digit) { return Text(ControlName(TRole::Operand, number, digit)); };
        const auto h = [&](int digit) {
            return Text(ControlName(TRole::OperandWhole, number, digit));
        };
        const auto mixed = [&](int wholeDigit, int digit) {
            const std::string whole = h(wholeDigit);
            return (whole.empty() ? "" : whole + " ") + l(digit) + "/" + l(digit + 1);
        };
        const std::string operation =
            ExerciseOf(number).Operation == TOperation::Plus ? " + " : " - ";
        if (number <= 4) {
            return l(0) + "/" + l(1) + operation + l(2) + "/" + l(3);
        }
        if (number == 5) {
            return mixed(0, 0) + operation + h(1);
        }
        if (number <= 7) {
            return l(0) + operation + mixed(0, 2);
        }
        return mixed(0, 0) + operation + mixed(1, 2);
    }

    // The key beside an exercise: "1 1/3" or "5/6".
    std::string Key(int number) const {
        const std::string whole =
            HasWholePart(number) ? Text(ControlName(TRole::KeyWhole, number)) : "";
        return (whole.empty() ? "" : whole + " ") + Text(ControlName(TRole::Key, number, 0)) + "/" +
               Text(ControlName(TRole::Key, number, 1));
    }

    std::string Verdict(int number) const { return Text(ControlName(TRole::Verdict, number)); }
    TColor VerdictColor(int number) const {
        return Label(ControlName(TRole::Verdict, number)).Font().Color;
    }

    // Nothing of a marking is on the screen: no key, no verdict, no grade.
    bool NothingMarked() const {
        for (int number = 1; number <= kProblemCount; ++number) {
            if (Key(number) != "/" || !Verdict(number).empty()) {
                return false;
            }
        }
        return Form->C->Caption().empty();
    }
};

inline std::ostream& operator<<(std::ostream& out, TColor color) {
    return out << "rgb(" << int(color.Red) << ", " << int(color.Green) << ", " << int(color.Blue)
               << ")";
}
