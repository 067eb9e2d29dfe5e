// The windows behind the controls: a box is an EDIT, a button a BUTTON; a
// form and a group box are windows of classes of our own, which paint their
// background, the labels on them and the colours of the controls on them.
// Every window stands in the z-order above the ones made before it, as it
// would on the other backend.
//
// Labels are drawn, not windows: in the order they were made, each on
// whatever was drawn before it, so that labels that overlap all show, and
// the windows on the same parent (boxes, buttons, a group box) cover them.

#include "Win32Handles.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <unordered_map>

namespace {

constexpr wchar_t kFormClass[] = L"FractionQuiz.Form";
constexpr wchar_t kGroupBoxClass[] = L"FractionQuiz.GroupBox";

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The control each window of ours stands for. Kept in the program, not as
// a property of the window: under Wine every window property is a call to
// its server, and this is asked for with nearly every message.
std::unordered_map<HWND, TControl::THandle*>& Handles() {
    static std::unordered_map<HWND, TControl::THandle*> handles;
    return handles;
}

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

TForm& FormOf(TControl::THandle& formHandle) {
    return static_cast<TForm&>(*formHandle.Control);
}

bool Focusable(HWND window) {
    const TControl::THandle* handle = HandleOf(window);
    return handle && handle->TabStop && IsWindowVisible(window) && IsWindowEnabled(window);
}

// The colours of a box or a button on a form or a group box.
LRESULT ChildColors(HWND child, HDC dc, UINT message) {
    const TControl::THandle* handle = HandleOf(child);
    if (!handle || (handle->Kind == THandleKind::Edit && message == WM_CTLCOLORSTATIC &&
                    !IsWindowEnabled(child))) {
        return 0; // a disabled box looks as the system draws it; a read-only one as an editable one
    }
    SetTextColor(dc, ToColorRef(handle->Font.Color));
    if (handle->Kind == THandleKind::Edit && !handle->Color) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    const TColor background = BackgroundOf(*handle);
    SetBkColor(dc, ToColorRef(background));
    return reinterpret_cast<LRESULT>(BrushFor(background));
}

UINT LabelFormat(const TControl::THandle& label) {
    return DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS | (label.WordWrap ? DT_WORDBREAK : 0);
}

// A label: its caption in its font and colour, greyed when it is disabled,
// on its own colour if it has one, clipped to its bounds.
void PaintLabel(HDC dc, const TControl::THandle& label, UINT dpi) {
    RECT area = LabelArea(label);
    if (!RectVisible(dc, &area)) {
        return;
    }
    if (label.Color) {
        FillRect(dc, &area, BrushFor(*label.Color));
    }
    SelectObject(dc, FontFor(label.Font, dpi));
    SetTextColor(dc, label.Enabled ? ToColorRef(label.Font.Color) : GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, label.Caption.c_str(), static_cast<int>(label.Caption.size()), &area,
              LabelFormat(label));
}

// The frame of a group box, in the theme when there is one, and its title
// in its own font and colour on the background.
void PaintFrame(HDC dc, const TControl::THandle& box, UINT dpi) {
    SelectObject(dc, FontFor(box.Font, dpi));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    RECT frame;
    GetClientRect(box.Window, &frame);
    frame.top += metrics.tmHeight / 2;
    if (HTHEME theme = OpenThemeData(box.Window, L"BUTTON")) {
        DrawThemeBackground(theme, dc, BP_GROUPBOX, GBS_NORMAL, &frame, nullptr);
        CloseThemeData(theme);
    } else {
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    }
    const int length = GetWindowTextLengthW(box.Window);
    if (length == 0) {
        return;
    }
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(box.Window, title.data(), length + 1);
    const int gap = Scaled(2, dpi);
    RECT text{Scaled(8, dpi), 0, 0, 0};
    DrawTextW(dc, title.c_str(), length, &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    const RECT back{text.left - gap, text.top, text.right + gap, text.bottom};
    FillRect(dc, &back, BrushFor(BackgroundOf(box)));
    SetTextColor(dc, IsWindowEnabled(box.Window) ? ToColorRef(box.Font.Color)
                                                 : GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, title.c_str(), length, &text, DT_SINGLELINE | DT_NOPREFIX);
}

// A form or a group box: its frame, if it is a group box, then its labels.
void PaintContainer(TControl::THandle& container) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(container.Window, &paint);
    const UINT dpi = DpiOf(container.Window);
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    if (container.Kind == THandleKind::GroupBox) {
        PaintFrame(dc, container, dpi);
    }
    for (const TControl::THandle* child : container.Children) {
        if (!child->Window && child->Visible) {
            PaintLabel(dc, *child, dpi);
        }
    }
    RestoreDC(dc, saved);
    EndPaint(container.Window, &paint);
}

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

// Everything at the form's new DPI: the controls, their fonts, the frame.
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

// What only a form answers: closing, its timers, the focus it keeps while
// it is not active, a new DPI, its first paint.
bool FormMessage(TControl::THandle& handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        FormOf(handle).Close();
        return true;
    case WM_TIMER:
        FireTimer(wParam);
        return true;
    case WM_ACTIVATE:
    case WM_SETFOCUS:
        if (message == WM_SETFOCUS || LOWORD(wParam) != WA_INACTIVE) {
            if (HWND focus = FocusOnArrival(handle)) {
                SetFocus(focus);
                return true;
            }
        }
        return false;
    case WM_DPICHANGED:
        Rescale(handle, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return true;
    case WM_PAINT:
        PaintContainer(handle);
        handle.Painted = true;
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* handle = static_cast<TControl::THandle*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        handle->Window = window;
        Handles()[window] = handle;
    }
    TControl::THandle* handle = HandleOf(window);
    if (!handle) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (handle->Kind == THandleKind::Form && FormMessage(*handle, message, wParam, lParam)) {
        return 0;
    }
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, BrushFor(BackgroundOf(*handle)));
        return 1;
    }
    case WM_PAINT:
        PaintContainer(*handle);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (const LRESULT brush = ChildColors(reinterpret_cast<HWND>(lParam),
                                              reinterpret_cast<HDC>(wParam), message)) {
            return brush;
        }
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            if (TControl::THandle* child = HandleOf(reinterpret_cast<HWND>(lParam));
                child && child->Kind == THandleKind::Button) {
                static_cast<TButton*>(child->Control)->Click();
            }
            return 0;
        }
        break;
    case WM_GETOBJECT:
        if (const LRESULT object = AccessibleObject(*handle, wParam, lParam)) {
            return object;
        }
        break;
    case WM_NCDESTROY:
        Handles().erase(window);
        handle->Window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Another program can send a box any message: it writes a read-only box
