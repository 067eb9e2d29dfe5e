// The window's layout, control by control, in each state of a test: where
// each control stands, its size, font, colour and caption, and whether it
// shows. The tables are the window's design written out once more, by hand;
// the window's own layout data is read only to be held against them.
//
// The installed serif is wider and taller than the one the layout was drawn
// with: a label of fixed size may grow to what its text needs, never more;
// an autosized label takes exactly its text's size; the introduction grows
// upwards and ends above "Старт!". Left and top are exact everywhere.

#include "FormDriver.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

enum class TStyleName {
    Number,
    Value,
    HiddenValue,
    Verdict,
    Bar,
    LongBar,
    Plus,
    Minus,
    Equals,
    Box
};

struct TLook {
    int Width; // 0: autosized
    int Height;
    int Pixels;
    TFontStyle Font;
    TColor Color;
    const char* Caption; // the fixed caption, if it has one
};

constexpr TFontStyle kRegular{};
constexpr TFontStyle kBold{true, false, false};

TLook LookOf(TStyleName style) {
    switch (style) {
    case TStyleName::Number:
        return {18, 26, 21, kRegular, clBackground, nullptr};
    case TStyleName::Value:
    case TStyleName::HiddenValue:
        return {0, 0, 16, kBold, clWindowText, nullptr};
    case TStyleName::Verdict:
        return {0, 0, 16, kBold, clRed, nullptr};
    case TStyleName::Bar:
        return {30, 23, 19, kRegular, clWindowText, "___"};
    case TStyleName::LongBar:
        return {50, 23, 19, kRegular, clWindowText, "_____"};
    case TStyleName::Plus:
        return {13, 26, 21, kBold, clWindowText, "+"};
    case TStyleName::Minus:
        return {8, 28, 24, kBold, clWindowText, "-"};
    case TStyleName::Equals:
        return {13, 26, 21, kBold, clWindowText, "="};
    case TStyleName::Box:
        return {33, 26, 13, kBold, clWindowText, nullptr};
    }
    throw std::logic_error("no such style");
}

// A piece of the rows of a group of exercises: one name for each exercise
// of the group, or none for a piece that nothing writes to.
struct TRowPiece {
    TStyleName Style;
    int Left;
    int Top; // below the row's top
    std::vector<std::string> Names;
};

struct TRowGroup {
    std::vector<int> Numbers;
    std::vector<TRowPiece> Pieces;
};

using S = TStyleName;

const std::vector<TRowGroup> kRowGroups = {
    {{1, 2, 3, 4},
     {
         {S::Bar, 48, 8, {}},
         {S::Value, 56, 0, {"L10", "L20", "L30", "L40"}},
         {S::Value, 56, 32, {"L11", "L21", "L31", "L41"}},
         {S::Bar, 112, 8, {}},
         {S::Value, 120, 0, {"L12", "L22", "L32", "L42"}},
         {S::Value, 120, 32, {"L13", "L23", "L33", "L43"}},
         {S::Equals, 160, 16, {}},
         {S::LongBar, 184, 8, {}},
         {S::Box, 192, 0, {"V10", "V20", "V30", "V40"}},
         {S::Box, 192, 32, {"V11", "V21", "V31", "V41"}},
         {S::Verdict, 272, 16, {"B1", "B2", "B3", "B4"}},
         {S::Bar, 416, 8, {}},
         {S::Value, 424, 0, {"O10", "O20", "O30", "O40"}},
         {S::Value, 424, 32, {"O11", "O21", "O31", "O41"}},
     }},
    {{5},
     {
         {S::Value, 40, 16, {"H50"}},
         {S::Bar, 56, 8, {}},
         {S::Value, 64, 0, {"L50"}},
         {S::Value, 64, 32, {"L51"}},
         {S::Value, 120, 16, {"H51"}},
         {S::Equals, 136, 16, {}},
         {S::HiddenValue, 144, 0, {"L52"}},
         {S::HiddenValue, 144, 32, {"L53"}},
         {S::Box, 152, 16, {"E5"}},
         {S::LongBar, 184, 8, {}},
         {S::Box, 192, 0, {"V50"}},
         {S::Box, 192, 32, {"V51"}},
         {S::Verdict, 304, 16, {"B5"}},
         {S::Value, 404, 16, {"C5"}},
         {S::Bar, 416, 8, {}},
         {S::Value, 424, 0, {"O50"}},
         {S::Value, 424, 32, {"O51"}},
     }},
    {{6, 7},
     {
         {S::Value, 544, 16, {"L60", "L70"}},
         {S::Value, 592, 16, {"H60", "H70"}},
         {S::Bar, 608, 8, {}},
         {S::Value, 616, 0, {"L62", "L72"}},
         {S::Value, 616, 32, {"L63", "L73"}},
         {S::Equals, 648, 16, {}},
         {S::Box, 664, 16, {"E6", "E7"}},
         {S::LongBar, 696, 8, {}},
         {S::Box, 704, 0, {"V60", "V70"}},
         {S::Box, 704, 32, {"V61", "V71"}},
         {S::Verdict, 800, 16, {"B6", "B7"}},
         {S::Value, 904, 16, {"C6", "C7"}},
         {S::Bar, 920, 8, {}},
         {S::Value, 928, 0, {"O60", "O70"}},
         {S::Value, 928, 32, {"O61", "O71"}},
     }},
    {{8, 9, 10},
     {
         {S::Value, 544, 16, {"H80", "H90", "H10"}},
         {S::Bar, 560, 8, {}},
         {S::Value, 568, 0, {"L80", "L90", "L100"}},
         {S::Value, 568, 32, {"L81", "L91", "L101"}},
         {S::Value, 624, 16, {"H81", "H91", "H11"}},
         {S::Bar, 640, 8, {}},
         {S::Value, 648, 0, {"L82", "L92", "L102"}},
         {S::Value, 648, 32, {"L83", "L93", "L103"}},
         {S::Equals, 680, 16, {}},
         {S::Box, 704, 16, {"E8", "E9", "E10"}},
         {S::LongBar, 736, 8, {}},
         {S::Box, 744, 0, {"V80", "V90", "V100"}},
         {S::Box, 744, 32, {"V81", "V91", "V101"}},
         {S::Verdict, 800, 16, {"B8", "B9", "B10"}},
         {S::Value, 904, 16, {"C8", "C9", "C10"}},
         {S::Bar, 920, 8, {}},
         {S::Value, 928, 0, {"O80", "O90", "O100"}},
         {S::Value, 928, 32, {"O81", "O91", "O101"}},
     }},
};

