#include "Unit1.h"

#include "AnswerKey.h"
#include "Application.h"
#include "Checking.h"
#include "Exercises.h"
#include "Fraction.h"
#include "Layout.h"
#include "Names.h"
#include "Speech.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

TForm1* Form1 = nullptr;

namespace {

// The most characters an answer box takes: enough for any number the
// marking refuses by name, and a pasted page of text cannot slow the box.
constexpr int kAnswerCharacters = 20;

// Puts a label where its style and place say, at the style's size. Its font
// is its own: a verdict's colour is the marking's.
void Place(TLabel& label, const TStyle& style, int left, int top) {
    label.SetWordWrap(style.WordWrap);
    if (style.Width == 0) {
        label.SetBounds({left, top, 0, 0});
        label.SetAutoSize(true);
        return;
    }
    label.SetAutoSize(false);
    if (style.WordWrap) {
        label.SetBounds({left, top, style.Width, style.Height});
    } else {
        // Letters of the installed serif may reach lower than the layout's.
        const TSize text = label.TextExtent();
        label.SetBounds(
            {left, top, std::max(style.Width, text.Width), std::max(style.Height, text.Height)});
    }
}

// A box, a button or the group box, in the font of its style.
template <typename T> void Place(T& control, const TStyle& style, int left, int top) {
    control.SetFont(BookAntiqua(style.Pixels, style.Font, style.Color));
    control.SetBounds({left, top, style.Width, style.Height});
}

void Place(TControl& control, const TStyle& style, int left, int top) {
    if (auto* label = dynamic_cast<TLabel*>(&control)) {
        Place(*label, style, left, top);
    } else if (auto* box = dynamic_cast<TEdit*>(&control)) {
        Place(*box, style, left, top);
    }
}

// Gives a control the place and the caption its style says.
void Dress(TLabel& label, const TStyle& style, int left, int top, const std::string& caption) {
    label.SetCaption(caption);
    Place(label, style, left, top);
}

void Dress(TEdit& box, const TStyle& style, int left, int top, const std::string&) {
    box.SetMaxLength(kAnswerCharacters);
    Place(box, style, left, top);
}

// A button or the group box.
template <typename T>
void Dress(T& control, const TStyle& style, int left, int top, const std::string& caption) {
    control.SetCaption(caption);
    Place(control, style, left, top);
}

void Place(TControl& control, const TControlLayout& layout) {
    Place(control, *layout.Style, layout.Left, layout.Top);
}

// Where a control of an exercise row stands: the INDEXth of the row, its
// number first.
struct TSpot {
    const TStyle* Style;
    int Left;
    int Top;
};

TSpot RowSpot(int number, std::size_t index, TArrangement arrangement) {
    const TRowLayout& row = ExerciseRows(arrangement).at(number - 1);
    const int top = RowTop(number, arrangement);
    if (index == 0) {
        return {&NumberStyle(number), row.NumberLeft, top + row.NumberTop};
    }
    const TPlacement& p = row.Pieces[index - 1];
    if (p.Piece == TPiece::Operator) {
        return {&OperatorStyle(number), p.Left, top + OperatorTop(number, arrangement)};
    }
    return {&PieceStyle(p.Piece, arrangement), p.Left, top + p.Top};
}

// Makes a control as its style and place in the layout say.
template <typename T>
T& MakeControl(TForm& form, TWinControl& parent, const TStyle& style, std::string name, int left,
               int top, const std::string& caption) {
    T& control = form.Add<T>(parent, std::move(name));
    control.SetFont(BookAntiqua(style.Pixels, style.Font, style.Color));
    Dress(control, style, left, top, caption);
    return control;
}

template <typename T>
T& MakeControl(TForm& form, TWinControl& parent, const TControlLayout& layout) {
    T& control = MakeControl<T>(form, parent, *layout.Style, layout.Name, layout.Left, layout.Top,
                                layout.Caption);
    if (layout.Style->Filled) {
        control.SetColor(FormLayout().Color);
    }
    control.SetVisible(layout.Visible);
    if constexpr (std::is_same_v<T, TLabel>) {
        control.SetDecorative(layout.Decorative);
    }
    return control;
}

std::string TextOf(const TEdit* box) {
    return box ? box->Text() : std::string();
}

// An answer as a teacher reads it: "1 1/5", "-3/4", "2", or nothing.
std::string AnswerText(const std::string& whole, const std::string& num, const std::string& den) {
    const std::string fraction = num.empty() && den.empty() ? "" : num + "/" + den;
    if (whole.empty() || fraction.empty()) {
        return whole + fraction;
    }
    return whole + " " + fraction;
}

// The draws kept with a test, given back in order. A kept test whose draws
// run out or do not fit the exercises is not the test that was drawn.
class TKeptDraws {
public:
    explicit TKeptDraws(const std::vector<int32_t>& draws) : FDraws(draws) {}
    int32_t operator()(int32_t bound) {
        if (FNext >= FDraws.size() || FDraws[FNext] < 0 || FDraws[FNext] >= std::max(bound, 1)) {
            FFits = false;
            return 0;
        }
        return FDraws[FNext++];
    }
    // Every draw was given back and fitted.
    bool Fitted() const { return FFits && FNext == FDraws.size(); }

private:
    const std::vector<int32_t>& FDraws;
    std::size_t FNext = 0;
    bool FFits = true;
};

} // namespace

