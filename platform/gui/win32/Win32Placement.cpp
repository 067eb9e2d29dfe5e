// Where the controls stand on Win32, and how large: their design-time
// bounds and fonts at the DPI of their form's monitor, times the form's
// zoom; the form within the work area of its monitor.

#include "Win32Handles.h"

#include <algorithm>

namespace {

// Every control at the form's DPI and zoom, in its font.
void RescaleControls(TControl::THandle& formHandle) {
    for (const auto& component : FormOf(formHandle).Components()) {
        if (auto* control = dynamic_cast<TControl*>(component.get())) {
            ApplyFont(control->Handle());
            Place(control->Handle());
            if (auto* label = dynamic_cast<TLabel*>(control)) {
                label->SetAutoSize(label->AutoSize());
            }
        }
    }
}

// The DPI a form's controls are drawn at: its monitor's times its zoom,
// rounded down so that the form stays within the room its zoom was made for.
UINT LayoutDpi(const TControl::THandle& form) {
    return static_cast<UINT>(form.Dpi * form.Zoom);
}

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// Below this the letters are too small to read anyway.
constexpr double kLeastZoom = 0.25;

// The form is drawn smaller if the work area of its monitor is too small
// for it and its frame. Chosen while the window has not been shown: its
// controls are measured as they are made, so the zoom must not change once
// they are.
void ChooseZoom(TControl::THandle& form) {
    const TRect& bounds = form.Bounds;
    if (form.Placed || bounds.Width <= 0 || bounds.Height <= 0) {
        return;
    }
    const int width = Scaled(bounds.Width, form.Dpi);
    const int height = Scaled(bounds.Height, form.Dpi);
    RECT frame{0, 0, width, height};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(form.Window, GWL_STYLE)),
                             FALSE, 0, form.Dpi);
    const RECT work = WorkAreaOf(form.Window);
    const double room = std::min(
        static_cast<double>(work.right - work.left - (frame.right - frame.left - width)) / width,
        static_cast<double>(work.bottom - work.top - (frame.bottom - frame.top - height)) / height);
    const double zoom = std::clamp(room, kLeastZoom, 1.0);
    if (zoom != form.Zoom) {
        form.Zoom = zoom;
        RescaleControls(form);
        Place(form);
    }
}

int Within(int at, int first, int last) {
    return std::max(first, std::min(at, last));
}

// A pixel between a box's frame and its text on either side, so that four
// characters of its font ("-132") show whole in a box of 33 pixels. The
// system's margins, taken from the font, leave room for three: the box
// would scroll the first out of sight.
void SetBoxMargins(HWND box) {
    const auto margin = static_cast<WORD>(Scaled(1, DpiOf(box)));
    SendMessageW(box, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
}

} // namespace

void Rescale(TControl::THandle& formHandle, UINT dpi, const RECT& suggested) {
    formHandle.Dpi = dpi;
    RescaleControls(formHandle);
    SetWindowPos(formHandle.Window, nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(formHandle.Window, nullptr, TRUE);
    if (formHandle.HasIcon) {
        FormOf(formHandle).SetProgramIcon();
    }
}

UINT DpiOf(HWND window) {
    const TControl::THandle* form = FormHandleOf(window);
    return form && form->Dpi ? LayoutDpi(*form) : GetDpiForSystem();
}

void PlaceOnScreen(TControl::THandle& form) {
    form.Placed = true;
    RECT frame;
    GetWindowRect(form.Window, &frame);
    const RECT work = WorkAreaOf(form.Window);
    const int left = Within(frame.left, work.left, work.right - (frame.right - frame.left));
    const int top = Within(frame.top, work.top, work.bottom - (frame.bottom - frame.top));
    if (left != frame.left || top != frame.top) {
        SetWindowPos(form.Window, nullptr, left, top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

RECT LabelArea(const TControl::THandle& label) {
    const TControl::THandle* form = label.Parent;
    while (form->Parent) {
        form = form->Parent;
    }
    const UINT dpi = LayoutDpi(*form);
    const TRect& bounds = label.Bounds;
    return {Scaled(bounds.Left, dpi), Scaled(bounds.Top, dpi), Scaled(bounds.Right(), dpi),
            Scaled(bounds.Bottom(), dpi)};
}

void Place(TControl::THandle& handle) {
    const UINT dpi = DpiOf(HostOf(handle));
    const TRect& bounds = handle.Bounds;
    const int left = Scaled(bounds.Left, dpi);
    const int top = Scaled(bounds.Top, dpi);
    switch (handle.Kind) {
    case THandleKind::Label:
        RepaintLabel(handle);
        break;
    case THandleKind::Form: {
        // The bounds are the client area's, at the zoom; the frame goes
        // around it, and the window stands where the bounds say, at the
        // monitor's DPI.
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle.Window, GWL_STYLE));
        RECT frame{0, 0, Scaled(bounds.Width, dpi), Scaled(bounds.Height, dpi)};
        AdjustWindowRectExForDpi(&frame, style, FALSE, 0, handle.Dpi);
        SetWindowPos(handle.Window, nullptr, Scaled(bounds.Left, handle.Dpi),
                     Scaled(bounds.Top, handle.Dpi), frame.right - frame.left,
                     frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
        ChooseZoom(handle);
        break;
    }
    default:
        MoveWindow(handle.Window, left, top, Scaled(bounds.Right(), dpi) - left,
                   Scaled(bounds.Bottom(), dpi) - top, TRUE);
        break;
    }
}

void ApplyFont(TControl::THandle& handle) {
    switch (handle.Kind) {
    case THandleKind::Form:
        break;
    case THandleKind::Label:
        RepaintLabel(handle);
        break;
    case THandleKind::GroupBox:
        InvalidateRect(handle.Window, nullptr, TRUE);
        break;
    default:
        SendMessageW(handle.Window, WM_SETFONT,
                     reinterpret_cast<WPARAM>(FontFor(handle.Font, DpiOf(handle.Window))), TRUE);
        if (handle.Kind == THandleKind::Edit) {
            SetBoxMargins(handle.Window); // the font brought the system's back
        }
        break;
    }
}
