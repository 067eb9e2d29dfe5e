// Boxes: what typing, pasting and the program put in them, and what they
// show of it.

#include "Pixels.h"
#include "SampleForm.h"

TEST_F(Contract, AReadOnlyBoxTakesTheFocusButNothingTyped) {
    Form.First.SetText("12");
    Form.First.SetReadOnly(true);
    EXPECT_TRUE(Form.First.ReadOnly());
    Form.First.SetFocus();
    EXPECT_TRUE(Form.First.Focused());
    Testing::Type("7");
    Testing::Press(TKey::Backspace);
    Testing::Paste("9");
    EXPECT_EQ(Form.First.Text(), "12");
    Form.First.SetReadOnly(false);
    Form.First.SelectAll();
    EXPECT_EQ(Form.First.SelText(), "12");
    Testing::Type("7");
    EXPECT_EQ(Form.First.Text(), "7");
}

TEST_F(Contract, TypingAndPastingStopAtTheMostABoxTakes) {
    Form.First.SetMaxLength(4);
    EXPECT_EQ(Form.First.MaxLength(), 4);
    Form.First.SetFocus();
    Testing::Type("123456");
    EXPECT_EQ(Form.First.Text(), "1234");
    Form.First.SetText("");
    Testing::Paste("абвгде");
    EXPECT_EQ(Form.First.Text(), "абвг");
}

// A box of 33 × 26 pixels in a bold font of 13 shows four characters of it
// whole: what is typed does not scroll out of sight. The box's ink stands
// where the same text's does in a box wide enough for anything.
TEST_F(Contract, ABoxShowsFourCharactersWhole) {
    TEdit& wide = Form.Add<TEdit>(Form.Box, "Wide");
    wide.SetFont(BookAntiqua(13, {true}, clRed));
    wide.SetBounds({40, 100, 200, 26});
    wide.SetText("-132");
    Form.First.SetFontColor(clRed);
    for (const char* typed : {"-132", "105", "12а"}) {
        wide.SetText(typed);
        Form.First.SetText("");
        Form.First.SetFocus();
        Testing::Type(typed);
        ASSERT_EQ(Form.First.Text(), typed);
        Form.Done.SetFocus(); // no cursor in the box
        const TRect whole = InkOf(Testing::Grab(wide), clRed, 96);
        const TRect shown = InkOf(Testing::Grab(Form.First), clRed, 96);
        ASSERT_GT(whole.Width, 10) << typed;
        EXPECT_EQ(shown.Left, whole.Left) << typed << " has scrolled";
        EXPECT_EQ(shown.Width, whole.Width) << typed << " is cut off";
    }
}

// A box shows its text as typed: markup is no markup.
TEST_F(Contract, ABoxShowsMarkupAsTyped) {
    TEdit& wide = Form.Add<TEdit>(Form.Box, "Wide");
    wide.SetFont(BookAntiqua(13, {}, clRed));
    wide.SetBounds({40, 100, 300, 26});
    wide.SetText("x");
    const int plain = InkOf(Testing::Grab(wide), clRed, 96).Width;
    wide.SetText("<b>x</b>");
    EXPECT_EQ(wide.Text(), "<b>x</b>");
    EXPECT_GT(InkOf(Testing::Grab(wide), clRed, 96).Width, 4 * plain);
}