TForm1::TForm1(TDrawSource draws) : TForm("Form1"), Draws(std::move(draws)) {
    OnCreate = [this] { FormCreate(); };
    OnCloseQuery = [this] { return FormCloseQuery(); };
    OnRoomChange = [this] { Arrange(ArrangementFor(RoomWidth())); };
    OnFontChange = [this] { PlaceAll(Arranged); };
    MakeIntroduction();
}

void TForm1::MakeIntroduction() {
    const TFormLayout& layout = FormLayout();
    SetCaption(layout.Caption);
    SetProgramIcon();
    SetFont(SansSerif(layout.FontPixels));
    SetColor(layout.Color);
    Arranged = ArrangementFor(RoomWidth());
    const TSize size = ClientSize(Arranged);
    SetClientSize(size.Width, size.Height);
    SetPosition(layout.Left, layout.Top);

    Label1 = &MakeControl<TLabel>(*this, *this, FixedControls(Arranged).Label1);
    Button1 = &MakeControl<TButton>(*this, *this, FixedControls(Arranged).Button1);
    FitIntroduction();

    Button1->OnClick = [this] { Button1Click(); };
    // The first focus, on "Старт!", says the introduction with it: a pupil
    // who does not see the page hears what the test asks before starting it.
    const std::string text = Label1->Caption();
    Button1->SetAccessibleDescription(
        text.substr(std::min(text.find_first_not_of(' '), text.size())));

    Timer1 = &AddTimer("Timer1");
    Timer1->SetInterval(kTestLengthMs);
    Timer1->OnTimer = [this] { Button2Click(TMarkMode::TimeOut); };
    Countdown = &AddTimer("Countdown");
    Countdown->OnTimer = [this] { ShowTimeLeft(); };

    // The exercises, with their many labels in fonts of their own, are made
    // a few at a time while the window waits, so that it appears and answers
    // at once.
    Preparing = ConcealsHidden();
    Builder = &AddTimer("Builder");
    Builder->SetInterval(0);
    Builder->OnTimer = [this] { MakeSomeExercises(); };
    Builder->SetEnabled(true);
}

// A serif with wider letters or lines than the one the layout was drawn
// with needs more room for the introduction: the label grows upwards, so
// that its end is not cut off and "Старт!" stays where it is.
void TForm1::FitIntroduction() {
    const TRect introduction = Label1->Bounds();
    const int height = std::max(introduction.Height, Label1->TextExtent(introduction.Width).Height);
    const int top = std::min(introduction.Top, Button1->Top() - kIntroductionGap - height);
    Label1->SetBounds({introduction.Left, top, introduction.Width, height});
}

// The form in the other arrangement: every control made so far moves to
// its place there, with what it shows and holds.
void TForm1::Arrange(TArrangement arrangement) {
    if (arrangement != Arranged) {
        PlaceAll(arrangement);
    }
}

