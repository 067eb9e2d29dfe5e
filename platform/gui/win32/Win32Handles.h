#pragma once

// The Win32 windows behind the library's controls. Only the Win32 backend
// sees this.

#include "Application.h"
#include "Controls.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Which of the library's controls a handle belongs to.
enum class THandleKind { Form, Label, Edit, Button, GroupBox };

// A control. A label has no window of its own: the form or group box it
// stands on draws it, as text on the parent's background. The fields are
// grouped by the kinds of control that use them.
struct TControl::THandle {
    // Every control's.
    TControl* Control = nullptr;
    THandleKind Kind = THandleKind::Label;
    THandle* Parent = nullptr;
    HWND Window = nullptr; // none for a label
    TRect Bounds;          // in design-time pixels
    TFont Font;
    std::optional<TColor> Color; // none: the parent's shows through
    bool TabStop = false;
    std::string AccessibleName;
    std::string AccessibleDescription;
    LONG ChildId = 0; // its number for a screen reader, among its parent's children

    // A label's: what a control's window would keep.
    std::wstring Caption;
    bool Visible = true;
    bool Enabled = true;
    bool WordWrap = false;
    bool Decorative = false; // no screen reader finds it
    bool Status = false;     // the window's status to a screen reader

    // A box's and a button's: the standard control's own window procedure.
    WNDPROC NativeProc = nullptr;

    // A box's: read-only as the program made it, and whether its text is
    // being set by the program, not by a message of another program's.
    bool ReadOnly = false;
    bool SettingText = false;

    // A form's or a group box's: the controls on it in the order they were
    // made, the order in which labels are drawn and a screen reader reads.
    std::vector<THandle*> Children;
    LONG LastChildId = 0;

    // A form's: its monitor's DPI, and how much smaller than its design it
    // is drawn so that it fits on its monitor, fixed once it has been shown;
    // the control that had the focus last, which gets it back when the
    // window is active again; whether it has been painted and whether it
    // shows the program's icon.
    UINT Dpi = USER_DEFAULT_SCREEN_DPI;
    double Zoom = 1.0;
    bool Placed = false;
    HWND SavedFocus = nullptr;
    bool Painted = false;
    bool HasIcon = false;

    ~THandle();
};

struct TTimer::THandle {
    HWND Owner = nullptr;
    UINT_PTR Id = 0;
};

struct TApplication::THandle {
    bool Quit = false; // the main window has been closed
};

// The backend's own functions, by the file that defines them.

// Win32Windows.cpp: the window classes and procedures.
//
// A control's handle, on its parent; a control with a window of the class
// the kind names, shown, above the controls made before it.
std::unique_ptr<TControl::THandle> MakeHandle(TControl& control, THandleKind kind);
std::unique_ptr<TControl::THandle> MakeWindowed(TControl& control, THandleKind kind, DWORD style,
                                                DWORD extendedStyle = 0);
// The control a window stands for, or null.
TControl::THandle* HandleOf(HWND window);
// The form the window is on.
TControl::THandle* FormHandleOf(HWND window);
// The window a control is drawn in: its own, or a label's parent's.
HWND HostOf(const TControl::THandle& handle);

inline TForm& FormOf(TControl::THandle& formHandle) {
    return static_cast<TForm&>(*formHandle.Control);
}

// Win32Painting.cpp: labels, frames and colours.
//
// A form or a group box: its frame, if it is a group box, then its labels.
void PaintContainer(TControl::THandle& container);
// The colours of a box or a button on a form or a group box, for a
// WM_CTLCOLOR message: the brush, or 0 for the system's own.
LRESULT ChildColors(HWND child, HDC dc, UINT message);
// A label is drawn: it and its parent are shown.
bool LabelShowing(const TControl::THandle& label);
// Draws a label afresh, and what lies under it.
void RepaintLabel(const TControl::THandle& label);
// What shows behind a control: its own colour or its parent's.
TColor BackgroundOf(const TControl::THandle& handle);

// Win32Keyboard.cpp: the keys and the focus.
//
// A window that takes the focus: a control's that is a tab stop, shown and
// enabled.
bool Focusable(HWND window);
// The control that takes the focus when the form gets it: the one that had
// it last, or else the first of the keyboard order that can take it; null
// for none.
HWND FocusOnArrival(TControl::THandle& formHandle);
// Handles the keys the window answers itself (Tab, Shift+Tab, Enter on a
// button); true when the message has been handled.
bool HandleKey(const MSG& message);

// Win32Placement.cpp: bounds, fonts, DPI and zoom.
//
// Design-time pixels (96 per inch) at the DPI of a window's form, times
// the form's zoom.
UINT DpiOf(HWND window);
// Where a label stands in its parent's window, in the window's pixels.
RECT LabelArea(const TControl::THandle& label);
// Puts the control where its design-time bounds are, in its font, at the
// DPI of its window.
void Place(TControl::THandle& handle);
void ApplyFont(TControl::THandle& handle);
// Everything at the form's new DPI: the controls, their fonts, the frame.
void Rescale(TControl::THandle& formHandle, UINT dpi, const RECT& suggested);
// Moves the form's window, frame and all, as little as it takes into the
// work area of its monitor, before it is first shown.
void PlaceOnScreen(TControl::THandle& form);

// Win32Graphics.cpp: texts, pixels, fonts and brushes.
//
// UTF-8 and the UTF-16 of the W functions.
std::wstring Wide(const std::string& text);
std::string Utf8(const wchar_t* text, int length);
// Design-time pixels at a DPI.
int Scaled(int pixels, UINT dpi);
COLORREF ToColorRef(TColor color);
// The font and the brush of a control, made once and kept.
HFONT FontFor(const TFont& font, UINT dpi);
HBRUSH BrushFor(TColor color);

// Win32Application.cpp: the message loop.
//
// Handles the messages waiting; false once the main window has been closed.
bool PumpMessages();

// Win32Timer.cpp: the timers.
//
// A timer's WM_TIMER.
void FireTimer(UINT_PTR id);
// Fires the timers of interval 0; true when one fired.
bool FireIdleTimers();
// A timer of interval 0 is waiting for the loop to be idle.
bool IdleTimersEnabled();

// Win32Accessible.cpp: what a screen reader sees.
//
// A screen reader's view of a control: the standard one, with the name and
// description the library gives it.
// Answers WM_GETOBJECT; 0 leaves it to the window's own procedure.
LRESULT AccessibleObject(const TControl::THandle& handle, WPARAM flags, LPARAM objectId);
// Tells a screen reader that the control's name or description changed.
void NotifyAccessibleChange(const TControl::THandle& handle, DWORD event);
