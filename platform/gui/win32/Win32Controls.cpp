// The library's controls on the Win32 API: a label is a STATIC, a box an
// EDIT, a button a BUTTON; a form and a group box are windows of classes of
// our own, which paint their background and give the controls on them
// their colours. Every window stands in the z-order above the ones made
// before it, as it would on the other backend.
//
// Labels are transparent, as on the other backend: labels that overlap all
// show, and only opaque windows above them (a group box, a box, a button)
// hide them. A transparent window is painted after its parent and the
// siblings below it, and clips neither; whatever changes a label repaints
// its parent's area under it first.

#include "Win32Handles.h"

#include <uxtheme.h>
#include <vssym32.h>

namespace {

constexpr wchar_t kFormClass[] = L"FractionQuiz.Form";
constexpr wchar_t kGroupBoxClass[] = L"FractionQuiz.GroupBox";
constexpr wchar_t kHandleProperty[] = L"FractionQuiz.Control";

// A form is a fixed-size window with a caption that can be minimised.
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

TForm& FormOf(TControl::THandle& formHandle) {
    return static_cast<TForm&>(*formHandle.Control);
}

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return Utf8(text.data(), length);
}

void SetWindowText(HWND window, const std::string& text) {
    SetWindowTextW(window, Wide(text).c_str());
}

bool Focusable(HWND window) {
    const TControl::THandle* handle = HandleOf(window);
    return handle && handle->TabStop && IsWindowVisible(window) && IsWindowEnabled(window);
}

// The colours a control on a form or a group box is drawn in.
LRESULT ChildColors(HWND child, HDC dc, UINT message) {
    const TControl::THandle* handle = HandleOf(child);
    if (!handle || (handle->Kind == TKind::Edit && message == WM_CTLCOLORSTATIC)) {
        return 0; // a disabled box looks as the system draws it
    }
    SetTextColor(dc, ToColorRef(handle->Font.Color));
    if (handle->Kind == TKind::Edit && !handle->Color) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    if (handle->Kind == TKind::Label && !handle->Color) {
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
    }
    const TColor background = BackgroundOf(*handle);
    SetBkColor(dc, ToColorRef(background));
    return reinterpret_cast<LRESULT>(BrushFor(background));
}