// Every control made so far put where the arrangement says, at the size of
// its text in the letters it has now.
void TForm1::PlaceAll(TArrangement arrangement) {
    Arranged = arrangement;
    const TFixedControls& fixed = FixedControls(arrangement);
    const TSize size = ClientSize(arrangement);
    SetClientSize(size.Width, size.Height);
    Place(*Label1, fixed.Label1);
    Place(*Button1, fixed.Button1);
    FitIntroduction();
    if (GroupBox1) {
        Place(*GroupBox1, fixed.GroupBox1);
    }
    for (int number = 1; number <= kProblemCount; ++number) {
        const std::vector<TControl*>& placed = Row(number).Placed;
        for (std::size_t index = 0; index < placed.size(); ++index) {
            const TSpot spot = RowSpot(number, index, arrangement);
            Place(*placed[index], *spot.Style, spot.Left, spot.Top);
        }
    }
    if (ExercisesMade()) {
        Place(*Label34, fixed.Label34);
        Label34->SetVisible(fixed.Label34.Visible);
        Place(*Button2, fixed.Button2);
        Place(*TimeLeft, fixed.TimeLeft);
        Place(*C, fixed.C);
    }
    if (Label2) {
        Place(*Label2, fixed.Label2);
    }
}

// One tick of the builder: controls until its time is up. A tick that takes
// longer keeps a click or a key waiting.
void TForm1::MakeSomeExercises() {
    const auto end = std::chrono::steady_clock::now() + kBuilderTick;
    do {
        BuildNext();
    } while (Building() && std::chrono::steady_clock::now() < end);
    if (!Building()) {
        Builder->SetEnabled(false);
    }
}

// Every control of the exercises, and the first test if it is being
// prepared: "Старт!" came before the builder was done.
void TForm1::MakeExercises() {
    while (Building()) {
        BuildNext();
    }
    Builder->SetEnabled(false);
}

bool TForm1::Building() const {
    return !ExercisesMade() || (Preparing && !TestPrepared());
}

void TForm1::BuildNext() {
    if (!ExercisesMade()) {
        MakeNextControl();
    } else {
        PrepareNextRow();
    }
}

// Where the form conceals its hidden controls, the first test is drawn
// while the introduction is read, and its exercises are written a row at a
// time into their hidden labels: "Старт!" has only to show them and start
// the clock. Its keys are worked out only at the marking, as always. With
// the last row comes the time left beside the hidden "Готово!": the whole
// ten minutes, which "Старт!" would write.
void TForm1::PrepareNextRow() {
    if (RowsPrepared == 0) {
        Draw(Draws);
    }
    ShowOperands(++RowsPrepared);
    if (TestPrepared()) {
        WriteTimeLeft(TTimeLeft(std::chrono::milliseconds(Timer1->Interval())));
    }
}

// The group box, then its rows a control at a time; then the column separator,
// "Готово!" and the grade, which shows only at the end of a test and is the
// only one in its font.
void TForm1::MakeNextControl() {
    const TFixedControls& fixed = FixedControls(Arranged);
    if (!GroupBox1) {
        GroupBox1 = &MakeControl<TGroupBox>(*this, *this, fixed.GroupBox1);
        return;
    }
    if (RowsMade < kProblemCount) {
        MakeNextRowControl();
        return;
    }
    Label34 = &MakeControl<TLabel>(*this, *GroupBox1, FixedControls().Label34);
    Place(*Label34, fixed.Label34);
    Label34->SetVisible(fixed.Label34.Visible);
    Button2 = &MakeControl<TButton>(*this, *this, fixed.Button2);
    Button2->OnClick = [this] { Button2Click(TMarkMode::Checked); };
    TimeLeft = &MakeControl<TLabel>(*this, *this, fixed.TimeLeft);
    // A pupil may ask for the time left at any moment, as the window's
    // status; it is said unasked only at 5 minutes and at 1 minute.
    TimeLeft->SetStatus(true);
    std::vector<TControl*> order = {Button1};
    for (const TBoxPlace& place : AnswerBoxOrder()) {
        order.push_back(Row(place.Number).Box(place.Box));
    }
    order.push_back(Button2);
    SetTabOrder(order);
    C = &MakeControl<TLabel>(*this, *this, fixed.C);
}

