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
    EXPECT_EQ(seen.Text, "«\u202A<b>12</b>а\u202C» — не целое число");
    EXPECT_FALSE(Application->Reporting());
}

// What the pupil typed is quoted whole, with the quotation marks it holds,
// and whatever in it shows nothing or would change the text around it is
// written out.
struct QuotedCase {
    const char* Name;
    std::string Typed;
    std::string Shown;

    friend void PrintTo(const QuotedCase& quoted, std::ostream* out) { *out << quoted.Name; }
};

class QuotedText : public MessageBoxes, public testing::WithParamInterface<QuotedCase> {};

TEST_P(QuotedText, IsShownWholeAndWrittenOut) {
    Testing::TMessageBoxView seen;
    const bool looked = Testing::WatchMessageBox(
        [] {
            Application->ShowException(
                std::runtime_error("«" + GetParam().Typed + "» — не целое число"));
        },
        [&](const Testing::TMessageBoxView& view) {
            seen = view;
            return view.Text.find("число") != std::string::npos;
        });
    EXPECT_TRUE(looked) << "no error box: «" << seen.Text << "»";
    EXPECT_EQ(seen.Text, "«\u202A" + GetParam().Shown + "\u202C» — не целое число");
}

INSTANTIATE_TEST_SUITE_P(
    MessageBoxes, QuotedText,
    testing::Values(QuotedCase{"QuotationMarks", "«1»2«", "«1»2«"},
                    QuotedCase{"RightToLeftOverride", "\u202E12x", "<U+202E>12x"},
                    QuotedCase{"ZeroWidthSpaceAfterTheDigits", "13\u200B", "13<U+200B>"},
                    QuotedCase{"WordJoinerByteOrderMarkSoftHyphen", "\u20601\uFEFF2\u00AD",
                               "<U+2060>1<U+FEFF>2<U+00AD>"},
                    QuotedCase{"JoinersSelectorsAndTags", "1\u200C\u200D\u034F\uFE0F\U000E0031",
                               "1<U+200C><U+200D><U+034F><U+FE0F><U+E0031>"},
                    QuotedCase{"ControlsAndLineBreaks", "1\t2\n3\u2028",
                               "1<U+0009>2<U+000A>3<U+2028>"},
                    QuotedCase{"LettersAndSpacesAsTyped", " 1 ж é", " 1 ж é"}),
    [](const auto& info) { return info.param.Name; });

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