// The number label and the operator of each row: a plus stands at +16, a
// minus at +8.
struct TRowEnds {
    int Number;
    int NumberLeft;
    int NumberTop;
    int OperatorLeft;
    bool Plus;
};

const TRowEnds kRowEnds[kProblemCount] = {
    {1, 8, 8, 88, true},       {2, 8, 8, 88, true},     {3, 8, 8, 88, false},
    {4, 8, 8, 88, false},      {5, 8, 16, 96, true},    {6, 504, 8, 568, false},
    {7, 504, 8, 568, false},   {8, 504, 8, 600, false}, {9, 504, 8, 600, true},
    {10, 496, 16, 600, false},
};

int RowTop(int number) {
    constexpr int kTops[] = {56, 128, 200, 272, 344};
    return kTops[(number - 1) % 5];
}

const std::string kCaption = " Тест \"Сложение и вычитание дробей с разными знаменателями\" ";

// One control of the exercise area as the design has it.
struct TPlaced {
    std::string Name; // "" for a piece that nothing writes to
    TStyleName Style;
    int Left;
    int Top;
    std::string Caption; // of a piece that nothing writes to
};

std::vector<TPlaced> ExerciseArea() {
    std::vector<TPlaced> placed;
    for (const TRowGroup& group : kRowGroups) {
        for (std::size_t i = 0; i < group.Numbers.size(); ++i) {
            const int number = group.Numbers[i];
            const int top = RowTop(number);
            for (const TRowPiece& piece : group.Pieces) {
                const TLook look = LookOf(piece.Style);
                placed.push_back({piece.Names.empty() ? "" : piece.Names[i], piece.Style,
                                  piece.Left, top + piece.Top, look.Caption ? look.Caption : ""});
            }
        }
    }
    for (const TRowEnds& row : kRowEnds) {
        const int top = RowTop(row.Number);
        placed.push_back(
            {"", S::Number, row.NumberLeft, top + row.NumberTop, std::to_string(row.Number) + ")"});
        placed.push_back({"", row.Plus ? S::Plus : S::Minus, row.OperatorLeft,
                          top + (row.Plus ? 16 : 8), row.Plus ? "+" : "-"});
    }
    return placed;
}

enum class TState { Introduction, Started, Marked };

// The test of the largest draws: "1/11 + 1/12" .. "2 1/10 - 20/21".
const std::vector<int32_t> kLargestDraws = {9, 9, 9, 9, 7, 8, 6, 6, 7, 7, 7};