// The next control of the row being made, its number first.
void TForm1::MakeNextRowControl() {
    const TRowLayout& layout = ExerciseRows(Arranged).at(RowsMade);
    TRowControls& row = Row(layout.Number);
    if (PiecesMade == 0) {
        const TSpot spot = RowSpot(layout.Number, 0, Arranged);
        row.Number = &MakeControl<TLabel>(*this, *GroupBox1, *spot.Style, "", spot.Left, spot.Top,
                                          IntText(layout.Number) + ")");
        row.Placed.push_back(row.Number);
    } else {
        row.Placed.push_back(&MakePiece(layout.Number, PiecesMade));
    }
    if (++PiecesMade > layout.Pieces.size()) {
        PiecesMade = 0;
        ++RowsMade;
    }
}

// The INDEXth control of the row, counting its number as the first.
TControl& TForm1::MakePiece(int number, std::size_t index) {
    const TPlacement& p = ExerciseRows(Arranged).at(number - 1).Pieces[index - 1];
    const TSpot spot = RowSpot(number, index, Arranged);
    if (p.Piece == TPiece::Operator) {
        TLabel& label = MakeControl<TLabel>(*this, *GroupBox1, *spot.Style, "", spot.Left, spot.Top,
                                            OperatorCaption(number));
        label.SetDecorative(PieceLayout(p.Piece).Decorative);
        return label;
    }
    const TPieceLayout& piece = PieceLayout(p.Piece);
    TRowControls& row = Row(number);
    if (const auto* box = std::get_if<TAnswerBox>(&piece.Receiver)) {
        TEdit& edit = MakeControl<TEdit>(*this, *GroupBox1, *spot.Style, BoxName(number, *box),
                                         spot.Left, spot.Top, piece.Caption);
        edit.SetAccessibleName(BoxTitle(number, *box));
        // The exercise's number names its first box; each box says the
        // whole exercise with it.
        if (std::all_of(row.Boxes.begin(), row.Boxes.end(), [](TEdit* made) { return !made; })) {
            row.Number->SetLabelFor(edit);
        }
        row.Box(*box) = &edit;
        return edit;
    }
    const auto* written = std::get_if<TRowLabel>(&piece.Receiver);
    const std::string name = written ? ControlName(written->Role, number, p.Digit) : "";
    TLabel& label = MakeControl<TLabel>(*this, *GroupBox1, *spot.Style, name, spot.Left, spot.Top,
                                        piece.Caption);
    if (!piece.Visible) {
        label.Hide();
    }
    label.SetDecorative(piece.Decorative);
    if (written) {
        row.*written->Member = &label;
    }
    return label;
}

// Launched from a learning platform, the window hands the marked test in
// there, keeps the test being answered there and takes it up again where
// the last launch left it.
void TForm1::FormCreate() {
    SeedRandom();
    if (!PlatformPresent()) {
        return;
    }
    PlatformKeepTests([this] { return TestToKeep(); });
    if (PlatformHandedIn()) {
        // Launched again after the test was handed in, the window says so
        // where the introduction stood.
        Label1->SetCaption(kHandedInBefore);
        OfferStart(false);
        Preparing = false;
    } else if (const std::optional<TKeptTest> kept = PlatformKeptTest()) {
        ResumeTest(*kept);
    }
}

// Closing the window throws a test being answered away: the pupil is asked
// first, and the test stays unless the answer is yes. A test whose time ran
// out while the question was open has been marked behind it: the window
// stays, so that the marked test is seen before it is closed.
bool TForm1::FormCloseQuery() {
    // The platform keeps a test being answered for the next launch.
    if (!Answering || PlatformPresent()) {
        return true;
    }
    const bool closing = Application && Application->Confirm(kCloseQuestion);
    return closing && Answering;
}

void TForm1::Button1Click() {
    // Another program can enable and show the covered "Старт!" through the
    // system: its press starts nothing, and the button is covered again.
    // Inside a learning platform, the test handed in was the attempt.
    if (Answering || PlatformHandedIn()) {
        OfferStart(false);
        return;
    }
    StartTest(Draws, std::nullopt, {});
}