// by none, makes it writable by none, and puts no more in it than typing
// would. Null for a message the box handles as it does by itself.
std::optional<LRESULT> GuardBox(const TControl::THandle& box, UINT message, WPARAM wParam,
                                LPARAM lParam) {
    const WNDPROC native = box.NativeProc;
    switch (message) {
    case EM_SETREADONLY:
        return (wParam != 0) == box.ReadOnly ? std::nullopt : std::optional<LRESULT>(FALSE);
    case EM_REPLACESEL:
        return box.ReadOnly ? std::optional<LRESULT>(0) : std::nullopt;
    case WM_SETTEXT: {
        if (box.SettingText || !lParam) {
            return std::nullopt;
        }
        if (box.ReadOnly) {
            return FALSE;
        }
        std::wstring text(reinterpret_cast<const wchar_t*>(lParam));
        const auto limit =
            static_cast<std::size_t>(CallWindowProcW(native, box.Window, EM_GETLIMITTEXT, 0, 0));
        if (text.size() <= limit) {
            return std::nullopt;
        }
        text.resize(limit);
        return CallWindowProcW(native, box.Window, message, wParam,
                               reinterpret_cast<LPARAM>(text.c_str()));
    }
    default:
        return std::nullopt;
    }
}

// The standard controls, subclassed: their screen-reader names, the focus
// they may take, what a box takes from other programs, their end.
LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TControl::THandle* handle = HandleOf(window);
    const WNDPROC native = handle->NativeProc;
    if (handle->Kind == THandleKind::Edit) {
        if (const std::optional<LRESULT> result = GuardBox(*handle, message, wParam, lParam)) {
            return *result;
        }
    }
    switch (message) {
    case WM_GETOBJECT:
        if (const LRESULT object = AccessibleObject(*handle, wParam, lParam)) {
            return object;
        }
        break;
    case WM_SETFOCUS:
        // A control that is no tab stop hands the focus back at once; a
        // button pressed with the mouse is clicked all the same.
        if (!handle->TabStop) {
            const auto previous = reinterpret_cast<HWND>(wParam);
            SetFocus(Focusable(previous) ? previous : GetAncestor(window, GA_ROOT));
            return 0;
        }
        FormHandleOf(window)->SavedFocus = window;
        break;
    case WM_NCDESTROY:
        Handles().erase(window);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native));
        handle->Window = nullptr;
        break;
    default:
        break;
    }
    return CallWindowProcW(native, window, message, wParam, lParam);
}

void RegisterClasses() {
    static const bool registered = [] {
        WNDCLASSEXW form{};
        form.cbSize = sizeof form;
        form.lpfnWndProc = ContainerProc;
        form.hInstance = Instance();
        form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        form.lpszClassName = kFormClass;
        RegisterClassExW(&form);
        WNDCLASSEXW groupBox = form;
        groupBox.lpszClassName = kGroupBoxClass;
        RegisterClassExW(&groupBox);
        return true;
    }();
    (void)registered;
}

