// The error box and the question box: the system's own, their texts plain,
// their letters drawn, answered from the keyboard.

#include "Pixels.h"
#include "SampleForm.h"

#include <stdexcept>

namespace {

// The box's text in dark letters on its light background: a box that never
// painted is black or blank.
bool Inked(const TImage& picture) {
    return CountOf(picture, Light) * 2 > Total(picture) && CountOf(picture, Dark) > 100;
}

// The real boxes, not the tests' recorders, for one test.
class MessageBoxes : public Contract {
protected:
    MessageBoxes() {
        Application->SetExceptionReporter({});
        Application->SetQuestionAnswerer({});
    }
    ~MessageBoxes() override { FailOnUnaskedBoxes(); }
};

} // namespace

// What the pupil typed is quoted as typed, its markup not obeyed, set apart
// from the words around it; the box's letters have ink.
TEST_F(MessageBoxes, TheErrorBoxShowsItsMessageAsPlainText) {
    Testing::TMessageBoxView seen;
    const bool looked = Testing::WatchMessageBox(
        [] { Application->ShowException(std::runtime_error("«<b>12</b>а» — не целое число")); },
        [&](const Testing::TMessageBoxView& view) {
            seen = view;
            return view.Text.find("12") != std::string::npos && Inked(view.Picture);
        });
    EXPECT_TRUE(looked) << "no error box, or none with ink: «" << seen.Text << "»";
    EXPECT_EQ(seen.Title, "Ошибка");
    EXPECT_EQ(seen.Text, "«\u2068<b>12</b>а\u2069» — не целое число");
    EXPECT_FALSE(Application->Reporting());
}

// A press that reaches a button while the error box is open (a screen
// reader can press one the box covers) runs nothing.
TEST_F(MessageBoxes, APressWhileTheErrorBoxIsOpenIsIgnored) {
    Form.Done.OnClick = [this] {
        ++Form.DoneClicks;
        throw std::runtime_error("«x» — не целое число");
    };
    bool reporting = false;
    const bool looked = Testing::WatchMessageBox([this] { Form.Done.Click(); },
                                                 [&](const Testing::TMessageBoxView&) {
                                                     reporting = Application->Reporting();
                                                     Form.Done.Click();
                                                     return true;
                                                 });
    EXPECT_TRUE(looked) << "no error box";
    EXPECT_TRUE(reporting);
    EXPECT_EQ(Form.DoneClicks, 1);
    EXPECT_FALSE(Application->Reporting());
}

// The question is shown as asked; Enter answers «Нет».
TEST_F(MessageBoxes, TheQuestionBoxShowsItsQuestionAsPlainTextAndEnterSaysNo) {
    const std::string question = "Тест ещё не сдан. <b>Закрыть</b> окно?";
    Testing::TMessageBoxView seen;
    bool answer = true;
    const bool looked =
        Testing::WatchMessageBox([&] { answer = Application->Confirm(question); },
                                 [&](const Testing::TMessageBoxView& view) {
                                     seen = view;
                                     return !view.Text.empty() && Inked(view.Picture);
                                 });
    EXPECT_TRUE(looked) << "no question box, or none with ink";
    EXPECT_EQ(seen.Title, "Подтверждение");
    EXPECT_EQ(seen.Text, question);
    EXPECT_FALSE(answer);
}