void Reach(const FormDriver& window, TState state) {
    if (state == TState::Introduction) {
        return;
    }
    window.Start();
    if (state == TState::Marked) {
        window.Answer(1, {"", "23", "132"});
        window.Done();
    }
}

// A label of fixed size may grow to its text, never more; an autosized one
// takes its text's size.
void ExpectSize(const TLabel& label, const TLook& look) {
    const TSize text = label.TextExtent();
    if (look.Width == 0) {
        EXPECT_EQ(label.Width(), text.Width);
        EXPECT_EQ(label.Height(), text.Height);
        return;
    }
    EXPECT_GE(label.Width(), look.Width);
    EXPECT_LE(label.Width(), std::max(look.Width, text.Width));
    EXPECT_GE(label.Height(), look.Height);
    EXPECT_LE(label.Height(), std::max(look.Height, text.Height));
}

void ExpectFont(const TControl& control, int pixels, TFontStyle style, TColor color) {
    const TFont font = control.Font();
    ASSERT_FALSE(font.Families.empty());
    EXPECT_EQ(font.Families.front(), "Book Antiqua");
    EXPECT_EQ(font.Pixels, pixels);
    EXPECT_EQ(font.Style.Bold, style.Bold);
    EXPECT_EQ(font.Style.Italic, style.Italic);
    EXPECT_EQ(font.Style.Underline, style.Underline);
    EXPECT_EQ(font.Color, color);
}

class Layout : public testing::TestWithParam<TState> {
protected:
    Layout() : Window(kLargestDraws) { Reach(Window, GetParam()); }

    bool Answering() const { return GetParam() == TState::Started; }
    bool Shown() const { return GetParam() != TState::Introduction; }

    // The colour a verdict has in this state: exercise 1 is answered right
    // before the marking.
    TColor VerdictColor(const std::string& name) const {
        return GetParam() == TState::Marked && name == "B1" ? clGreen : clRed;
    }

    void ExpectPlaced(const TControl& control, const TPlaced& placed, const TLook& look) {
        EXPECT_EQ(control.Left(), placed.Left);
        EXPECT_EQ(control.Top(), placed.Top);
        EXPECT_EQ(control.Parent(), Window.Form->GroupBox1);
        const bool hidden = placed.Style == S::HiddenValue;
        EXPECT_EQ(control.Visible(), !hidden);
        EXPECT_EQ(control.Showing(), Shown() && !hidden);
        const TColor color = placed.Style == S::Verdict ? VerdictColor(placed.Name) : look.Color;
        ExpectFont(control, look.Pixels, look.Font, color);
        if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
            ExpectSize(*label, look);
            if (look.Caption) {
                EXPECT_EQ(label->Caption(), look.Caption);
            }
        } else {
            EXPECT_EQ(control.Width(), look.Width);
            EXPECT_EQ(control.Height(), look.Height);
        }
    }

    FormDriver Window;
};

} // namespace

TEST_P(Layout, TheWindow) {
    const TForm1& form = *Window.Form;
    EXPECT_EQ(form.Caption(), kCaption);
    EXPECT_EQ(form.Width(), 1000); // 1008 × 532 with its frame
    EXPECT_EQ(form.Height(), 498);
    const TFont font = form.Font();
    ASSERT_FALSE(font.Families.empty());
    EXPECT_EQ(font.Families.front(), "MS Sans Serif");
    EXPECT_EQ(font.Pixels, 11);
    EXPECT_EQ(form.Timer1->Interval(), 600000);
    EXPECT_EQ(form.Timer1->Enabled(), Answering());
}

// The introduction and "Старт!" stay where they are. Once the exercises
// cover them, the introduction is hidden, and "Старт!" too while a test is
// answered: disabled, so that nothing can press it.
TEST_P(Layout, TheIntroductionAndStart) {
    const TForm1& form = *Window.Form;
    const TLabel& intro = *form.Label1;
    EXPECT_EQ(intro.Parent(), &form);
    EXPECT_EQ(intro.Left(), 216);
    EXPECT_EQ(intro.Width(), 514);
    EXPECT_TRUE(intro.WordWrap());
    const int needed = std::max(104, intro.TextExtent(514).Height);
    EXPECT_EQ(intro.Height(), needed);
    if (needed == 104) {
        EXPECT_EQ(intro.Top(), 168);
    } else {
        EXPECT_LE(intro.Top(), 168) << "the introduction grows upwards";
        EXPECT_LE(intro.Bounds().Bottom(), 296) << "and ends above «Старт!»";
    }
    EXPECT_EQ(intro.Caption(), "      Вам предстоит решить 10 примеров за 10 минут. Введите ваш "
                               "ответ в пустые ячейки. После нажатия кнопки \"Старт!\" "
                               "запустится таймер. Для начала работы нажмите кнопку \"Старт!\" "
                               "Удачи!");
    ExpectFont(intro, 21, kRegular, clWindowText);
    EXPECT_EQ(intro.Visible(), !Shown());
    EXPECT_EQ(intro.Showing(), !Shown());

    const TButton& start = *form.Button1;
    EXPECT_EQ(start.Parent(), &form);
    EXPECT_EQ(start.Bounds(), (TRect{408, 296, 113, 41}));
    EXPECT_EQ(start.Caption(), "Старт!");
    ExpectFont(start, 21, kRegular, clWindowText);
    EXPECT_EQ(start.Visible(), !Answering());
    EXPECT_EQ(start.Showing(), !Answering());
    EXPECT_EQ(start.Enabled(), !Answering());
}