// A test drawn from DRAWS, its boxes filled with TEXTS in keyboard order:
// a new one, empty, with the timer's whole interval, or one taken up again
// with the time it had LEFT.
void TForm1::StartTest(const TDrawSource& draws, std::optional<std::chrono::milliseconds> left,
                       const std::vector<std::string>& texts) {
    MakeExercises();
    GroupBox1->Show();
    Button2->Show();
    C->Show();
    // The first box takes the focus before its text and its exercise
    // change: a screen reader hears of the move first, and then says the
    // box with its new exercise.
    Row(1).Box(TAnswerBox::Num)->SetFocus();
    if (!TestPrepared()) {
        DrawTest(draws, texts);
    }
    Preparing = false;
    RowsPrepared = 0;
    SetAnswersReadOnly(false);
    // Every test has its ten minutes, from its start; a test taken up again
    // has what it had left.
    Timer1->SetEnabled(false);
    if (left) {
        Timer1->SetInterval(static_cast<int>(std::max<long long>(left->count(), 1)));
    }
    Timer1->SetEnabled(true);
    Answering = true;
    StartTimeLeft();
    // The exercises cover the introduction from now on, and "Старт!", said
    // with it at the first focus, is said alone.
    Label1->Hide();
    Button1->SetAccessibleDescription("");
    OfferStart(false);
}

// A new test drawn from DRAWS and written into the exercises, their boxes
// filled with TEXTS in keyboard order.
void TForm1::DrawTest(const TDrawSource& draws, const std::vector<std::string>& texts) {
    Draw(draws);
    ClearResults();
    const std::vector<TBoxPlace>& order = AnswerBoxOrder();
    for (std::size_t i = 0; i < texts.size() && i < order.size(); ++i) {
        Row(order[i].Number).Box(order[i].Box)->SetText(texts[i]);
    }
    for (int number = 1; number <= kProblemCount; ++number) {
        ShowOperands(number);
    }
}

void TForm1::Draw(const TDrawSource& draws) {
    DrawsMade.clear();
    GenerateProblems(Quiz, [&](int32_t bound) {
        DrawsMade.push_back(draws(bound));
        return DrawsMade.back();
    });
}

// The test the last launch left, with the time it has left: one whose time
// is up is marked at once. Kept draws that do not make a test start none.
void TForm1::ResumeTest(const TKeptTest& kept) {
    TQuiz drawn;
    TKeptDraws trial(kept.Draws);
    GenerateProblems(drawn, std::ref(trial));
    if (!trial.Fitted() || kept.Texts.size() != AnswerBoxOrder().size()) {
        return;
    }
    // The test kept is the one taken up, not one prepared.
    Preparing = false;
    RowsPrepared = 0;
    TKeptDraws draws(kept.Draws);
    StartTest(std::ref(draws), kept.TimeLeft, kept.Texts);
    if (kept.TimeLeft.count() <= 0) {
        Button2Click(TMarkMode::TimeOut);
    }
}

// The test being answered as the platform keeps it: never its keys.
std::optional<TKeptTest> TForm1::TestToKeep() const {
    if (!Answering) {
        return std::nullopt;
    }
    TKeptTest test{DrawsMade, {}, std::max(Timer1->Remaining(), std::chrono::milliseconds(0))};
    for (const TBoxPlace& place : AnswerBoxOrder()) {
        test.Texts.push_back(TextOf(Rows.at(place.Number - 1).Box(place.Box)));
    }
    return test;
}

// Covered by the exercises while a test is answered, "Старт!" would throw
// the answers away and the clock with them: it is then neither pressed (by a
// stray key, a click or a screen reader's action) nor offered to a screen
// reader as though it showed. Once the test is marked, it is the way to a
// new test.
void TForm1::OfferStart(bool offered) {
    Button1->SetEnabled(offered);
    Button1->SetVisible(offered);
}

void TForm1::Button2Click(TMarkMode mode) {
    if (!Answering) {
        return;
    }
    const TMarking marking = MarkTest(Quiz, AnswerSheet(), mode);
    if (marking.Failure) {
        TakeToBox(*marking.Failure);
        throw std::runtime_error(marking.Failure->Message);
    }
    // A screen reader says the marking's count and grade, the group box's
    // name, as the focus enters the exercises, from "Готово!". When the
    // time runs out with the focus in them already, the focus enters
    // nothing: the grade tells them unasked.
    const TControl* focused = FocusedControl();
    const bool inExercises = focused && focused->Parent() == GroupBox1;
    ShowMarking(marking);
    if (inExercises) {
        C->Announce();
    }
}

