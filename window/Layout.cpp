/*
 * Keeps the geometry, styles and captions of the window as constant tables, once for the wide
 * window and once for the narrow column, and hands them out through small lookup functions.
 * ArrangementFor turns a room's width into an arrangement, and one layout needs that same value in
 * ClientSize, FixedControls, ExerciseRows, RowTop, OperatorTop and PieceStyle, or sizes and
 * positions will not match. A row is a list of placements: a placement gives a piece its position,
 * and kPieces gives that piece its look and its receiver. Operators differ, taking style, caption
 * and top from the exercise's operation. Compile-time checks hold kPieces to the order of TPiece
 * and the column's rows to the window's.
 */
#include "Layout.h"

namespace {

using P = TPiece;

constexpr TFontStyle kPlain{};
constexpr TFontStyle kBold{true};

constexpr TStyle kIntroductionStyle = {514, 104, 21, kPlain, clWindowText, true};
// Width and height 0 make the label autosized, so the grade takes whatever room its text needs.
// The column uses a fixed, wrapping style instead.
constexpr TStyle kGradeStyle = {0, 0, 21, {true, true}, clRed};
constexpr TStyle kStartStyle = {113, 41, 21, kPlain, clWindowText};
constexpr TStyle kDoneStyle = {91, 33, 21, kPlain, clWindowText};
// Of fixed size, so that a longer or shorter time moves nothing.
constexpr TStyle kTimeLeftStyle = {160, 26, 16, kPlain, clWindowText};
constexpr TStyle kHandedInStyle = {0, 0, 21, kBold, clWindowText};
// The box spans 16 to 985 across and 16 to 441 down, the same area in which the introduction and
// "Старт!" stand. The last flag, Filled, makes it cover what lies below it.
constexpr TStyle kGroupBoxStyle = {969, 425, 24, {false, false, true}, clBackground, false, true};
// Word wrap turns the caption of bars and spaces into a vertical line: at a width of 17 pixels the
// text has to break at its spaces and run downwards.
constexpr TStyle kSeparatorStyle = {17, 391, 19, kPlain, clBackground, true};

constexpr TStyle kNumberStyle = {18, 26, 21, kPlain, clBackground};
// Wider for the two digits of "10)". In the window it starts at 496 and ends at 525, still clear
// of the row's first piece at 544; in the column it ends at 33, before the piece at 36.
constexpr TStyle kWideNumberStyle = {29, 26, 21, kPlain, clBackground};
constexpr TStyle kValueStyle = {0, 0, 16, kBold, clWindowText};
constexpr TStyle kVerdictStyle = {0, 0, 16, kBold, clRed};
constexpr TStyle kBarStyle = {30, 23, 19, kPlain, clWindowText};
constexpr TStyle kLongBarStyle = {50, 23, 19, kPlain, clWindowText};
constexpr TStyle kPlusStyle = {13, 26, 21, kBold, clWindowText};
constexpr TStyle kMinusStyle = {8, 28, 24, kBold, clWindowText};
constexpr TStyle kEqualsStyle = {13, 26, 21, kBold, clWindowText};
// The 13 pixels here also feed ArrangementFor, so another letter size moves the width at which the
// form changes to one column.
constexpr TStyle kBoxStyle = {33, 26, 13, kBold, clWindowText};

// The column's: a phone's width of 360 pixels less the page's margins.
constexpr int kColumnWidth = 344;
// Leaves room for the grade above the first exercise: it starts at 52 and is 56 high, so it ends
// at 108.
constexpr int kColumnRowsTop = 116;
constexpr int kColumnRowHeight = 160;
// 116 + 10 × 160 + 8 = 1724: the last row ends at 1716, with 8 pixels below it.
constexpr int kColumnGroupHeight = kColumnRowsTop + 10 * kColumnRowHeight + 8;
constexpr int kColumnDoneTop = kColumnGroupHeight + 16;
// 1740 + 48 + 16 = 1804. The 48 is the height in kColumnButtonStyle, so a taller button needs a
// change here too.
constexpr int kColumnHeight = kColumnDoneTop + 48 + 16;
// The window's letters in its boxes are 13 pixels high.
constexpr int kReadableBoxPixels = 12;

// 328 pixels leave a margin of 8 on both sides of the 344. From its top at 16 the text reaches
// 216, and "Старт!" at 232 then stands exactly kIntroductionGap below it.
constexpr TStyle kColumnIntroductionStyle = {328, 200, 21, kPlain, clWindowText, true};
constexpr TStyle kColumnGradeStyle = {328, 56, 21, {true, true}, clRed, true};
constexpr TStyle kColumnButtonStyle = {140, 48, 21, kPlain, clWindowText};
constexpr TStyle kColumnGroupBoxStyle = {
    kColumnWidth, kColumnGroupHeight, 16, {false, false, true}, clBackground, false, true};
// The column's long bar is 50 wide and starts 3 pixels left of a 44-pixel box, so it reaches 3
// pixels past both sides. A new width here means new bar positions in the column's rows.
constexpr TStyle kColumnBoxStyle = {44, 44, 18, kBold, clWindowText};

// Shared by the form and by the group box of both arrangements, so a change shows in all of them.
constexpr const char* kCaption = " Тест \"Сложение и вычитание дробей с разными знаменателями\" ";

// ArrangementFor and ClientSize read the client width and height from here. The positions in the
// wide tables are absolute and do not follow a change of these numbers.
constexpr TFormLayout kForm = {kCaption, 17, 112, 1000, 498, clInfoBk, 11};

constexpr const char* kIntroduction =
    "      Вам предстоит решить 10 примеров за 10 минут. Введите ваш ответ в пустые ячейки. "
    "После нажатия кнопки \"Старт!\" запустится таймер. Для начала работы нажмите кнопку "
    "\"Старт!\" Удачи!";

// Designated initializers have to keep the order in which TFixedControls declares its members. At
// first the introduction and "Старт!" show; Label34 is marked visible too, but it stands on the
// group box, which starts hidden.
constexpr TFixedControls kFixedControls = {
    .Label1 = {"Label1", &kIntroductionStyle, 216, 168, kIntroduction, true},
    .Button1 = {"Button1", &kStartStyle, 408, 296, "Старт!", true},
    .GroupBox1 = {"GroupBox1", &kGroupBoxStyle, 16, 16, kCaption, false},
    .Label34 = {"Label34", &kSeparatorStyle, 472, 32, "| | | | | | | | | | | | | | | | |  ", true,
                true},
    .Button2 = {"Button2", &kDoneStyle, 784, 456, "Готово!", false},
    .TimeLeft = {"TimeLeft", &kTimeLeftStyle, 616, 461, "", false},
    .C = {"C", &kGradeStyle, 40, 464, "", false},
    .Label2 = {"Label2", &kHandedInStyle, 600, 464, "Результат сдан учителю.", false},
};

// The grade stands above the first exercise, so that it shows with the
// first box, where the focus goes after the marking.
constexpr TFixedControls kColumnControls = {
    .Label1 = {"Label1", &kColumnIntroductionStyle, 8, 16, kIntroduction, true},
    .Button1 = {"Button1", &kColumnButtonStyle, (kColumnWidth - 140) / 2, 232, "Старт!", true},
    .GroupBox1 = {"GroupBox1", &kColumnGroupBoxStyle, 0, 0, kCaption, false},
    .Label34 = {"Label34", &kSeparatorStyle, 0, 0, "", false, true},
    .Button2 = {"Button2", &kColumnButtonStyle, 8, kColumnDoneTop, "Готово!", false},
    .TimeLeft = {"TimeLeft", &kTimeLeftStyle, 164, kColumnDoneTop + 11, "", false},
    .C = {"C", &kColumnGradeStyle, 8, 52, "", false},
    .Label2 = {"Label2", &kHandedInStyle, 8, kColumnDoneTop + 8, "Результат сдан учителю.", false},
};

using R = TRowControls;
using enum TRole;

// Listed in the order of TPiece, which the check below holds it to.
constexpr TPieceLayout kPieces[] = {
    {P::Bar, &kBarStyle, "___"},
    {P::LongBar, &kLongBarStyle, "_____"},
    {P::Operator, nullptr, nullptr}, // as the exercise's operation
    {P::Equals, &kEqualsStyle, "="},
    {P::FirstNum, &kValueStyle, "", TRowLabel{Operand, &R::FirstNum}},
    {P::FirstDen, &kValueStyle, "", TRowLabel{Operand, &R::FirstDen}},
    {P::SecondNum, &kValueStyle, "", TRowLabel{Operand, &R::SecondNum}},
    {P::SecondDen, &kValueStyle, "", TRowLabel{Operand, &R::SecondDen}},
    {P::HiddenSecondNum, &kValueStyle, "", TRowLabel{Operand, &R::SecondNum}, false},
    {P::HiddenSecondDen, &kValueStyle, "", TRowLabel{Operand, &R::SecondDen}, false},
    {P::FirstWhole, &kValueStyle, "", TRowLabel{OperandWhole, &R::FirstWhole}},
    {P::SecondWhole, &kValueStyle, "", TRowLabel{OperandWhole, &R::SecondWhole}},
    {P::AnswerNum, &kBoxStyle, "", TAnswerBox::Num, true, &kColumnBoxStyle},
    {P::AnswerDen, &kBoxStyle, "", TAnswerBox::Den, true, &kColumnBoxStyle},
    {P::AnswerWhole, &kBoxStyle, "", TAnswerBox::Whole, true, &kColumnBoxStyle},
    {P::Verdict, &kVerdictStyle, "", TRowLabel{Verdict, &R::Verdict}, true, nullptr, false},
    {P::KeyNum, &kValueStyle, "", TRowLabel{Key, &R::KeyNum}},
    {P::KeyDen, &kValueStyle, "", TRowLabel{Key, &R::KeyDen}},
    {P::KeyWhole, &kValueStyle, "", TRowLabel{KeyWhole, &R::KeyWhole}},
};

// PieceLayout uses a piece's value as an index into kPieces, so an entry out of order would give a
// piece another's style and receiver. Being constexpr, the check stops the build instead.
constexpr bool EveryPieceListedInOrder() {
    // Catches a piece added at the end of TPiece without an entry, which the loop below would not
    // notice, as it runs over the entries that exist.
    if (std::size(kPieces) != static_cast<std::size_t>(P::Count)) {
        return false;
    }
    for (std::size_t i = 0; i < std::size(kPieces); ++i) {
        if (kPieces[i].Piece != static_cast<P>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(EveryPieceListedInOrder(), "every piece of a row needs its entry, in order");

// Exercises 1 to 4: n/d ± n/d = [n/d] verdict key.
constexpr TPlacement kFractions[] = {
    {P::Bar, -1, 48, 8},        {P::FirstNum, 0, 56, 0},     {P::FirstDen, 1, 56, 32},
    {P::Operator, -1, 88, 0},   {P::Bar, -1, 112, 8},        {P::SecondNum, 2, 120, 0},
    {P::SecondDen, 3, 120, 32}, {P::Equals, -1, 160, 16},    {P::LongBar, -1, 184, 8},
    {P::AnswerNum, -1, 192, 0}, {P::AnswerDen, -1, 192, 32}, {P::Verdict, -1, 272, 16},
    {P::Bar, -1, 416, 8},       {P::KeyNum, 0, 424, 0},      {P::KeyDen, 1, 424, 32},
};

// Exercise 5: w n/d + w = [w n/d]; the second fraction is never shown.
constexpr TPlacement kMixedPlusWhole[] = {
    {P::FirstWhole, 0, 40, 16},       {P::Bar, -1, 56, 8},
    {P::FirstNum, 0, 64, 0},          {P::FirstDen, 1, 64, 32},
    {P::Operator, -1, 96, 0},         {P::SecondWhole, 1, 120, 16},
    {P::Equals, -1, 136, 16},         {P::HiddenSecondNum, 2, 144, 0},
    {P::HiddenSecondDen, 3, 144, 32}, {P::AnswerWhole, -1, 152, 16},
    {P::LongBar, -1, 184, 8},         {P::AnswerNum, -1, 192, 0},
    {P::AnswerDen, -1, 192, 32},      {P::Verdict, -1, 304, 16},
    {P::KeyWhole, -1, 404, 16},       {P::Bar, -1, 416, 8},
    {P::KeyNum, 0, 424, 0},           {P::KeyDen, 1, 424, 32},
};

// Exercises 6 and 7: W - [w] n/d = [w n/d].
constexpr TPlacement kWholeMinusMixed[] = {
    {P::FirstNum, 0, 544, 16},  {P::Operator, -1, 568, 0},     {P::SecondWhole, 0, 592, 16},
    {P::Bar, -1, 608, 8},       {P::SecondNum, 2, 616, 0},     {P::SecondDen, 3, 616, 32},
    {P::Equals, -1, 648, 16},   {P::AnswerWhole, -1, 664, 16}, {P::LongBar, -1, 696, 8},
    {P::AnswerNum, -1, 704, 0}, {P::AnswerDen, -1, 704, 32},   {P::Verdict, -1, 800, 16},
    {P::KeyWhole, -1, 904, 16}, {P::Bar, -1, 920, 8},          {P::KeyNum, 0, 928, 0},
    {P::KeyDen, 1, 928, 32},
};

// Exercises 8 to 10: [w] n/d ± [w] n/d = [w n/d].
constexpr TPlacement kMixed[] = {
    {P::FirstWhole, 0, 544, 16}, {P::Bar, -1, 560, 8},          {P::FirstNum, 0, 568, 0},
    {P::FirstDen, 1, 568, 32},   {P::Operator, -1, 600, 0},     {P::SecondWhole, 1, 624, 16},
    {P::Bar, -1, 640, 8},        {P::SecondNum, 2, 648, 0},     {P::SecondDen, 3, 648, 32},
    {P::Equals, -1, 680, 16},    {P::AnswerWhole, -1, 704, 16}, {P::LongBar, -1, 736, 8},
    {P::AnswerNum, -1, 744, 0},  {P::AnswerDen, -1, 744, 32},   {P::Verdict, -1, 800, 16},
    {P::KeyWhole, -1, 904, 16},  {P::Bar, -1, 920, 8},          {P::KeyNum, 0, 928, 0},
    {P::KeyDen, 1, 928, 32},
};

// The same rows in one column: the exercise and its answer on a line of
// their own, the verdict and the key under them; the fraction lines on the
// line between the two boxes of an answer.
constexpr TPlacement kColumnFractions[] = {
    {P::Bar, -1, 36, 30},       {P::FirstNum, 0, 44, 22},    {P::FirstDen, 1, 44, 54},
    {P::Operator, -1, 74, 0},   {P::Bar, -1, 96, 30},        {P::SecondNum, 2, 104, 22},
    {P::SecondDen, 3, 104, 54}, {P::Equals, -1, 134, 38},    {P::LongBar, -1, 156, 30},
    {P::AnswerNum, -1, 159, 0}, {P::AnswerDen, -1, 159, 54}, {P::Verdict, -1, 36, 116},
    {P::Bar, -1, 196, 108},     {P::KeyNum, 0, 204, 100},    {P::KeyDen, 1, 204, 132},
};

// The hidden second fraction keeps its placements although it never shows: SamePieces requires
// them here as in the window's row, and their receivers are the row's SecondNum and SecondDen. It
// may therefore overlap the whole-part box at 158.
constexpr TPlacement kColumnMixedPlusWhole[] = {
    {P::FirstWhole, 0, 36, 38},       {P::Bar, -1, 52, 30},
    {P::FirstNum, 0, 60, 22},         {P::FirstDen, 1, 60, 54},
    {P::Operator, -1, 90, 0},         {P::SecondWhole, 1, 112, 38},
    {P::Equals, -1, 136, 38},         {P::HiddenSecondNum, 2, 160, 22},
    {P::HiddenSecondDen, 3, 160, 54}, {P::AnswerWhole, -1, 158, 27},
    {P::LongBar, -1, 208, 30},        {P::AnswerNum, -1, 211, 0},
    {P::AnswerDen, -1, 211, 54},      {P::Verdict, -1, 36, 116},
    {P::KeyWhole, -1, 180, 116},      {P::Bar, -1, 196, 108},
    {P::KeyNum, 0, 204, 100},         {P::KeyDen, 1, 204, 132},
};

// FirstNum carries the bare whole number here, so it stands at 38, level with the whole parts, and
// not at 22 as a numerator. With no FirstWhole in the row, SecondWhole takes digit 0 instead of 1.
constexpr TPlacement kColumnWholeMinusMixed[] = {
    {P::FirstNum, 0, 36, 38},    {P::Operator, -1, 60, 0},      {P::SecondWhole, 0, 82, 38},
    {P::Bar, -1, 98, 30},        {P::SecondNum, 2, 106, 22},    {P::SecondDen, 3, 106, 54},
    {P::Equals, -1, 136, 38},    {P::AnswerWhole, -1, 158, 27}, {P::LongBar, -1, 208, 30},
    {P::AnswerNum, -1, 211, 0},  {P::AnswerDen, -1, 211, 54},   {P::Verdict, -1, 36, 116},
    {P::KeyWhole, -1, 180, 116}, {P::Bar, -1, 196, 108},        {P::KeyNum, 0, 204, 100},
    {P::KeyDen, 1, 204, 132},
};

// The answer boxes cover 0 to 44 and 54 to 98, and the 23-pixel bar at 30 ends at 53, just above
// the lower box. The whole-part box at 27 has its middle at 49, halfway between the two.
constexpr TPlacement kColumnMixed[] = {
    {P::FirstWhole, 0, 36, 38},  {P::Bar, -1, 54, 30},          {P::FirstNum, 0, 62, 22},
    {P::FirstDen, 1, 62, 54},    {P::Operator, -1, 92, 0},      {P::SecondWhole, 1, 114, 38},
    {P::Bar, -1, 132, 30},       {P::SecondNum, 2, 140, 22},    {P::SecondDen, 3, 140, 54},
    {P::Equals, -1, 170, 38},    {P::AnswerWhole, -1, 190, 27}, {P::LongBar, -1, 240, 30},
    {P::AnswerNum, -1, 243, 0},  {P::AnswerDen, -1, 243, 54},   {P::Verdict, -1, 36, 116},
    {P::KeyWhole, -1, 180, 116}, {P::Bar, -1, 196, 108},        {P::KeyNum, 0, 204, 100},
    {P::KeyDen, 1, 204, 132},
};

// A column's row places the same pieces as the window's, in the same order.
template <std::size_t N, std::size_t M>
constexpr bool SamePieces(const TPlacement (&wide)[N], const TPlacement (&column)[M]) {
    // The lengths are compared first because the loop indexes both arrays up to N.
    if (N != M) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        // Piece and digit must agree, while Left and Top are free to differ. An index into a row's
        // placements thus means the same control in both arrangements.
        if (wide[i].Piece != column[i].Piece || wide[i].Digit != column[i].Digit) {
            return false;
        }
    }
    return true;
}
static_assert(SamePieces(kFractions, kColumnFractions) &&
                  SamePieces(kMixedPlusWhole, kColumnMixedPlusWhole) &&
                  SamePieces(kWholeMinusMixed, kColumnWholeMinusMixed) &&
                  SamePieces(kMixed, kColumnMixed),
              "the column places each row's pieces as the window does");

// An operator stands this much lower in a row of the column than in the
// window's, level with the taller boxes' fraction line.
constexpr int kColumnShift = 22;

// The boxes of an exercise as they are read: whole part, numerator,
// denominator.
constexpr TAnswerBox kBoxesAsRead[] = {TAnswerBox::Whole, TAnswerBox::Num, TAnswerBox::Den};

// A plus stands lower than a minus, so that both sit on the middle line.
constexpr int kPlusTop = 16;
constexpr int kMinusTop = 8;

// The operator's top, style and caption all ask this one function, so they cannot disagree about
// the sign.
bool IsPlus(int number) {
    return ExerciseOf(number).Operation == TOperation::Plus;
}

} // namespace

const TFormLayout& FormLayout() {
    return kForm;
}

// The column has an entry for Label34 as well, with an empty caption, so both arrangements
// describe the same set of controls.
const TFixedControls& FixedControls(TArrangement arrangement) {
    return arrangement == TArrangement::Column ? kColumnControls : kFixedControls;
}

TSize ClientSize(TArrangement arrangement) {
    if (arrangement == TArrangement::Column) {
        return {kColumnWidth, kColumnHeight};
    }
    return {kForm.ClientWidth, kForm.ClientHeight};
}

TArrangement ArrangementFor(int roomWidth) {
    // Integer division: 1000 × 12 / 13 gives 923. A room of 922 pixels gets the column, one of 923
    // the window's arrangement.
    const int readable = kForm.ClientWidth * kReadableBoxPixels / kBoxStyle.Pixels;
    return roomWidth < readable ? TArrangement::Column : TArrangement::Wide;
}

// Falls back to the common style where a piece has no column style; the answer boxes are the
// pieces that have one. Not for TPiece::Operator, whose style is null in the table: OperatorStyle
// supplies it.
const TStyle& PieceStyle(TPiece piece, TArrangement arrangement) {
    const TPieceLayout& layout = PieceLayout(piece);
    if (arrangement == TArrangement::Column && layout.ColumnStyle) {
        return *layout.ColumnStyle;
    }
    return *layout.Style;
}

// The piece must be a real one: Count is one past the last entry, and the index is not checked.
const TPieceLayout& PieceLayout(TPiece piece) {
    return kPieces[static_cast<std::size_t>(piece)];
}

// Entry i describes exercise i + 1 in both tables. They are static, so the returned reference
// stays valid, as do the spans into the placement arrays.
const std::array<TRowLayout, 10>& ExerciseRows(TArrangement arrangement) {
    static const std::array<TRowLayout, 10> column = {{
        {1, kColumnFractions, 4, 38},
        {2, kColumnFractions, 4, 38},
        {3, kColumnFractions, 4, 38},
        {4, kColumnFractions, 4, 38},
        {5, kColumnMixedPlusWhole, 4, 38},
        {6, kColumnWholeMinusMixed, 4, 38},
        {7, kColumnWholeMinusMixed, 4, 38},
        {8, kColumnMixed, 4, 38},
        {9, kColumnMixed, 4, 38},
        {10, kColumnMixed, 4, 38},
    }};
    if (arrangement == TArrangement::Column) {
        return column;
    }
    static const std::array<TRowLayout, 10> rows = {{
        {1, kFractions, 8, 8},
        {2, kFractions, 8, 8},
        {3, kFractions, 8, 8},
        {4, kFractions, 8, 8},
        {5, kMixedPlusWhole, 8, 16},
        {6, kWholeMinusMixed, 504, 8},
        {7, kWholeMinusMixed, 504, 8},
        {8, kMixed, 504, 8},
        {9, kMixed, 504, 8},
        {10, kMixed, 496, 16},
    }};
    return rows;
}

// Expects a number from 1 to 10. In the window the remainder puts exercises 1 and 6 both at 56,
// and 5 and 10 at 344; in the column exercise 7 starts at 116 + 160 × 6 = 1076.
int RowTop(int number, TArrangement arrangement) {
    if (arrangement == TArrangement::Column) {
        return kColumnRowsTop + kColumnRowHeight * (number - 1);
    }
    return 56 + 72 * ((number - 1) % 5);
}

// Relative to the row's top, and used in place of the placement's own Top, which is 0 for
// operators. A plus gets 16 in the window and 38 in the column, a minus 8 and 30.
int OperatorTop(int number, TArrangement arrangement) {
    const int shift = arrangement == TArrangement::Column ? kColumnShift : 0;
    return shift + (IsPlus(number) ? kPlusTop : kMinusTop);
}

const TStyle& OperatorStyle(int number) {
    return IsPlus(number) ? kPlusStyle : kMinusStyle;
}

const char* OperatorCaption(int number) {
    return IsPlus(number) ? "+" : "-";
}

const TStyle& NumberStyle(int number) {
    return number == 10 ? kWideNumberStyle : kNumberStyle;
}

const std::vector<TBoxPlace>& AnswerBoxOrder() {
    // Built once, on the first call, and kept, so callers may hold on to the reference.
    static const std::vector<TBoxPlace> order = [] {
        std::vector<TBoxPlace> order;
        for (const TExercise& exercise : Exercises()) {
            for (const TAnswerBox box : kBoxesAsRead) {
                // Exercises without a whole part have no such box, and BoxName raises for one.
                // Exercises 1 to 4 give two places each and 5 to 10 three: 8 + 18 = 26.
                if (box != TAnswerBox::Whole || exercise.HasWholePart) {
                    order.push_back({exercise.Number, box});
                }
            }
        }
        return order;
    }();
    return order;
}
