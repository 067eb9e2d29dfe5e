#pragma once

// The window as data: the form, the controls directly on it, the styles and
// the ten exercise rows. Positions are design-time pixels; a top in a row is
// relative to the top of its row.

#include "Graphics.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

enum class TKind { Label, Edit, Button, GroupBox };

// How a control looks. A label with a width of 0 is autosized and grows with
// its text.
struct TStyle {
    TKind Kind;
    int Width;
    int Height;
    int Pixels;
    TFontStyle Font;
    TColor Color;
    bool WordWrap = false;
    bool Filled = false; // covers what lies below it with the window's colour
};

struct TFormLayout {
    const char* Caption;
    int Left;
    int Top;
    int ClientWidth; // the window is 1008 × 532 with its frame
    int ClientHeight;
    TColor Color;
    int FontPixels; // "MS Sans Serif"
};

// A control placed directly on the window, or on the group box.
struct TControlLayout {
    const char* Name;
    const TStyle* Style;
    int Left;
    int Top;
    const char* Caption;
    bool Visible;
};

const TFormLayout& FormLayout();

// The introduction and "Старт!", made with the window.
std::span<const TControlLayout> IntroductionControls();
// The group box of the exercises, the column separator inside it, "Готово!"
// and the grade, made with the exercises.
const TControlLayout& ExerciseGroupBox();
std::span<const TControlLayout> ExerciseAreaControls();
std::span<const TControlLayout> ResultControls();

// At least this much room between the end of the introduction and "Старт!".
inline constexpr int kIntroductionGap = 16;

// A piece of an exercise row.
enum class TPiece {
    Bar,           // "___", the line of a fraction
    LongBar,       // "_____", the line of the answer
    Operator,      // "+" or "-", as the exercise's operation
    Equals,        // "="
    Operand,       // L: a numerator, a denominator or a bare whole number
    HiddenOperand, // L, never shown
    FirstWhole,    // H: the whole part of the first operand
    SecondWhole,   // H: the whole part of the second operand
    AnswerNum,     // V, digit 0
    AnswerDen,     // V, digit 1
    AnswerWhole,   // E
    Verdict,       // B
    KeyNum,        // O, digit 0
    KeyDen,        // O, digit 1
    KeyWhole,      // C
    Count
};

// What each piece is: its style, the role letter of its name ('\0' for the
// pieces nothing writes to) and its fixed caption.
struct TPieceLayout {
    TPiece Piece;
    const TStyle* Style;
    char Role;
    const char* Caption;
};

const TPieceLayout& PieceLayout(TPiece piece);

struct TPlacement {
    TPiece Piece;
    int Digit; // the last digit of the control's name, where it has one
    int Left;
    int Top; // unused for an operator: a plus stands at +16, a minus at +8
};

struct TRowLayout {
    int Number;
    std::span<const TPlacement> Pieces;
    int NumberLeft; // the "1)" label
    int NumberTop;
};

// The ten rows: two columns of five.
const std::array<TRowLayout, 10>& ExerciseRows();

// Top of the row of exercise `number`.
int RowTop(int number);
// The top of an operator: a plus stands lower than a minus, so that both sit
// on the middle line.
int OperatorTop(int number);
const TStyle& OperatorStyle(int number);
const char* OperatorCaption(int number);
const TStyle& NumberStyle(int number);

// The name of a control: role letter, exercise number, digit: "L12", "V101".
// The whole parts of exercise 10 are "H10" and "H11".
std::string ControlName(char role, int number, int digit = -1);

// The keyboard order of the 26 answer boxes.
const std::array<const char*, 26>& AnswerBoxOrder();