TEST_P(Layout, TheExercisesDoneAndTheGrade) {
    const TForm1& form = *Window.Form;
    const TGroupBox& exercises = *form.GroupBox1;
    EXPECT_EQ(exercises.Parent(), &form);
    EXPECT_EQ(exercises.Bounds(), (TRect{16, 16, 969, 425}));
    EXPECT_EQ(exercises.Caption(), kCaption);
    ExpectFont(exercises, 24, {false, false, true}, clBackground);
    EXPECT_EQ(exercises.Visible(), Shown());
    EXPECT_TRUE(exercises.Bounds().Contains(form.Button1->Bounds()));
    EXPECT_TRUE(exercises.Bounds().Contains(form.Label1->Bounds()));

    const TLabel& separator = *form.Label34;
    EXPECT_EQ(separator.Parent(), &exercises);
    EXPECT_EQ(separator.Bounds(), (TRect{472, 32, 17, 391}));
    EXPECT_TRUE(separator.WordWrap());
    EXPECT_EQ(separator.Caption(), "| | | | | | | | | | | | | | | | |  ");
    ExpectFont(separator, 19, kRegular, clBackground);
    EXPECT_EQ(separator.Showing(), Shown());

    const TButton& done = *form.Button2;
    EXPECT_EQ(done.Parent(), &form);
    EXPECT_EQ(done.Bounds(), (TRect{784, 456, 91, 33}));
    EXPECT_EQ(done.Caption(), "Готово!");
    ExpectFont(done, 21, kRegular, clWindowText);
    EXPECT_EQ(done.Visible(), Answering());

    const TLabel& timeLeft = *form.TimeLeft;
    EXPECT_EQ(timeLeft.Parent(), &form);
    EXPECT_EQ(timeLeft.Left(), 616);
    EXPECT_EQ(timeLeft.Top(), 461);
    EXPECT_FALSE(timeLeft.AutoSize());
    ExpectSize(timeLeft, {160, 26, 16, kRegular, clWindowText, nullptr});
    ExpectFont(timeLeft, 16, kRegular, clWindowText);
    EXPECT_EQ(timeLeft.Visible(), Answering());
    // Concealed, the first test's ten minutes are written before "Старт!".
    const bool timeWritten = Answering() || (!Shown() && form.ConcealsHidden());
    EXPECT_EQ(timeLeft.Caption(), timeWritten ? "Осталось 10 мин" : "");

    const TLabel& grade = *form.C;
    EXPECT_EQ(grade.Parent(), &form);
    EXPECT_EQ(grade.Left(), 40);
    EXPECT_EQ(grade.Top(), 464);
    ExpectSize(grade, {0, 0, 21, {}, clRed, nullptr});
    ExpectFont(grade, 21, {true, true, false}, clRed);
    EXPECT_EQ(grade.Visible(), Shown());
    EXPECT_EQ(grade.Caption(),
              GetParam() == TState::Marked ? "Неудовлетворительно. Твоя оценка - 2" : "");
}

TEST_P(Layout, TheNamedControlsOfTheRows) {
    for (const TPlaced& placed : ExerciseArea()) {
        if (placed.Name.empty()) {
            continue;
        }
        SCOPED_TRACE(placed.Name);
        const TComponent* component = Window.Form->FindComponent(placed.Name);
        ASSERT_NE(component, nullptr);
        const bool box = placed.Style == S::Box;
        const auto* control =
            box ? static_cast<const TControl*>(dynamic_cast<const TEdit*>(component))
                : dynamic_cast<const TLabel*>(component);
        ASSERT_NE(control, nullptr) << (box ? "not an edit box" : "not a label");
        ExpectPlaced(*control, placed, LookOf(placed.Style));
        if (box) {
            EXPECT_TRUE(control->TabStop());
        }
    }
}

