#pragma once

// The Win32 windows behind the library's controls. Only the Win32 backend
// sees this.

#include "Application.h"
#include "Controls.h"

#include <windows.h>

#include <optional>
#include <string>

enum class TKind { Form, Label, Edit, Button, GroupBox };

struct TControl::THandle {
    TControl* Control = nullptr;
    TKind Kind = TKind::Label;
    HWND Window = nullptr;
    WNDPROC NativeProc = nullptr; // a standard control's own window procedure
    TRect Bounds;                 // in design-time pixels
    TFont Font;
    std::optional<TColor> Color; // none: the parent's shows through
    bool TabStop = false;
    std::string AccessibleName;
    std::string AccessibleDescription;
    // A form's: its DPI, the control that had the focus last (it gets it
    // back when the window is active again), whether it has been painted
    // and whether it shows the program's icon.
    UINT Dpi = USER_DEFAULT_SCREEN_DPI;
    HWND SavedFocus = nullptr;
    bool Painted = false;
    bool HasIcon = false;

    ~THandle();
};

struct TTimer::THandle {
    HWND Owner = nullptr;
    UINT_PTR Id = 0;
    int Interval = 0;
    bool Enabled = false;
};

struct TApplication::THandle {
    bool Quit = false; // the main window has been closed
};

// UTF-8 and the UTF-16 of the W functions.
std::wstring Wide(const std::string& text);
std::string Utf8(const wchar_t* text, int length);

// The control a window stands for, or null.
TControl::THandle* HandleOf(HWND window);
// The form the window is on.
TControl::THandle* FormHandleOf(HWND window);

// Design-time pixels (96 per inch) at the DPI of a window's form.
UINT DpiOf(HWND window);
int Scaled(int pixels, UINT dpi);

// Puts the control where its design-time bounds are, in its font, at the
// DPI of its window.
void Place(TControl::THandle& handle);
void ApplyFont(TControl::THandle& handle);

// The font and the brush of a control, made once and kept.
HFONT FontFor(const TFont& font, UINT dpi);
HBRUSH BrushFor(TColor color);
// What shows behind a control: its own colour or its parent's.
TColor BackgroundOf(const TControl::THandle& handle);
COLORREF ToColorRef(TColor color);

// Handles the keys the window answers itself (Tab, Shift+Tab, Enter on a
// button); true when the message has been handled.
bool HandleKey(const MSG& message);
// Handles the messages waiting; false once the main window has been closed.
bool PumpMessages();
// A timer's WM_TIMER.
void FireTimer(UINT_PTR id);

// A screen reader's view of a control: the standard one, with the name and
// description the library gives it.
// Answers WM_GETOBJECT; 0 leaves it to the window's own procedure.
LRESULT AccessibleObject(const TControl::THandle& handle, WPARAM flags, LPARAM objectId);
// Tells a screen reader that the control's name or description changed.
void NotifyAccessibleChange(const TControl::THandle& handle, DWORD event);
