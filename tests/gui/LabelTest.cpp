// Labels and what the screen shows of the controls: their size, their
// text as it was given, their colours, word wrap, and which control covers
// which.

#include "Pixels.h"
#include "SampleForm.h"

#include <functional>
#include <memory>
#include <utility>

namespace {

void ExpectFitsItsText(const TLabel& label, const TRect& at) {
    const TSize text = label.TextExtent();
    EXPECT_EQ(label.Bounds(), (TRect{at.Left, at.Top, text.Width, text.Height}));
}

} // namespace

// An autosized label takes the size of its text after every change of its
// caption or its font, from its top left corner.
TEST_F(Contract, AnAutosizedLabelRefitsAfterEveryChangeOfCaptionOrFont) {
    TLabel& label = Form.Verdict;
    label.SetCaption("Верно!");
    const TRect before = label.Bounds();
    ExpectFitsItsText(label, before);
    label.SetFont(BookAntiqua(32, {true}, clRed));
    ExpectFitsItsText(label, before);
    EXPECT_GT(label.Width(), before.Width);
    EXPECT_GT(label.Height(), before.Height);
    const TRect larger = label.Bounds();
    label.SetCaption("Не верно!");
    ExpectFitsItsText(label, before);
    EXPECT_GT(label.Width(), larger.Width);
    label.SetFont(BookAntiqua(12));
    ExpectFitsItsText(label, before);
    EXPECT_LT(label.Height(), before.Height);
    label.SetCaption("5");
    ExpectFitsItsText(label, before);
    label.SetFontColor(clGreen);
    ExpectFitsItsText(label, before);
}

// A label that is not autosized keeps its bounds whatever its text.
TEST_F(Contract, ALabelThatIsNotAutosizedKeepsItsBounds) {
    TLabel& label = Form.Verdict;
    label.SetAutoSize(false);
    label.SetBounds({200, 50, 40, 20});
    label.SetCaption("Не верно, и очень длинно!");
    label.SetFont(BookAntiqua(32));
    EXPECT_EQ(label.Bounds(), (TRect{200, 50, 40, 20}));
}

// It shows only what of its text fits its bounds, nothing beside them,
// also when it took the size of its text before and its text grows after,
// by a longer caption or a larger font. Autosized again, it shows its whole
// text there.
TEST_F(Contract, ALabelThatIsNotAutosizedShowsNothingBesideItsBounds) {
    TLabel& label = Form.Verdict;
    TLabel& beside = Form.Add<TLabel>(Form.Box, "Beside");
    const std::pair<const char*, std::function<void()>> growths[] = {
        {"a longer caption", [&] { label.SetCaption("Не верно, и очень длинно!"); }},
        {"a larger font", [&] { label.SetFont(BookAntiqua(48, {}, clGreen)); }},
    };
    for (const auto& [how, grow] : growths) {
        label.SetFont(BookAntiqua(16, {}, clGreen));
        label.SetAutoSize(true);
        label.SetCaption("Не верно");
        label.SetAutoSize(false);
        const TRect bounds = label.Bounds();
        beside.SetBounds({bounds.Left + bounds.Width, bounds.Top, 120, 100});
        grow();
        EXPECT_GT(CountOf(Testing::Grab(label), clGreen, 96), 10)
            << how << ": the label is not drawn";
        EXPECT_EQ(CountOf(Testing::Grab(beside), clGreen, 96), 0) << how << ": drawn beside";
        label.SetAutoSize(true);
        EXPECT_GT(CountOf(Testing::Grab(beside), clGreen, 96), 10)
            << how << ": the whole text is not shown";
    }
}

// A decorative label is drawn as any other, and no screen reader finds it;
// made plain again, it is found again.
TEST_F(Contract, ADecorativeLabelIsDrawnAndFoundByNoScreenReader) {
    TLabel& label = Form.Verdict;
    label.SetCaption("Верно!");
    EXPECT_TRUE(Testing::ScreenReaderFinds(label));
    label.SetDecorative(true);
    EXPECT_TRUE(label.Decorative());
    EXPECT_FALSE(Testing::ScreenReaderFinds(label));
    EXPECT_TRUE(Testing::ScreenReaderFinds(Form.First)) << "the box beside it is lost too";
    EXPECT_TRUE(Testing::WaitUntil([&] { return CountOf(Testing::Grab(label), clRed, 96) > 0; }))
        << "the label is not drawn";
    label.SetDecorative(false);
    EXPECT_TRUE(Testing::ScreenReaderFinds(label));
}