// "Старт!", the boxes exercise after exercise, "Готово!".
TEST_P(Layout, TheKeyboardOrder) {
    std::vector<std::string> names;
    for (const TControl* control : Window.Form->TabOrder()) {
        names.push_back(control->Name());
    }
    std::vector<std::string> expected = {"Button1"};
    expected.insert(expected.end(), kBoxOrder.begin(), kBoxOrder.end());
    expected.push_back("Button2");
    EXPECT_EQ(names, expected);
}

// The window's typed keyboard order of the boxes, by the names the window
// gives them.
TEST(AnswerBoxOrder, ByNameAsWrittenOut) {
    std::vector<std::string> names;
    for (const TBoxPlace& place : AnswerBoxOrder()) {
        names.push_back(BoxName(place.Number, place.Box));
    }
    EXPECT_EQ(names, kBoxOrder);
    EXPECT_THROW(BoxName(4, TAnswerBox::Whole), std::out_of_range);
    EXPECT_THROW(BoxName(11, TAnswerBox::Num), std::out_of_range);
}

// The bars, operators, "=" and numbers are found by their place and caption
// among the group box's labels: each once, and nothing else unnamed.
TEST_P(Layout, TheUnnamedPiecesOfTheRows) {
    std::vector<const TLabel*> unnamed;
    for (const auto& component : Window.Form->Components()) {
        const auto* label = dynamic_cast<const TLabel*>(component.get());
        if (label && label->Parent() == Window.Form->GroupBox1 && label->Name().empty()) {
            unnamed.push_back(label);
        }
    }
    for (const TPlaced& placed : ExerciseArea()) {
        if (!placed.Name.empty()) {
            continue;
        }
        SCOPED_TRACE("«" + placed.Caption + "» at " + std::to_string(placed.Left) + ", " +
                     std::to_string(placed.Top));
        const auto found = std::find_if(unnamed.begin(), unnamed.end(), [&](const TLabel* label) {
            return label->Caption() == placed.Caption && label->Left() == placed.Left &&
                   label->Top() == placed.Top;
        });
        ASSERT_NE(found, unnamed.end()) << "not there";
        TLook look = LookOf(placed.Style);
        if (placed.Caption == "10)") {
            look.Width = 29;
        }
        ExpectPlaced(**found, placed, look);
        unnamed.erase(found);
    }
    for (const TLabel* stray : unnamed) {
        ADD_FAILURE() << "a label the design does not have: «" << stray->Caption() << "» at "
                      << stray->Left() << ", " << stray->Top();
    }
}

// The second fraction of exercise 5, (2v + 2)/(v + 1), goes to its hidden
// labels; with the largest draw v = 9 it is 20/10.
TEST_P(Layout, TheHiddenSecondFractionOfExerciseFive) {
    // Concealed, the first test is written before "Старт!".
    const bool written = Shown() || Window.Form->ConcealsHidden();
    EXPECT_EQ(Window.Text("L52"), written ? "20" : "");
    EXPECT_EQ(Window.Text("L53"), written ? "10" : "");
    EXPECT_FALSE(Window.Label("L52").Visible());
    EXPECT_FALSE(Window.Label("L53").Visible());
}

// Every control of the exercises lies inside the group box, and the
// window holds the group box, "Готово!" and the grade.
TEST_P(Layout, NothingLiesOutsideItsParent) {
    const TRect area{0, 0, Window.Form->GroupBox1->Width(), Window.Form->GroupBox1->Height()};
    const TRect window{0, 0, Window.Form->Width(), Window.Form->Height()};
    for (const auto& component : Window.Form->Components()) {
        const auto* control = dynamic_cast<const TControl*>(component.get());
        if (!control || !control->Visible()) {
            continue;
        }
        const TRect& parent = control->Parent() == Window.Form->GroupBox1 ? area : window;
        EXPECT_TRUE(parent.Contains(control->Bounds()))
            << "«" << control->Name() << "» at " << control->Left() << ", " << control->Top()
            << ", " << control->Width() << " × " << control->Height();
    }
}

INSTANTIATE_TEST_SUITE_P(Window, Layout,
                         testing::Values(TState::Introduction, TState::Started, TState::Marked),
                         [](const auto& info) {
                             switch (info.param) {
                             case TState::Introduction:
                                 return "Introduction";
                             case TState::Started:
                                 return "Started";
                             case TState::Marked:
                                 return "Marked";
                             }
                             return "";
                         });