TAnswerSheet TForm1::AnswerSheet() const {
    TAnswerSheet sheet;
    for (int number = 1; number <= kProblemCount; ++number) {
        const TRowControls& row = Rows.at(number - 1);
        sheet.at(number - 1) = {TextOf(row.Box(TAnswerBox::Num)), TextOf(row.Box(TAnswerBox::Den)),
                                TextOf(row.Box(TAnswerBox::Whole))};
    }
    return sheet;
}

// The box that cannot be marked, with its text selected to be typed over.
void TForm1::TakeToBox(const TBoxError& failure) {
    TEdit* box = Row(failure.Exercise).Box(failure.Box);
    box->SetFocus();
    box->SelectAll();
}

void TForm1::ShowMarking(const TMarking& marking) {
    Timer1->SetEnabled(false);
    Answering = false;
    StopTimeLeft();
    for (int number = 1; number <= kProblemCount; ++number) {
        ShowKey(number);
        ShowVerdict(number, marking.Verdicts.at(number - 1));
        ShowMarkedSpeech(number);
    }
    C->SetCaption(*marking.Grade);
    C->SetAccessibleName(MarkingSpeech(Quiz.CorrectCount, *marking.Grade));
    GroupBox1->SetAccessibleName(C->AccessibleName());
    // The marked test is what the teacher reads: no key changes it.
    SetAnswersReadOnly(true);
    // The focus goes back to the first box, never by itself to "Старт!",
    // which is again the keyboard's way to a new test, but for a test
    // handed in to a learning platform.
    Row(1).Box(TAnswerBox::Num)->SetFocus();
    OfferStart(!PlatformPresent());
    Button2->Hide();
    if (PlatformPresent()) {
        PlatformHandIn(Result(marking));
        ShowHandedIn();
    }
}

// The marked test as the platform's gradebook takes it.
TTestResult TForm1::Result(const TMarking& marking) const {
    TTestResult result{static_cast<int>(Quiz.CorrectCount) * 10, Passes(Quiz.CorrectCount), {}};
    for (int number = 1; number <= kProblemCount; ++number) {
        const TRowControls& row = Rows.at(number - 1);
        const TProblem& problem = ProblemOf(Quiz, number);
        const TMixedNumber& key = problem.Key;
        const std::string whole = HasWholePart(number) ? IntText(key.Whole) : "";
        result.Interactions.push_back(
            {number, ExerciseSpeech(number, problem),
             AnswerText(TextOf(row.Box(TAnswerBox::Whole)), TextOf(row.Box(TAnswerBox::Num)),
                        TextOf(row.Box(TAnswerBox::Den))),
             AnswerText(whole, NumberText(key.Num), NumberText(key.Den)),
             marking.Verdicts.at(number - 1) == vdCorrect});
    }
    return result;
}

// The test has been handed in to the platform: no other starts in this
// launch, and the window says so.
void TForm1::ShowHandedIn() {
    if (!Label2) {
        Label2 = &MakeControl<TLabel>(*this, *this, FixedControls(Arranged).Label2);
    }
    Label2->Show();
}

void TForm1::StartTimeLeft() {
    Countdown->SetEnabled(true);
    ShowTimeLeft();
    TimeLeft->Show();
}

// The time left is read from the deadline itself, so that it never
// disagrees with the marking; the countdown only says when to look again.
void TForm1::ShowTimeLeft() {
    const std::chrono::milliseconds left = Timer1->Remaining();
    if (left <= std::chrono::milliseconds(0)) {
        return; // the time is up: the deadline marks the test
    }
    const TTimeLeft now(left);
    Countdown->SetInterval(static_cast<int>(now.UntilChange(left).count()));
    WriteTimeLeft(now);
}

// What the label shows already is not written again.
void TForm1::WriteTimeLeft(const TTimeLeft& now) {
    if (now == ShownTimeLeft) {
        return;
    }
    const bool announced = ShownTimeLeft && now.Announced(*ShownTimeLeft);
    ShownTimeLeft = now;
    TimeLeft->SetCaption(now.Text());
    TimeLeft->SetAccessibleName(now.Speech());
    Button2->SetAccessibleDescription(now.Description());
    // Said unasked only at 5 minutes and at 1 minute: a pupil who hears
    // the time every minute, or every second, cannot think.
    if (announced) {
        TimeLeft->Announce();
    }
}