// A label for a box is still found by a screen reader, as the box is: the
// exercise it names is read in a review of the window.
TEST_F(Contract, ALabelForABoxIsFoundAsTheBoxIs) {
    TLabel& label = Form.Verdict;
    label.SetCaption("1)");
    label.SetLabelFor(Form.First);
    EXPECT_TRUE(Testing::ScreenReaderFinds(label));
    EXPECT_TRUE(Testing::ScreenReaderFinds(Form.First));
}

// A status label is found as the window's status, by its name, or its
// caption where it has none, whenever it is asked for, and none of its
// changes is said unasked; made plain again, it is no status.
TEST_F(Contract, AStatusLabelIsFoundWhenAskedForAndSaidUnaskedNever) {
    TLabel& status = Form.Add<TLabel>(Form, "Status");
    status.SetFont(BookAntiqua(16));
    status.SetBounds({200, 250, 160, 26});
    status.SetCaption("Осталось 7 мин");
    EXPECT_EQ(Testing::StatusFound(status), "");
    status.SetStatus(true);
    EXPECT_TRUE(status.Status());
    Form.Second.SetFocus();
    Testing::StartHearing();
    EXPECT_EQ(Testing::StatusFound(status), "Осталось 7 мин");
    status.SetAccessibleName("Осталось 7 минут");
    EXPECT_EQ(Testing::StatusFound(status), "Осталось 7 минут");
    status.SetCaption("Осталось 6 мин");
    status.SetAccessibleName("Осталось 6 минут");
    EXPECT_EQ(Testing::StatusFound(status), "Осталось 6 минут");
    Testing::ProcessMessages();
    EXPECT_TRUE(Testing::Heard().empty()) << testing::PrintToString(Testing::Heard());
    EXPECT_TRUE(Form.Second.Focused());
    status.SetStatus(false);
    EXPECT_EQ(Testing::StatusFound(status), "");
    EXPECT_TRUE(Testing::ScreenReaderFinds(status));
}

// What a label is given is what it shows: markup is no markup, "&" is no
// mnemonic, not even in a label for a box. Its ink is far wider than the letter alone.
TEST_F(Contract, ALabelShowsItsCaptionAsGiven) {
    TLabel& label = Form.Verdict;
    label.SetCaption("x");
    const int letter = InkOf(Testing::Grab(label), clRed, 96).Width;
    ASSERT_GT(letter, 2);
    label.SetCaption("<b>x</b>");
    EXPECT_EQ(label.Caption(), "<b>x</b>");
    EXPECT_GT(InkOf(Testing::Grab(label), clRed, 96).Width, 4 * letter);
    EXPECT_GT(label.TextExtent().Width, 4 * letter);
    label.SetLabelFor(Form.First); // no mnemonic for the box either
    label.SetCaption("&x");
    EXPECT_EQ(label.Caption(), "&x");
    EXPECT_GT(InkOf(Testing::Grab(label), clRed, 96).Width, letter * 3 / 2);
}

// A label draws its text in its font's colour on its parent's background,
// or on its own colour when it has one.
TEST_F(Contract, ALabelShowsItsColoursOnItsParentsBackground) {
    const TImage blue = Testing::Grab(Form.Intro);
    EXPECT_GT(CountOf(blue, clBackground), 20);
    EXPECT_GT(CountOf(blue, clInfoBk), Total(blue) / 2);
    Form.Intro.SetFontColor(clGreen);
    const TImage green = Testing::Grab(Form.Intro);
    EXPECT_EQ(CountOf(green, clBackground), 0) << "the blue text is painted over";
    EXPECT_GT(CountOf(green, clGreen), 20);
    Form.Intro.SetColor(clBtnFace);
    const TImage face = Testing::Grab(Form.Intro);
    EXPECT_GT(CountOf(face, clBtnFace), Total(face) / 2);
    EXPECT_EQ(CountOf(face, clInfoBk), 0);
}

