#pragma once

// The DOM elements behind the library's controls. Only the web backend sees
// this.
//
// Every control is one element of the page, made by the page's script
// (WebPage.js) and known to it by the control's number:
//   - the element's id is "control-N", N being THandle::Id (ElementId gives
//     it), unique on the page;
//   - its attribute data-name is the control's Name() (empty for the
//     controls that have none);
//   - a form is a <main>, a label a <span>, a box an <input>, a button a
//     <button>, a group box a <div role="group">.
// Test code finds a control's element by either, and clicks and types into
// it through the browser's own input.

#include "Application.h"
#include "Controls.h"

#include <string>
#include <vector>

// Which of the library's controls a handle belongs to; the page's script
// knows them by the same numbers.
enum class THandleKind { Form = 0, Label = 1, Edit = 2, Button = 3, GroupBox = 4 };

struct TControl::THandle {
    int Id = 0; // the element's number on the page
    THandleKind Kind = THandleKind::Label;
    TRect Bounds; // in design-time pixels, which are CSS pixels
    TFont Font;
    bool FontSet = false; // else the parent's
    bool Visible = true;
    bool Enabled = true;
    bool TabStop = false;
    // A form's: the form, and whether it has been shown.
    TForm* Form = nullptr;
    bool Shown = false;
    // What the program set; a box's text is read from its element, which
    // the pupil types into.
    std::string Caption;
    bool WordWrap = false;
    bool Clipped = true; // a label's text, to its bounds
    bool Decorative = false;
    bool Status = false;
    bool ReadOnly = false;
    int MaxLength = 0; // 0: no limit
    std::string AccessibleName;
    std::string AccessibleDescription;

    ~THandle();
};

struct TTimer::THandle {
    int Id = 0; // the timer's number on the page
};

struct TApplication::THandle {};

// WebControls.cpp
// The id of the control's element on the page: "control-N".
std::string ElementId(const TControl& control);
// The control whose element has the number, or null.
TControl* ControlOf(int id);
// The form the control stands on.
TForm& FormOf(TControl& control);
// The forms on the page, last shown last.
const std::vector<TForm*>& ShownForms();

// WebGraphics.cpp: colours and fonts.
//
// A colour as the page's 0xRRGGBB.
int ToRgb(TColor color);
// A text colour as the page draws it: a few a shade darker, for contrast.
int TextRgb(TColor color);
// The font as CSS, with a generic family last.
std::string CssFont(const TFont& font);

// WebTimer.cpp
// The timer of the number, or null.
TTimer* TimerOf(int id);

// WebApplication.cpp defines the page's callbacks, fq_on_...: a click, a
// timer, a key or a click about to arrive, Tab, leaving the page.

// WebPage.js, the page's script: what reaches the DOM. Texts are UTF-8; a text returned
// is the caller's to free().
extern "C" {
// The page's events start reaching the library.
void fq_listen();
// Elements.
int fq_make(int kind, int parent, const char* name);
void fq_remove(int id);
void fq_set_bounds(int id, int left, int top, int width, int height);
void fq_set_visible(int id, int visible);
void fq_set_enabled(int id, int enabled);
void fq_set_font(int id, const char* font, int underline, int color);
void fq_set_color(int id, int color);
void fq_set_tab_stop(int id, int tabStop);
void fq_focus(int id);
int fq_focused();
void fq_set_text(int id, const char* text);
char* fq_text(int id);
void fq_set_word_wrap(int id, int wordWrap);
void fq_set_clipped(int id, int clipped);
void fq_set_decorative(int id, int decorative);
void fq_set_status(int id, int status);
void fq_measure(const char* font, const char* text, int wrapWidth, int* width, int* height);
void fq_set_accessible_name(int id, const char* name);
void fq_set_accessible_description(int id, const char* description);
void fq_announce(const char* text);
// Boxes.
void fq_select_all(int id);
char* fq_selected_text(int id);
void fq_set_read_only(int id, int readOnly);
void fq_set_max_length(int id, int characters);
// The form.
void fq_show_form(int id, int width, int height);
void fq_hide_form(int id);
// The width the page has for a form at its full size.
int fq_room();
// The error box.
void fq_show_error(const char* title, const char* message, int returnFocusTo);
// Whether the error box is open: 1 if so.
int fq_error_open();
// The browser's question box: 1 for yes.
int fq_confirm(const char* question);
// Timers.
int fq_timer_make();
void fq_timer_start(int id, int milliseconds);
void fq_timer_stop(int id);
}
