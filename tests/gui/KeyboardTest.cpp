// The keyboard: the order Tab goes in, which controls it passes by, what
// Enter and Space press, and where the focus is when a form appears.

#include "SampleForm.h"

#include <vector>

namespace {

// The names of the controls that have the focus after each press.
std::vector<std::string> FocusAfter(TForm& form, TKey key, int presses) {
    std::vector<std::string> focused;
    for (int i = 0; i < presses; ++i) {
        Testing::Press(key);
        const TControl* control = form.FocusedControl();
        focused.push_back(control ? control->Name() : "nothing");
    }
    return focused;
}

} // namespace

// The order is the one the form was given, not the order its controls were
// made in, and it goes round.
TEST_F(Contract, TabGoesInTheKeyboardOrderNotTheOrderOfCreation) {
    Form.SetTabOrder({&Form.Start, &Form.Third, &Form.First, &Form.Done, &Form.Second});
    Form.Start.SetFocus();
    ASSERT_TRUE(Form.Start.Focused());
    EXPECT_EQ(FocusAfter(Form, TKey::Tab, 5),
              (std::vector<std::string>{"Third", "First", "Done", "Second", "Start"}));
    EXPECT_EQ(FocusAfter(Form, TKey::BackTab, 5),
              (std::vector<std::string>{"Second", "Done", "First", "Third", "Start"}));
}

// Tab passes by a control that is disabled, hidden, covered or no tab stop.
TEST_F(Contract, TabSkipsWhatCannotTakeTheFocus) {
    Form.Second.SetEnabled(false);
    Form.Start.SetTabStop(false);
    Form.Third.Hide();
    Form.First.SetFocus();
    EXPECT_EQ(FocusAfter(Form, TKey::Tab, 2), (std::vector<std::string>{"Done", "First"}));
    EXPECT_EQ(FocusAfter(Form, TKey::BackTab, 2), (std::vector<std::string>{"Done", "First"}));
    Form.Third.Show();
    EXPECT_EQ(FocusAfter(Form, TKey::Tab, 1), (std::vector<std::string>{"Third"}));
}

// A control given its tab stop back is reached by Tab again, either way,
// and a button takes the focus from a click again.
TEST_F(Contract, ATabStopGivenBackIsReachedByTabAgain) {
    for (TControl* control : std::vector<TControl*>{&Form.Second, &Form.Done}) {
        control->SetTabStop(false);
        control->SetTabStop(true);
        EXPECT_TRUE(control->TabStop()) << control->Name();
    }
    Form.First.SetFocus();
    EXPECT_EQ(FocusAfter(Form, TKey::Tab, 3),
              (std::vector<std::string>{"Second", "Third", "Done"}));
    EXPECT_EQ(FocusAfter(Form, TKey::BackTab, 3),
              (std::vector<std::string>{"Third", "Second", "First"}));
    Testing::Click(Form.Done);
    EXPECT_EQ(Form.DoneClicks, 1);
    EXPECT_TRUE(Form.Done.Focused());
}

// A button that is no tab stop is pressed by a click all the same, and
// neither the click nor SetFocus gives it the focus.
TEST_F(Contract, AButtonThatIsNoTabStopIsPressedWithoutTakingTheFocus) {
    Form.Start.SetTabStop(false);
    EXPECT_FALSE(Form.Start.TabStop());
    Form.Done.SetFocus();
    Form.Start.SetFocus();
    EXPECT_TRUE(Form.Done.Focused());
    Testing::Click(Form.Start);
    EXPECT_EQ(Form.StartClicks, 1);
    EXPECT_TRUE(Form.Done.Focused());
    EXPECT_FALSE(Form.Start.Focused());
}

TEST_F(Contract, EnterSpaceAndKeypadEnterPressTheFocusedButtonOnce) {
    for (const TKey key : {TKey::Enter, TKey::Space, TKey::KeypadEnter}) {
        Form.Done.SetFocus();
        const int before = Form.DoneClicks;
        Testing::Press(key);
        EXPECT_EQ(Form.DoneClicks, before + 1) << static_cast<int>(key);
        EXPECT_EQ(Form.StartClicks, 0) << static_cast<int>(key);
    }
}

// No button is the form's default: Enter in a box presses none.
TEST_F(Contract, EnterInABoxPressesNothing) {
    for (const TKey key : {TKey::Enter, TKey::KeypadEnter}) {
        Form.First.SetText("");
        Form.First.SetFocus();
        Testing::Type("5");
        Testing::Press(key);
        EXPECT_EQ(Form.DoneClicks + Form.StartClicks, 0) << static_cast<int>(key);
        EXPECT_EQ(Form.First.Text(), "5");
        EXPECT_TRUE(Form.First.Focused());
    }
}

// A press that reaches a button disabled or not showing runs nothing.
TEST_F(Contract, ADisabledOrHiddenButtonIsNotPressed) {
    Form.Done.SetEnabled(false);
    Form.Done.Click();
    Testing::Click(Form.Done);
    Form.Done.SetEnabled(true);
    Form.Done.Hide();
    Form.Done.Click();
    EXPECT_EQ(Form.DoneClicks, 0);
    Form.Done.Show();
    Form.Done.Click();
    EXPECT_EQ(Form.DoneClicks, 1);
}

// When a form appears, the first control of its keyboard order that can
// take the focus has it, past those disabled or hidden: Space presses it,
// or what is typed goes into it, at once.
struct ArrivalCase {
    const char* Name;
    bool StartEnabled;
    bool StartShown;
    bool ThirdEnabled;
    const char* Focused;

    friend void PrintTo(const ArrivalCase& arrival, std::ostream* out) { *out << arrival.Name; }
};

class FocusOnArrival : public testing::TestWithParam<ArrivalCase> {};

TEST_P(FocusOnArrival, IsOnTheFirstControlOfTheKeyboardOrder) {
    TSampleForm form;
    form.SetTabOrder({&form.Start, &form.Third, &form.First, &form.Done});
    form.Start.SetEnabled(GetParam().StartEnabled);
    if (!GetParam().StartShown) {
        form.Start.Hide();
    }
    form.Third.SetEnabled(GetParam().ThirdEnabled);
    ASSERT_TRUE(Testing::ShowAndWait(form));
    const auto focused = [&] {
        const TControl* control = form.FocusedControl();
        return control ? control->Name() : "nothing";
    };
    EXPECT_TRUE(Testing::WaitUntil([&] { return focused() == GetParam().Focused; }, 5000))
        << focused();
    if (std::string(GetParam().Focused) == "Start") {
        Testing::Press(TKey::Space);
        EXPECT_EQ(form.StartClicks, 1);
    } else {
        Testing::Type("7");
        EXPECT_EQ(form.Find<TEdit>(GetParam().Focused)->Text(), "7");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contract, FocusOnArrival,
    testing::Values(ArrivalCase{"First", true, true, true, "Start"},
                    ArrivalCase{"PastADisabledOne", false, true, true, "Third"},
                    ArrivalCase{"PastAHiddenOne", true, false, true, "Third"},
                    ArrivalCase{"PastAHiddenAndADisabledOne", true, false, false, "First"}),
    [](const auto& info) { return info.param.Name; });