// Repaints the parent's area under a control and then the control.
void RepaintBehind(const TControl::THandle& handle) {
    HWND parent = GetParent(handle.Window);
    RECT area;
    GetWindowRect(handle.Window, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The frame of a group box, in the theme when there is one, and its title
// in its own font and colour on the background.
void PaintGroupBox(TControl::THandle& handle) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle.Window, &paint);
    const UINT dpi = DpiOf(handle.Window);
    HGDIOBJ previousFont = SelectObject(dc, FontFor(handle.Font, dpi));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    RECT frame;
    GetClientRect(handle.Window, &frame);
    frame.top += metrics.tmHeight / 2;
    if (HTHEME theme = OpenThemeData(handle.Window, L"BUTTON")) {
        DrawThemeBackground(theme, dc, BP_GROUPBOX, GBS_NORMAL, &frame, nullptr);
        CloseThemeData(theme);
    } else {
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    }
    const std::wstring title = Wide(WindowText(handle.Window));
    if (!title.empty()) {
        const int gap = Scaled(2, dpi);
        RECT text{Scaled(8, dpi), 0, 0, 0};
        DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &text,
                  DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        RECT back{text.left - gap, text.top, text.right + gap, text.bottom};
        FillRect(dc, &back, BrushFor(BackgroundOf(handle)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, IsWindowEnabled(handle.Window) ? ToColorRef(handle.Font.Color)
                                                        : GetSysColor(COLOR_GRAYTEXT));
        DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &text,
                  DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, previousFont);
    EndPaint(handle.Window, &paint);
}

// Everything at the form's new DPI: the controls, their fonts, the frame.
void Rescale(TControl::THandle& formHandle, UINT dpi, const RECT& suggested) {
    formHandle.Dpi = dpi;
    for (const auto& component : FormOf(formHandle).Components()) {
        if (auto* control = dynamic_cast<TControl*>(component.get())) {
            ApplyFont(control->Handle());
            Place(control->Handle());
            if (auto* label = dynamic_cast<TLabel*>(control)) {
                label->SetAutoSize(label->AutoSize());
            }
        }
    }
    SetWindowPos(formHandle.Window, nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (formHandle.HasIcon) {
        FormOf(formHandle).SetProgramIcon();
    }
}

// What only a form answers: closing, its timers, the focus it keeps while
// it is not active, a new DPI, its first paint.
bool FormMessage(TControl::THandle& handle, UINT message, WPARAM wParam, LPARAM lParam,
                 LRESULT& result) {
    switch (message) {
    case WM_CLOSE:
        FormOf(handle).Close();
        return true;
    case WM_TIMER:
        FireTimer(wParam);
        return true;
    case WM_ACTIVATE:
    case WM_SETFOCUS:
        if ((message == WM_SETFOCUS || LOWORD(wParam) != WA_INACTIVE) &&
            Focusable(handle.SavedFocus)) {
            SetFocus(handle.SavedFocus);
            return true;
        }
        return false;
    case WM_DPICHANGED:
        Rescale(handle, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return true;
    case WM_PAINT:
        result = DefWindowProcW(handle.Window, message, wParam, lParam);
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
        SetPropW(window, kHandleProperty, handle);
    }
    TControl::THandle* handle = HandleOf(window);
    if (!handle) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (handle->Kind == TKind::Form && FormMessage(*handle, message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, BrushFor(BackgroundOf(*handle)));
        return 1;
    }
    case WM_PAINT:
        PaintGroupBox(*handle);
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
                child && child->Kind == TKind::Button) {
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
        RemovePropW(window, kHandleProperty);
        handle->Window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A button that is no tab stop is pressed without taking the focus: it
// follows the mouse itself, as the standard one would with the focus.
bool PressWithoutFocus(TControl::THandle& handle, UINT message, LPARAM lParam) {
    HWND window = handle.Window;
    const bool captured = GetCapture() == window;
    RECT client;
    GetClientRect(window, &client);
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const bool inside = PtInRect(&client, at);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(window);
        SendMessageW(window, BM_SETSTATE, TRUE, 0);
        return true;
    case WM_MOUSEMOVE:
        if (captured) {
            SendMessageW(window, BM_SETSTATE, inside, 0);
        }
        return captured;
    case WM_LBUTTONUP:
        if (captured) {
            ReleaseCapture();
            if (inside) {
                static_cast<TButton*>(handle.Control)->Click();
            }
        }
        return captured;
    case WM_CAPTURECHANGED:
        SendMessageW(window, BM_SETSTATE, FALSE, 0);
        return true;
    default:
        return false;
    }
}

// The standard controls, subclassed: their screen-reader names, the focus
// they may take, their end.
LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TControl::THandle* handle = HandleOf(window);
    const WNDPROC native = handle->NativeProc;
    switch (message) {
    case WM_GETOBJECT:
        if (const LRESULT object = AccessibleObject(*handle, wParam, lParam)) {
            return object;
        }
        break;
    case WM_SETFOCUS:
        if (!handle->TabStop) {
            const auto previous = reinterpret_cast<HWND>(wParam);
            SetFocus(Focusable(previous) ? previous : GetAncestor(window, GA_ROOT));
            return 0;
        }
        FormHandleOf(window)->SavedFocus = window;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_CAPTURECHANGED:
        if (handle->Kind == TKind::Button && !handle->TabStop &&
            PressWithoutFocus(*handle, message, lParam)) {
            return 0;
        }
        break;
    case WM_NCDESTROY:
        RemovePropW(window, kHandleProperty);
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

// A standard control on its parent: in the parent's font, above the
// controls made before it, shown unless it is hidden.
std::unique_ptr<TControl::THandle> MakeControl(TControl& control, TKind kind,
                                               const wchar_t* windowClass, DWORD style,
                                               DWORD extendedStyle = 0) {
    auto handle = std::make_unique<TControl::THandle>();
    handle->Control = &control;
    handle->Kind = kind;
    handle->TabStop = (style & WS_TABSTOP) != 0;
    const TControl::THandle& parent = control.Parent()->Handle();
    handle->Font = parent.Font;
    handle->Window = CreateWindowExW(extendedStyle, windowClass, L"", kChildStyle | style, 0, 0, 0,
                                     0, parent.Window, nullptr, Instance(), handle.get());
    if (kind != TKind::GroupBox) {
        SetPropW(handle->Window, kHandleProperty, handle.get());
        handle->NativeProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            handle->Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)));
    }
    SetWindowPos(handle->Window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ApplyFont(*handle);
    return handle;
}

template <typename T> HWND WindowOf(const T& control) {
    return control.Handle().Window;
}

void SetStyleBit(HWND window, DWORD bit, bool on) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(on ? style | bit : style & ~bit));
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
            if (handle.Kind == TKind::Edit) {
                SendMessageW(handle.Window, EM_SETSEL, 0, -1);
            }
            return;
        }
    }
}

} // namespace