void TForm1::StopTimeLeft() {
    Countdown->SetEnabled(false);
    TimeLeft->Hide();
    ShownTimeLeft.reset();
    TimeLeft->SetCaption("");
    TimeLeft->SetAccessibleName("");
    Button2->SetAccessibleDescription("");
}

void TForm1::ShowOperands(int number) {
    const TProblem& problem = ProblemOf(Quiz, number);
    TRowControls& row = Row(number);
    const std::pair<TLabel*, float> operands[] = {{row.FirstNum, problem.Left.Num},
                                                  {row.FirstDen, problem.Left.Den},
                                                  {row.SecondNum, problem.Right.Num},
                                                  {row.SecondDen, problem.Right.Den}};
    for (const auto& [label, value] : operands) {
        if (label) {
            label->SetCaption(NumberText(value));
        }
    }
    // A whole part of 0 is not shown; its label keeps its text.
    if (row.FirstWhole && problem.Left.Whole != 0) {
        row.FirstWhole->SetCaption(IntText(problem.Left.Whole));
    }
    if (row.SecondWhole && problem.Right.Whole != 0) {
        row.SecondWhole->SetCaption(IntText(problem.Right.Whole));
    }
    // A screen reader says the exercise as a whole, on its number and with
    // each of its boxes.
    const std::string speech = ExerciseSpeech(number, problem);
    row.Number->SetAccessibleName(speech);
    for (TEdit* box : row.Boxes) {
        if (box) {
            box->SetAccessibleDescription(speech);
        }
    }
}

// Each box of a marked exercise says its verdict and its key with it.
void TForm1::ShowMarkedSpeech(int number) {
    TRowControls& row = Row(number);
    const std::string speech =
        MarkedExerciseSpeech(number, ProblemOf(Quiz, number), row.Verdict->Caption());
    for (TEdit* box : row.Boxes) {
        if (box) {
            box->SetAccessibleDescription(speech);
        }
    }
}

void TForm1::ShowKey(int number) {
    const TMixedNumber& key = ProblemOf(Quiz, number).Key;
    TRowControls& row = Row(number);
    row.KeyNum->SetCaption(NumberText(key.Num));
    row.KeyDen->SetCaption(NumberText(key.Den));
    if (row.KeyWhole) {
        row.KeyWhole->SetCaption(IntText(key.Whole));
    }
    row.Verdict->SetAccessibleDescription("Правильный ответ: " + KeySpeech(number, key));
}

void TForm1::ShowVerdict(int number, TVerdict verdict) {
    TLabel* label = Row(number).Verdict;
    switch (verdict) {
    case vdCorrect:
        label->SetCaption("Верно!");
        label->SetFontColor(clGreen);
        break;
    case vdNotFilled:
        label->SetCaption("Не верно!");
        label->SetFontColor(clRed);
        break;
    case vdUnmarked: // a wrong answer gets no mark; its key stands beside it
        label->SetCaption("");
        label->SetFontColor(clRed);
        break;
    }
}

// A new test starts with empty boxes, no keys, no marks and no grade.
void TForm1::ClearResults() {
    for (const TRowControls& row : Rows) {
        for (TEdit* box : row.Boxes) {
            if (box) {
                box->SetText("");
            }
        }
        for (TLabel* label : {row.KeyNum, row.KeyDen, row.KeyWhole, row.Verdict}) {
            if (label) {
                label->SetCaption("");
            }
        }
        row.Verdict->SetFontColor(clRed);
        row.Verdict->SetAccessibleDescription("");
    }
    C->SetCaption("");
    C->SetAccessibleName("");
    GroupBox1->SetAccessibleName("");
}

void TForm1::SetAnswersReadOnly(bool readOnly) {
    for (const TRowControls& row : Rows) {
        for (TEdit* box : row.Boxes) {
            if (box) {
                box->SetReadOnly(readOnly);
            }
        }
    }
}
