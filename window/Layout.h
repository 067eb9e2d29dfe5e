#pragma once

// The window as data: the form, the controls directly on it, the styles and
// the ten exercise rows. Positions are design-time pixels; a top in a row is
// relative to the top of its row.

#include "Controls.h"
#include "Exercises.h"
#include "Graphics.h"
#include "Names.h"

#include <array>
#include <cstddef>
#include <span>
#include <variant>
#include <vector>

// The two arrangements of the one form: the window's, and one column of the
// same controls where the window's would be drawn too small to read (on a
// phone, a tablet held upright), its letters at least 16 pixels high and
// what is touched at least 44 × 44.
enum class TArrangement { Wide, Column };

// How a control looks. A label with a width of 0 is autosized and grows with
// its text.
struct TStyle {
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
    bool Decorative = false; // drawn, and found by no screen reader
};

// The controls that stand outside the exercise rows, by their names.
struct TFixedControls {
    TControlLayout Label1;    // the introduction
    TControlLayout Button1;   // "Старт!"
    TControlLayout GroupBox1; // the group box of the exercises
    TControlLayout Label34;   // the column separator, on the group box
    TControlLayout Button2;   // "Готово!"
    TControlLayout TimeLeft;  // the time left, beside "Готово!"
    TControlLayout C;         // the grade
    TControlLayout Label2;    // inside a learning platform: the marked test has been handed in
};

const TFormLayout& FormLayout();

const TFixedControls& FixedControls(TArrangement arrangement = TArrangement::Wide);

// The client size of the form in the arrangement.
TSize ClientSize(TArrangement arrangement);

// The arrangement for a room of the width: the window's unless it would be
// drawn so small that the letters of its boxes were under 12 pixels.
TArrangement ArrangementFor(int roomWidth);

// At least this much room between the end of the introduction and "Старт!".
inline constexpr int kIntroductionGap = 16;

// The controls of one exercise row that the window reads or writes.
struct TRowControls {
    TLabel* Number = nullptr;      // "1)" .. "10)"
    TLabel* FirstNum = nullptr;    // L, digit 0: or the bare whole number of exercises 6 and 7
    TLabel* FirstDen = nullptr;    // L, digit 1
    TLabel* SecondNum = nullptr;   // L, digit 2
    TLabel* SecondDen = nullptr;   // L, digit 3
    TLabel* FirstWhole = nullptr;  // H
    TLabel* SecondWhole = nullptr; // H
    TLabel* Verdict = nullptr;     // B
    TLabel* KeyNum = nullptr;      // O, digit 0
    TLabel* KeyDen = nullptr;      // O, digit 1
    TLabel* KeyWhole = nullptr;    // C, exercises 5 to 10
    // The answer boxes, one for each TAnswerBox: V, digit 0 and 1, and E
    // from exercise 5 on.
    std::array<TEdit*, 3> Boxes{};
    // Every control of the row, its number first, then in the order of the
    // row's placements.
    std::vector<TControl*> Placed;

    TEdit*& Box(TAnswerBox box) { return Boxes.at(static_cast<std::size_t>(box)); }
    TEdit* Box(TAnswerBox box) const { return Boxes.at(static_cast<std::size_t>(box)); }
};

// A piece of an exercise row.
enum class TPiece {
    Bar,             // "___", the line of a fraction
    LongBar,         // "_____", the line of the answer
    Operator,        // "+" or "-", as the exercise's operation
    Equals,          // "="
    FirstNum,        // L
    FirstDen,        // L
    SecondNum,       // L
    SecondDen,       // L
    HiddenSecondNum, // L, never shown
    HiddenSecondDen, // L, never shown
    FirstWhole,      // H: the whole part of the first operand
    SecondWhole,     // H: the whole part of the second operand
    AnswerNum,       // V, digit 0
    AnswerDen,       // V, digit 1
    AnswerWhole,     // E
    Verdict,         // B
    KeyNum,          // O, digit 0
    KeyDen,          // O, digit 1
    KeyWhole,        // C
    Count
};

// A label of a row that the window writes: the role of its name, and the
// member of the row that keeps it.
struct TRowLabel {
    TRole Role;
    TLabel* TRowControls::*Member;
};

// Which member of the row receives a piece, which also names it: nothing for
// a piece that nothing writes to, a label, or an answer box.
using TReceiver = std::variant<std::monostate, TRowLabel, TAnswerBox>;

// What each piece is: its style (in the column, ColumnStyle where it has
// one), its fixed caption, what receives it, whether it shows, and whether
// a screen reader finds it: the row says its exercise whole, so the labels
// that draw it are decorative.
struct TPieceLayout {
    TPiece Piece;
    const TStyle* Style;
    const char* Caption;
    TReceiver Receiver = {};
    bool Visible = true;
    const TStyle* ColumnStyle = nullptr;
    bool Decorative = true;
};

const TPieceLayout& PieceLayout(TPiece piece);
const TStyle& PieceStyle(TPiece piece, TArrangement arrangement);

struct TPlacement {
    TPiece Piece;
    int Digit; // the last digit of a label's name, where it has one
    int Left;
    int Top; // unused for an operator: a plus stands at +16, a minus at +8
};

struct TRowLayout {
    int Number;
    std::span<const TPlacement> Pieces;
    int NumberLeft; // the "1)" label
    int NumberTop;
};

// The ten rows: two columns of five in the window; one column, in the order
// 1 to 10, each row's verdict and key on a line under its exercise. A row's
// pieces are placed in the same order in both.
const std::array<TRowLayout, 10>& ExerciseRows(TArrangement arrangement = TArrangement::Wide);

// Top of the row of exercise `number`.
int RowTop(int number, TArrangement arrangement = TArrangement::Wide);
// The top of an operator: a plus stands lower than a minus, so that both sit
// on the middle line.
int OperatorTop(int number, TArrangement arrangement = TArrangement::Wide);
const TStyle& OperatorStyle(int number);
const char* OperatorCaption(int number);
const TStyle& NumberStyle(int number);

// An answer box of the window: its exercise and which box it is.
struct TBoxPlace {
    int Number;
    TAnswerBox Box;
};

// The keyboard order of the 26 answer boxes: exercise after exercise, and in
// each its whole part, numerator and denominator, as the boxes are read.
const std::vector<TBoxPlace>& AnswerBoxOrder();