// The form and a group box fill their background with their colour; a group
// box's title is in its font's colour; a box's text in its own.
TEST_F(Contract, FormsGroupBoxesAndBoxesShowTheirColours) {
    const TImage form = Testing::Grab(Form);
    EXPECT_GT(CountOf(form, clInfoBk), Total(form) / 2);
    EXPECT_GT(CountOf(Testing::Grab(Form.Box), clBackground), 50) << "the title";
    Form.First.SetFontColor(clGreen);
    Form.First.SetText("42");
    EXPECT_GT(CountOf(Testing::Grab(Form.First), clGreen, 32), 5);
}

TEST_F(Contract, AnEmptiedLabelLeavesNothingBehind) {
    Form.Verdict.SetFontColor(clGreen);
    Form.Verdict.SetCaption("Не верно!");
    ASSERT_GT(CountOf(Testing::Grab(Form.Verdict), clGreen), 20);
    const TRect before = Form.Verdict.Bounds();
    Form.Verdict.SetCaption("");
    EXPECT_LT(Form.Verdict.Width(), before.Width);
    Form.Verdict.SetAutoSize(false);
    Form.Verdict.SetBounds(before);
    EXPECT_EQ(CountOf(Testing::Grab(Form.Verdict), clGreen, 96), 0);
}

// Labels that overlap all show: a bar under a number.
TEST_F(Contract, OverlappingLabelsBothShow) {
    TLabel& bar = Form.Add<TLabel>(Form.Box, "Bar");
    bar.SetFont(BookAntiqua(19));
    bar.SetBounds({300, 70, 30, 30});
    bar.SetCaption("___");
    TLabel& number = Form.Add<TLabel>(Form.Box, "Number");
    number.SetFont(BookAntiqua(16, {true}, clGreen));
    number.SetBounds({300, 60, 30, 30});
    number.SetCaption("12");
    EXPECT_GT(CountOf(Testing::Grab(bar), clWindowText, 96), 10) << "the bar under the number";
    EXPECT_GT(CountOf(Testing::Grab(number), clGreen), 10);
}

// A group box made after a button covers it once shown: where the button
// stands the group box's background shows, and a click there reaches the
// group box. Hidden again, it covers nothing.
TEST_F(Contract, AShownGroupBoxCoversTheControlsMadeBeforeIt) {
    const TImage button = Testing::Grab(Form.Start);
    EXPECT_LT(CountOf(button, clInfoBk, 8), Total(button) / 2);
    Testing::Click(Form.Start);
    EXPECT_EQ(Form.StartClicks, 1);
    Form.Cover.Show();
    const TImage covered = Testing::Grab(Form.Start);
    // The group box's background, which a style may shade.
    EXPECT_EQ(CountOf(covered, clInfoBk, 8), Total(covered)) << "the button shows through";
    Testing::Click(Form.Start);
    EXPECT_EQ(Form.StartClicks, 1) << "the click went through the group box";
    Form.Cover.Hide();
    Testing::Click(Form.Start);
    EXPECT_EQ(Form.StartClicks, 2);
}

// A hidden group box hides the controls on it, which keep their own
// visibility.
TEST_F(Contract, AHiddenGroupBoxHidesItsControls) {
    EXPECT_TRUE(Form.First.Showing());
    Form.Box.Hide();
    EXPECT_TRUE(Form.First.Visible());
    EXPECT_FALSE(Form.First.Showing());
    EXPECT_TRUE(Form.Verdict.Visible());
    EXPECT_FALSE(Form.Verdict.Showing());
    Form.Box.Show();
    EXPECT_TRUE(Form.Verdict.Showing());
}

