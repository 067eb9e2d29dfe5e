#include "Layout.h"

#include "Exercises.h"

namespace {

using P = TPiece;

constexpr TFontStyle kPlain{};
constexpr TFontStyle kBold{true};

constexpr TStyle kIntroductionStyle = {TKind::Label, 514, 104, 21, kPlain, clWindowText, true};
constexpr TStyle kGradeStyle = {TKind::Label, 0, 0, 21, {true, true}, clRed};
constexpr TStyle kStartStyle = {TKind::Button, 113, 41, 21, kPlain, clWindowText};
constexpr TStyle kDoneStyle = {TKind::Button, 91, 33, 21, kPlain, clWindowText};
constexpr TStyle kGroupBoxStyle = {TKind::GroupBox,      969,          425,   24,
                                   {false, false, true}, clBackground, false, true};
constexpr TStyle kSeparatorStyle = {TKind::Label, 17, 391, 19, kPlain, clBackground, true};

constexpr TStyle kNumberStyle = {TKind::Label, 18, 26, 21, kPlain, clBackground};
constexpr TStyle kWideNumberStyle = {TKind::Label, 29, 26, 21, kPlain, clBackground};
constexpr TStyle kValueStyle = {TKind::Label, 0, 0, 16, kBold, clWindowText};
constexpr TStyle kVerdictStyle = {TKind::Label, 0, 0, 16, kBold, clRed};
constexpr TStyle kBarStyle = {TKind::Label, 30, 23, 19, kPlain, clWindowText};
constexpr TStyle kLongBarStyle = {TKind::Label, 50, 23, 19, kPlain, clWindowText};
constexpr TStyle kPlusStyle = {TKind::Label, 13, 26, 21, kBold, clWindowText};
constexpr TStyle kMinusStyle = {TKind::Label, 8, 28, 24, kBold, clWindowText};
constexpr TStyle kEqualsStyle = {TKind::Label, 13, 26, 21, kBold, clWindowText};
constexpr TStyle kBoxStyle = {TKind::Edit, 33, 26, 13, kBold, clWindowText};

constexpr const char* kCaption = " Тест \"Сложение и вычитание дробей с разными знаменателями\" ";

constexpr TFormLayout kForm = {kCaption, 17, 112, 1000, 498, clInfoBk, 11};

constexpr const char* kIntroduction =
    "      Вам предстоит решить 10 примеров за 10 минут. Введите ваш ответ в пустые ячейки. "
    "После нажатия кнопки \"Старт!\" запустится таймер. Для начала работы нажмите кнопку "
    "\"Старт!\" Удачи!";

constexpr TControlLayout kIntroductionControls[] = {
    {"Label1", &kIntroductionStyle, 216, 168, kIntroduction, true},
    {"Button1", &kStartStyle, 408, 296, "Старт!", true},
};

constexpr TControlLayout kExerciseGroupBox = {"GroupBox1", &kGroupBoxStyle, 16,
                                              16,          kCaption,        false};

constexpr TControlLayout kExerciseAreaControls[] = {
    {"Label34", &kSeparatorStyle, 472, 32, "| | | | | | | | | | | | | | | | |  ", true},
};

constexpr TControlLayout kResultControls[] = {
    {"Button2", &kDoneStyle, 784, 456, "Готово!", false},
    {"C", &kGradeStyle, 40, 464, "", false},
};

// Listed in the order of TPiece, which the check below holds it to.
constexpr TPieceLayout kPieces[] = {
    {P::Bar, &kBarStyle, '\0', "___"},         {P::LongBar, &kLongBarStyle, '\0', "_____"},
    {P::Operator, nullptr, '\0', nullptr}, // as the exercise's operation
    {P::Equals, &kEqualsStyle, '\0', "="},     {P::Operand, &kValueStyle, 'L', ""},
    {P::HiddenOperand, &kValueStyle, 'L', ""}, {P::FirstWhole, &kValueStyle, 'H', ""},
    {P::SecondWhole, &kValueStyle, 'H', ""},   {P::AnswerNum, &kBoxStyle, 'V', ""},
    {P::AnswerDen, &kBoxStyle, 'V', ""},       {P::AnswerWhole, &kBoxStyle, 'E', ""},
    {P::Verdict, &kVerdictStyle, 'B', ""},     {P::KeyNum, &kValueStyle, 'O', ""},
    {P::KeyDen, &kValueStyle, 'O', ""},        {P::KeyWhole, &kValueStyle, 'C', ""},
};

constexpr bool EveryPieceListedInOrder() {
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
    {P::Bar, -1, 48, 8},       {P::Operand, 0, 56, 0},     {P::Operand, 1, 56, 32},
    {P::Operator, -1, 88, 0},  {P::Bar, -1, 112, 8},       {P::Operand, 2, 120, 0},
    {P::Operand, 3, 120, 32},  {P::Equals, -1, 160, 16},   {P::LongBar, -1, 184, 8},
    {P::AnswerNum, 0, 192, 0}, {P::AnswerDen, 1, 192, 32}, {P::Verdict, -1, 272, 16},
    {P::Bar, -1, 416, 8},      {P::KeyNum, 0, 424, 0},     {P::KeyDen, 1, 424, 32},
};

// Exercise 5: w n/d + w = [w n/d]; the second fraction is never shown.
constexpr TPlacement kMixedPlusWhole[] = {
    {P::FirstWhole, 0, 40, 16},    {P::Bar, -1, 56, 8},           {P::Operand, 0, 64, 0},
    {P::Operand, 1, 64, 32},       {P::Operator, -1, 96, 0},      {P::SecondWhole, 1, 120, 16},
    {P::Equals, -1, 136, 16},      {P::HiddenOperand, 2, 144, 0}, {P::HiddenOperand, 3, 144, 32},
    {P::AnswerWhole, -1, 152, 16}, {P::LongBar, -1, 184, 8},      {P::AnswerNum, 0, 192, 0},
    {P::AnswerDen, 1, 192, 32},    {P::Verdict, -1, 304, 16},     {P::KeyWhole, -1, 404, 16},
    {P::Bar, -1, 416, 8},          {P::KeyNum, 0, 424, 0},        {P::KeyDen, 1, 424, 32},
};

// Exercises 6 and 7: W - [w] n/d = [w n/d].
constexpr TPlacement kWholeMinusMixed[] = {
    {P::Operand, 0, 544, 16},   {P::Operator, -1, 568, 0},     {P::SecondWhole, 0, 592, 16},
    {P::Bar, -1, 608, 8},       {P::Operand, 2, 616, 0},       {P::Operand, 3, 616, 32},
    {P::Equals, -1, 648, 16},   {P::AnswerWhole, -1, 664, 16}, {P::LongBar, -1, 696, 8},
    {P::AnswerNum, 0, 704, 0},  {P::AnswerDen, 1, 704, 32},    {P::Verdict, -1, 800, 16},
    {P::KeyWhole, -1, 904, 16}, {P::Bar, -1, 920, 8},          {P::KeyNum, 0, 928, 0},
    {P::KeyDen, 1, 928, 32},
};

// Exercises 8 to 10: [w] n/d ± [w] n/d = [w n/d].
constexpr TPlacement kMixed[] = {
    {P::FirstWhole, 0, 544, 16}, {P::Bar, -1, 560, 8},          {P::Operand, 0, 568, 0},
    {P::Operand, 1, 568, 32},    {P::Operator, -1, 600, 0},     {P::SecondWhole, 1, 624, 16},
    {P::Bar, -1, 640, 8},        {P::Operand, 2, 648, 0},       {P::Operand, 3, 648, 32},
    {P::Equals, -1, 680, 16},    {P::AnswerWhole, -1, 704, 16}, {P::LongBar, -1, 736, 8},
    {P::AnswerNum, 0, 744, 0},   {P::AnswerDen, 1, 744, 32},    {P::Verdict, -1, 800, 16},
    {P::KeyWhole, -1, 904, 16},  {P::Bar, -1, 920, 8},          {P::KeyNum, 0, 928, 0},
    {P::KeyDen, 1, 928, 32},
};

// A plus stands lower than a minus, so that both sit on the middle line.
constexpr int kPlusTop = 16;
constexpr int kMinusTop = 8;

bool IsPlus(int number) {
    return ExerciseOf(number).Operation == TOperation::Plus;
}

} // namespace

