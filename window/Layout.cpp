#include "Layout.h"

namespace {

using P = TPiece;

// Exercises 1 to 4: n/d ± n/d = [n/d] verdict key.
const TRowShape kFractions = {
    {P::Bar, -1, 48, 8},       {P::Operand, 0, 56, 0},     {P::Operand, 1, 56, 32},
    {P::Operator, -1, 88, 0},  {P::Bar, -1, 112, 8},       {P::Operand, 2, 120, 0},
    {P::Operand, 3, 120, 32},  {P::Equals, -1, 160, 16},   {P::LongBar, -1, 184, 8},
    {P::AnswerNum, 0, 192, 0}, {P::AnswerDen, 1, 192, 32}, {P::Verdict, -1, 272, 16},
    {P::Bar, -1, 416, 8},      {P::KeyNum, 0, 424, 0},     {P::KeyDen, 1, 424, 32},
};

// Exercise 5: w n/d + w = [w n/d]; the second fraction is never shown.
const TRowShape kMixedPlusWhole = {
    {P::FirstWhole, 0, 40, 16},    {P::Bar, -1, 56, 8},           {P::Operand, 0, 64, 0},
    {P::Operand, 1, 64, 32},       {P::Operator, -1, 96, 0},      {P::SecondWhole, 1, 120, 16},
    {P::Equals, -1, 136, 16},      {P::HiddenOperand, 2, 144, 0}, {P::HiddenOperand, 3, 144, 32},
    {P::AnswerWhole, -1, 152, 16}, {P::LongBar, -1, 184, 8},      {P::AnswerNum, 0, 192, 0},
    {P::AnswerDen, 1, 192, 32},    {P::Verdict, -1, 304, 16},     {P::KeyWhole, -1, 404, 16},
    {P::Bar, -1, 416, 8},          {P::KeyNum, 0, 424, 0},        {P::KeyDen, 1, 424, 32},
};

// Exercises 6 and 7: W - [w] n/d = [w n/d].
const TRowShape kWholeMinusMixed = {
    {P::Operand, 0, 544, 16},   {P::Operator, -1, 568, 0},     {P::SecondWhole, 0, 592, 16},
    {P::Bar, -1, 608, 8},       {P::Operand, 2, 616, 0},       {P::Operand, 3, 616, 32},
    {P::Equals, -1, 648, 16},   {P::AnswerWhole, -1, 664, 16}, {P::LongBar, -1, 696, 8},
    {P::AnswerNum, 0, 704, 0},  {P::AnswerDen, 1, 704, 32},    {P::Verdict, -1, 800, 16},
    {P::KeyWhole, -1, 904, 16}, {P::Bar, -1, 920, 8},          {P::KeyNum, 0, 928, 0},
    {P::KeyDen, 1, 928, 32},
};

// Exercises 8 to 10: [w] n/d ± [w] n/d = [w n/d].
const TRowShape kMixed = {
    {P::FirstWhole, 0, 544, 16}, {P::Bar, -1, 560, 8},          {P::Operand, 0, 568, 0},
    {P::Operand, 1, 568, 32},    {P::Operator, -1, 600, 0},     {P::SecondWhole, 1, 624, 16},
    {P::Bar, -1, 640, 8},        {P::Operand, 2, 648, 0},       {P::Operand, 3, 648, 32},
    {P::Equals, -1, 680, 16},    {P::AnswerWhole, -1, 704, 16}, {P::LongBar, -1, 736, 8},
    {P::AnswerNum, 0, 744, 0},   {P::AnswerDen, 1, 744, 32},    {P::Verdict, -1, 800, 16},
    {P::KeyWhole, -1, 904, 16},  {P::Bar, -1, 920, 8},          {P::KeyNum, 0, 928, 0},
    {P::KeyDen, 1, 928, 32},
};

} // namespace

const std::array<TRowSpec, 10>& ExerciseRows() {
    static const std::array<TRowSpec, 10> rows = {{
        {1, &kFractions, true, 8, 8},
        {2, &kFractions, true, 8, 8},
        {3, &kFractions, false, 8, 8},
        {4, &kFractions, false, 8, 8},
        {5, &kMixedPlusWhole, true, 8, 16},
        {6, &kWholeMinusMixed, false, 504, 8},
        {7, &kWholeMinusMixed, false, 504, 8},
        {8, &kMixed, false, 504, 8},
        {9, &kMixed, true, 504, 8},
        {10, &kMixed, false, 496, 16},
    }};
    return rows;
}

int RowTop(int number) {
    return 56 + 72 * ((number - 1) % 5);
}

std::string ControlName(char role, int number, int digit) {
    // The whole-part labels of exercise 10 are "H10" and "H11".
    const std::string exercise = (role == 'H' && number == 10) ? "1" : std::to_string(number);
    return std::string(1, role) + exercise + (digit >= 0 ? std::to_string(digit) : "");
}

const std::array<const char*, 26>& AnswerBoxOrder() {
    static const std::array<const char*, 26> order = {
        "V10", "V11", "V31", "V61", "V30", "V20", "V21", "V60",  "V41",
        "V40", "V51", "V50", "V71", "V70", "V81", "V80", "V101", "V100",
        "V91", "V90", "E5",  "E6",  "E7",  "E8",  "E9",  "E10"};
    return order;
}