// Labels that wrap break their text into lines at their width: a paragraph
// into lines that fill it, bars into a column.
TEST_F(Contract, WrappedLabelsBreakTheirTextIntoLines) {
    Form.SetClientSize(1000, 498);
    TLabel& paragraph = Form.Add<TLabel>(Form, "Paragraph");
    paragraph.SetFont(BookAntiqua(21));
    paragraph.SetWordWrap(true);
    EXPECT_TRUE(paragraph.WordWrap());
    paragraph.SetCaption("      Вам предстоит решить 10 примеров за 10 минут. Введите ваш ответ "
                         "в пустые ячейки. После нажатия кнопки \"Старт!\" запустится таймер.");
    const TSize extent = paragraph.TextExtent(514);
    EXPECT_EQ(extent.Width, 514);
    paragraph.SetBounds({16, 290, 514, extent.Height});
    TLabel& bars = Form.Add<TLabel>(Form, "Bars");
    bars.SetFont(BookAntiqua(19, {}, clBackground));
    bars.SetWordWrap(true);
    bars.SetCaption("| | | | | | | | | | | | | | | | |  ");
    bars.SetBounds({600, 40, 17, 391});

    const TImage text = Testing::Grab(paragraph);
    EXPECT_GE(LinesOf(text, clWindowText, 96), 3);
    EXPECT_GT(InkOf(text, clWindowText, 96).Width, text.Width * 3 / 4) << "the lines are filled";
    const TImage column = Testing::Grab(bars);
    EXPECT_GT(InkOf(column, clBackground, 96).Height, column.Height * 9 / 10) << "a column of bars";
    EXPECT_LT(InkOf(column, clBackground, 96).Width, column.Width);
}

// A label takes every change while its form has not been shown, whatever
// their order, and shows what it was told once the form appears.
TEST(Hostless, ALabelTakesEveryChangeBeforeItsFormIsShown) {
    auto form = std::make_unique<TForm>("Later");
    form->SetColor(clInfoBk);
    TLabel& label = form->Add<TLabel>(*form, "Label");
    label.SetCaption("Верно!");
    label.SetAutoSize(true);
    label.SetAutoSize(false);
    label.SetVisible(false);
    label.SetVisible(true);
    label.SetBounds({20, 20, 120, 40});
    label.SetEnabled(false);
    label.SetEnabled(true);
    label.SetColor(clInfoBk);
    label.SetFont(BookAntiqua(30, {}, clGreen));
    label.SetWordWrap(true);
    form->SetPosition(60, 60);
    form->SetClientSize(300, 200);
    EXPECT_EQ(label.Caption(), "Верно!");
    EXPECT_TRUE(label.Visible());
    EXPECT_FALSE(label.Showing());
    EXPECT_EQ(label.Bounds(), (TRect{20, 20, 120, 40}));
    ASSERT_TRUE(Testing::ShowAndWait(*form));
    EXPECT_TRUE(label.Showing());
    EXPECT_EQ(form->Bounds().Width, 300);
    EXPECT_GT(CountOf(Testing::Grab(label), clGreen), 20);
}

// A label's news reaches a screen reader once for each announcement, in
// the label's name, or its caption where it has none, and the focus stays
// where it is; a change of the caption or the name alone is not said.
TEST_F(Contract, ALabelIsSaidUnaskedOnlyWhenAnnounced) {
    using TSaid = std::vector<std::string>;
    TLabel& news = Form.Add<TLabel>(Form, "News");
    news.SetFont(BookAntiqua(16));
    news.SetBounds({200, 250, 160, 26});
    Form.Second.SetFocus();
    Testing::StartHearing();
    news.SetCaption("Осталось 5 мин");
    news.SetAccessibleName("Осталось 5 минут");
    news.Announce();
    EXPECT_TRUE(Testing::WaitUntil([] { return Testing::Heard() == TSaid{"Осталось 5 минут"}; }))
        << testing::PrintToString(Testing::Heard());
    EXPECT_TRUE(Form.Second.Focused());
    news.SetCaption("Осталось 4 мин");
    news.SetAccessibleName("Осталось 4 минуты");
    news.SetAccessibleName("");
    news.SetCaption("Осталось 1 мин");
    news.Announce();
    const TSaid both{"Осталось 5 минут", "Осталось 1 мин"};
    EXPECT_TRUE(Testing::WaitUntil([&] { return Testing::Heard() == both; }))
        << testing::PrintToString(Testing::Heard());
    EXPECT_TRUE(Form.Second.Focused());
    EXPECT_EQ(news.Caption(), "Осталось 1 мин");
}