TControl::THandle::~THandle() {
    if (Window) {
        DestroyWindow(Window);
    }
}

TControl::THandle* HandleOf(HWND window) {
    return window ? static_cast<TControl::THandle*>(GetPropW(window, kHandleProperty)) : nullptr;
}

TControl::THandle* FormHandleOf(HWND window) {
    return HandleOf(GetAncestor(window, GA_ROOT));
}

UINT DpiOf(HWND window) {
    const TControl::THandle* form = FormHandleOf(window);
    return form && form->Dpi ? form->Dpi : GetDpiForSystem();
}

TColor BackgroundOf(const TControl::THandle& handle) {
    if (handle.Color) {
        return *handle.Color;
    }
    if (const TWinControl* parent = handle.Control->Parent()) {
        return BackgroundOf(parent->Handle());
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return {GetRValue(face), GetGValue(face), GetBValue(face)};
}

void Place(TControl::THandle& handle) {
    const UINT dpi = DpiOf(handle.Window);
    const TRect& bounds = handle.Bounds;
    const int left = Scaled(bounds.Left, dpi);
    const int top = Scaled(bounds.Top, dpi);
    if (handle.Kind == TKind::Form) {
        // The bounds are the client area's; the frame goes around it.
        RECT frame{0, 0, Scaled(bounds.Width, dpi), Scaled(bounds.Height, dpi)};
        AdjustWindowRectExForDpi(&frame, kFormStyle, FALSE, 0, dpi);
        SetWindowPos(handle.Window, nullptr, left, top, frame.right - frame.left,
                     frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const bool label = handle.Kind == TKind::Label;
    if (label) {
        RepaintBehind(handle);
    }
    MoveWindow(handle.Window, left, top, Scaled(bounds.Right(), dpi) - left,
               Scaled(bounds.Bottom(), dpi) - top, !label);
    if (label) {
        RepaintBehind(handle);
    }
}

void ApplyFont(TControl::THandle& handle) {
    switch (handle.Kind) {
    case TKind::Form:
        break;
    case TKind::GroupBox:
        InvalidateRect(handle.Window, nullptr, TRUE);
        break;
    case TKind::Label:
        SendMessageW(handle.Window, WM_SETFONT,
                     reinterpret_cast<WPARAM>(FontFor(handle.Font, DpiOf(handle.Window))), FALSE);
        RepaintBehind(handle);
        break;
    default:
        SendMessageW(handle.Window, WM_SETFONT,
                     reinterpret_cast<WPARAM>(FontFor(handle.Font, DpiOf(handle.Window))), TRUE);
        break;
    }
}

bool HandleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN ||
        (message.wParam != VK_TAB && message.wParam != VK_RETURN)) {
        return false;
    }
    TControl::THandle* formHandle = FormHandleOf(message.hwnd);
    if (!formHandle || formHandle->Kind != TKind::Form) {
        return false;
    }
    TForm& form = FormOf(*formHandle);
    if (message.wParam == VK_TAB) {
        MoveFocus(form, GetKeyState(VK_SHIFT) < 0);
    } else if (TControl* focused = form.FocusedControl();
               focused && focused->Handle().Kind == TKind::Button) {
        // Enter and the keypad's Enter press the focused button; in a box
        // they do nothing.
        static_cast<TButton*>(focused)->Click();
    }
    return true;
}

// The backend defines these: they destroy a handle.
TControl::TControl(TWinControl* parent, std::string name)
    : TComponent(std::move(name)), FParent(parent) {}

TControl::~TControl() = default;

void TControl::Attach(std::unique_ptr<THandle> handle) {
    FHandle = std::move(handle);
}

void TControl::SetBounds(const TRect& bounds) {
    FHandle->Bounds = bounds;
    Place(*FHandle);
}

TRect TControl::Bounds() const {
    return FHandle->Bounds;
}

void TControl::SetVisible(bool visible) {
    ShowWindow(FHandle->Window, visible ? SW_SHOWNA : SW_HIDE);
}

bool TControl::Visible() const {
    return (GetWindowLongPtrW(FHandle->Window, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool TControl::Showing() const {
    return IsWindowVisible(FHandle->Window);
}

void TControl::SetEnabled(bool enabled) {
    EnableWindow(FHandle->Window, enabled);
    if (FHandle->Kind == TKind::Label) {
        RepaintBehind(*FHandle);
    }
}

bool TControl::Enabled() const {
    return IsWindowEnabled(FHandle->Window);
}

void TControl::SetFont(const TFont& font) {
    FHandle->Font = font;
    ApplyFont(*FHandle);
    if (auto* label = dynamic_cast<TLabel*>(this)) {
        label->SetAutoSize(label->AutoSize());
    }
}

TFont TControl::Font() const {
    return FHandle->Font;
}

void TControl::SetColor(TColor color) {
    FHandle->Color = color;
    RedrawWindow(FHandle->Window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TControl::SetTabStop(bool tabStop) {
    FHandle->TabStop = tabStop;
    SetStyleBit(FHandle->Window, WS_TABSTOP, tabStop);
    if (!tabStop && Focused()) {
        ::SetFocus(GetAncestor(FHandle->Window, GA_ROOT));
    }
}

bool TControl::TabStop() const {
    return FHandle->TabStop;
}

// The focus goes to a control on a window that is not shown yet when the
// window appears.
void TControl::SetFocus() {
    if (!FHandle->TabStop) {
        return;
    }
    TControl::THandle* form = FormHandleOf(FHandle->Window);
    if (form && !IsWindowVisible(form->Window)) {
        form->SavedFocus = FHandle->Window;
        return;
    }
    ::SetFocus(FHandle->Window);
}

bool TControl::Focused() const {
    return GetFocus() == FHandle->Window;
}

void TControl::SetAccessibleName(const std::string& name) {
    FHandle->AccessibleName = name;
    NotifyAccessibleChange(*FHandle, EVENT_OBJECT_NAMECHANGE);
}

std::string TControl::AccessibleName() const {
    return FHandle->AccessibleName;
}

void TControl::SetAccessibleDescription(const std::string& description) {
    FHandle->AccessibleDescription = description;
    NotifyAccessibleChange(*FHandle, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

std::string TControl::AccessibleDescription() const {
    return FHandle->AccessibleDescription;
}

// A label shows its caption as it is: an "&" is no mnemonic.
TLabel::TLabel(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    Attach(MakeControl(*this, TKind::Label, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX,
                       WS_EX_TRANSPARENT));
}

void TLabel::SetCaption(const std::string& caption) {
    SetWindowText(WindowOf(*this), caption);
    RepaintBehind(Handle());
    Fit();
}

std::string TLabel::Caption() const {
    return WindowText(WindowOf(*this));
}

void TLabel::SetWordWrap(bool wordWrap) {
    HWND window = WindowOf(*this);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    SetWindowLongPtrW(
        window, GWL_STYLE,
        static_cast<LONG_PTR>((style & ~SS_TYPEMASK) | (wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP)));
    RepaintBehind(Handle());
}

bool TLabel::WordWrap() const {
    return (GetWindowLongPtrW(WindowOf(*this), GWL_STYLE) & SS_TYPEMASK) == SS_LEFT;
}

namespace {

// The room a label's caption takes in its font, as the label draws it:
// on one line, or broken into lines at the width.
TSize MeasureCaption(const TLabel& label, int wrapWidth) {
    HWND window = WindowOf(label);
    const UINT dpi = DpiOf(window);
    const std::wstring caption = Wide(label.Caption());
    HDC dc = GetDC(window);
    HGDIOBJ previous = SelectObject(dc, FontFor(label.Handle().Font, dpi));
    RECT extent{0, 0, wrapWidth > 0 ? Scaled(wrapWidth, dpi) : 0, 0};
    UINT format = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wrapWidth > 0 ? DT_WORDBREAK : 0);
    if (caption.empty()) {
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        extent.bottom = metrics.tmHeight;
    } else {
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &extent, format);
    }
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    const auto design = [dpi](LONG pixels) {
        return static_cast<int>((pixels * USER_DEFAULT_SCREEN_DPI + dpi - 1) / dpi);
    };
    return {design(extent.right), design(extent.bottom)};
}

} // namespace

TSize TLabel::TextExtent() const {
    return MeasureCaption(*this, 0);
}

TSize TLabel::TextExtent(int wrapWidth) const {
    return {wrapWidth, MeasureCaption(*this, wrapWidth).Height};
}

TEdit::TEdit(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    Attach(MakeControl(*this, TKind::Edit, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE));
}

void TEdit::SetText(const std::string& text) {
    SetWindowText(WindowOf(*this), text);
}

std::string TEdit::Text() const {
    return WindowText(WindowOf(*this));
}

void TEdit::SelectAll() {
    SendMessageW(WindowOf(*this), EM_SETSEL, 0, -1);
}

std::string TEdit::SelText() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(WindowOf(*this), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::wstring text = Wide(Text());
    return end > start && end <= text.size()
               ? Utf8(text.data() + start, static_cast<int>(end - start))
               : std::string();
}

TButton::TButton(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    Attach(MakeControl(*this, TKind::Button, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON));
}

void TButton::SetCaption(const std::string& caption) {
    SetWindowText(WindowOf(*this), caption);
}

std::string TButton::Caption() const {
    return WindowText(WindowOf(*this));
}

TGroupBox::TGroupBox(TWinControl& parent, std::string name)
    : TWinControl(&parent, std::move(name)) {
    Attach(
        MakeControl(*this, TKind::GroupBox, kGroupBoxClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT));
}

void TGroupBox::SetCaption(const std::string& caption) {
    SetWindowText(WindowOf(*this), caption);
    InvalidateRect(WindowOf(*this), nullptr, TRUE);
}

std::string TGroupBox::Caption() const {
    return WindowText(WindowOf(*this));
}

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) {
    RegisterClasses();
    auto handle = std::make_unique<THandle>();
    handle->Control = this;
    handle->Kind = TKind::Form;
    CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance(), handle.get());
    handle->Dpi = GetDpiForWindow(handle->Window);
    Attach(std::move(handle));
}

void TForm::SetCaption(const std::string& caption) {
    SetWindowText(WindowOf(*this), caption);
}

std::string TForm::Caption() const {
    return WindowText(WindowOf(*this));
}

void TForm::SetPosition(int left, int top) {
    TRect bounds = Bounds();
    SetBounds({left, top, bounds.Width, bounds.Height});
}

void TForm::SetClientSize(int width, int height) {
    TRect bounds = Bounds();
    SetBounds({bounds.Left, bounds.Top, width, height});
}

namespace {

// The name of the executable's first icon: a number, or a text that is
// valid only during the call.
BOOL CALLBACK FirstIcon(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    auto& first = *reinterpret_cast<std::wstring*>(found);
    first = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
    return FALSE;
}

} // namespace

// The executable's first icon, in the sizes of the window's caption and of
// the task switcher at the window's DPI.
void TForm::SetProgramIcon() {
    std::wstring name;
    EnumResourceNamesW(nullptr, RT_GROUP_ICON, FirstIcon, reinterpret_cast<LONG_PTR>(&name));
    if (name.empty()) {
        return;
    }
    HWND window = WindowOf(*this);
    const UINT dpi = DpiOf(window);
    for (const auto& [which, metric] :
         {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
        const int size = GetSystemMetricsForDpi(metric, dpi);
        HANDLE icon = LoadImageW(Instance(), name.c_str(), IMAGE_ICON, size, size, LR_SHARED);
        SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
    Handle().HasIcon = true;
}

void TForm::Show() {
    ShowWindow(WindowOf(*this), SW_SHOWNORMAL);
}

// Closing the main window ends the message loop; the window goes with the
// form.
void TForm::Close() {
    ShowWindow(WindowOf(*this), SW_HIDE);
    if (Application && Application->MainForm() == this) {
        Application->Handle().Quit = true;
        PostQuitMessage(0);
    }
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
    FTabOrder = order;
}

TControl* TForm::FocusedControl() const {
    HWND focus = GetFocus();
    TControl::THandle* handle = HandleOf(focus);
    return handle && handle->Kind != TKind::Form && GetAncestor(focus, GA_ROOT) == WindowOf(*this)
               ? handle->Control
               : nullptr;
}