const TFormLayout& FormLayout() {
    return kForm;
}

std::span<const TControlLayout> IntroductionControls() {
    return kIntroductionControls;
}

const TControlLayout& ExerciseGroupBox() {
    return kExerciseGroupBox;
}

std::span<const TControlLayout> ExerciseAreaControls() {
    return kExerciseAreaControls;
}

std::span<const TControlLayout> ResultControls() {
    return kResultControls;
}

const TPieceLayout& PieceLayout(TPiece piece) {
    return kPieces[static_cast<std::size_t>(piece)];
}

const std::array<TRowLayout, 10>& ExerciseRows() {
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

int RowTop(int number) {
    return 56 + 72 * ((number - 1) % 5);
}

int OperatorTop(int number) {
    return IsPlus(number) ? kPlusTop : kMinusTop;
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

std::string ControlName(char role, int number, int digit) {
    // The whole-part labels of exercise 10 are "H10" and "H11".
    const std::string exercise = (role == 'H' && number == 10) ? "1" : std::to_string(number);
    return std::string(1, role) + exercise + (digit >= 0 ? std::to_string(digit) : "");
}

const std::array<const char*, 26>& AnswerBoxOrder() {
    // Exercise after exercise, and in each its whole part, numerator and
    // denominator, as the boxes are read.
    static const std::array<const char*, 26> order = {
        "V10", "V11", "V20", "V21", "V30", "V31", "V40",  "V41", "E5",
        "V50", "V51", "E6",  "V60", "V61", "E7",  "V70",  "V71", "E8",
        "V80", "V81", "E9",  "V90", "V91", "E10", "V100", "V101"};
    return order;
}