// A pixel between a box's frame and its text on either side, so that four
// characters of its font ("-132") show whole in a box of 33 pixels. The
// system's margins, taken from the font, leave room for three: the box
// would scroll the first out of sight.
void SetBoxMargins(HWND box) {
    const auto margin = static_cast<WORD>(Scaled(1, DpiOf(box)));
    SendMessageW(box, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
}

// Where a Tab or Shift+Tab takes the focus from the control that has it.
void MoveFocus(TForm& form, bool backwards) {
    const std::vector<TControl*>& order = form.TabOrder();
    const auto count = static_cast<int>(order.size());
    const TControl* focused = form.FocusedControl();
    int at = backwards ? count : -1;
    for (int i = 0; i < count; ++i) {
        if (order[static_cast<std::size_t>(i)] == focused) {
            at = i;
        }
    }
    for (int step = 1; step <= count; ++step) {
        const int next = ((at + (backwards ? -step : step)) % count + count) % count;
        TControl::THandle& handle = order[static_cast<std::size_t>(next)]->Handle();
        if (Focusable(handle.Window)) {
            SetFocus(handle.Window);
            // Tab selects the whole text of a box, so that typing replaces it.
            if (handle.Kind == THandleKind::Edit) {
                SendMessageW(handle.Window, EM_SETSEL, 0, -1);
            }
            return;
        }
    }
}

} // namespace

TControl::THandle::~THandle() {
    if (Parent) {
        auto& siblings = Parent->Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        if (!Window && Parent->Window) {
            RECT area = LabelArea(*this);
            InvalidateRect(Parent->Window, &area, TRUE);
        }
    }
    if (Window) {
        DestroyWindow(Window);
    }
}

std::unique_ptr<TControl::THandle> MakeHandle(TControl& control, THandleKind kind) {
    auto handle = std::make_unique<TControl::THandle>();
    handle->Control = &control;
    handle->Kind = kind;
    if (TWinControl* parent = control.Parent()) {
        TControl::THandle& container = parent->Handle();
        handle->Parent = &container;
        handle->Font = container.Font;
        handle->ChildId = ++container.LastChildId;
        container.Children.push_back(handle.get());
    }
    return handle;
}

std::unique_ptr<TControl::THandle> MakeWindowed(TControl& control, THandleKind kind, DWORD style,
                                                DWORD extendedStyle) {
    auto handle = MakeHandle(control, kind);
    handle->TabStop = (style & WS_TABSTOP) != 0;
    const wchar_t* windowClass = kind == THandleKind::Edit       ? L"EDIT"
                                 : kind == THandleKind::Button   ? L"BUTTON"
                                 : kind == THandleKind::GroupBox ? kGroupBoxClass
                                                                 : kFormClass;
    if (kind == THandleKind::Form) {
        RegisterClasses();
        CreateWindowExW(extendedStyle, windowClass, L"", style, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance(), handle.get());
        handle->Dpi = GetDpiForWindow(handle->Window);
        return handle;
    }
    handle->Window = CreateWindowExW(extendedStyle, windowClass, L"", kChildStyle | style, 0, 0, 0,
                                     0, handle->Parent->Window, nullptr, Instance(), handle.get());
    if (handle->Window && kind != THandleKind::GroupBox) {
        Handles()[handle->Window] = handle.get();
        handle->NativeProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            handle->Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)));
    }
    SetWindowPos(handle->Window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ApplyFont(*handle);
    return handle;
}

TControl::THandle* HandleOf(HWND window) {
    const auto found = Handles().find(window);
    return found == Handles().end() ? nullptr : found->second;
}

TControl::THandle* FormHandleOf(HWND window) {
    return HandleOf(GetAncestor(window, GA_ROOT));
}

HWND HostOf(const TControl::THandle& handle) {
    return handle.Window || !handle.Parent ? handle.Window : handle.Parent->Window;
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

bool LabelShowing(const TControl::THandle& label) {
    const HWND host = HostOf(label);
    return label.Visible && host && IsWindowVisible(host);
}

// A parent that is not shown, or has no window yet, is drawn whole when it
// appears.
void RepaintLabel(const TControl::THandle& label) {
    const HWND host = HostOf(label);
    if (label.Kind == THandleKind::Label && host && IsWindowVisible(host)) {
        RECT area = LabelArea(label);
        InvalidateRect(host, &area, TRUE);
    }
}

HWND FocusOnArrival(TControl::THandle& formHandle) {
    if (Focusable(formHandle.SavedFocus)) {
        return formHandle.SavedFocus;
    }
    for (const TControl* control : FormOf(formHandle).TabOrder()) {
        if (Focusable(control->Handle().Window)) {
            return control->Handle().Window;
        }
    }
    return nullptr;
}

TColor BackgroundOf(const TControl::THandle& handle) {
    if (handle.Color) {
        return *handle.Color;
    }
    if (handle.Parent) {
        return BackgroundOf(*handle.Parent);
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return {GetRValue(face), GetGValue(face), GetBValue(face)};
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

bool HandleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN ||
        (message.wParam != VK_TAB && message.wParam != VK_RETURN)) {
        return false;
    }
    TControl::THandle* formHandle = FormHandleOf(message.hwnd);
    if (!formHandle || formHandle->Kind != THandleKind::Form) {
        return false;
    }
    TForm& form = FormOf(*formHandle);
    if (message.wParam == VK_TAB) {
        MoveFocus(form, GetKeyState(VK_SHIFT) < 0);
    } else if (TControl* focused = form.FocusedControl();
               focused && focused->Handle().Kind == THandleKind::Button) {
        // Enter and the keypad's Enter press the focused button; in a box
        // they do nothing.
        static_cast<TButton*>(focused)->Click();
    }
    return true;
}
