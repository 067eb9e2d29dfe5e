// The library's controls on the Win32 API. A label is drawn by its parent
// (Win32Painting.cpp); every other control is a window.

#include "Win32Handles.h"

#include <limits>

namespace {

// A form is a fixed-size window with a caption that can be minimised.
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return Utf8(text.data(), length);
}

void SetWindowText(HWND window, const std::string& text) {
    SetWindowTextW(window, Wide(text).c_str());
}

void SetStyleBit(HWND window, DWORD bit, bool on) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(on ? style | bit : style & ~bit));
}

template <typename T> HWND WindowOf(const T& control) {
    return control.Handle().Window;
}

} // namespace

// The backend defines these: they destroy a handle.
TControl::TControl(TWinControl* parent, std::string name)
    : TComponent(std::move(name)), FParent(parent) {}

TControl::~TControl() = default;

void TControl::Attach(std::unique_ptr<THandle> handle) {
    FHandle = std::move(handle);
}

// Every change of a control costs the system work (under Wine a call to
// its server), so what does not change is left alone.
void TControl::SetBounds(const TRect& bounds) {
    if (bounds == FHandle->Bounds && FHandle->Kind != THandleKind::Form) {
        return;
    }
    if (!FHandle->Window) {
        RepaintLabel(*FHandle); // where it stood
    }
    FHandle->Bounds = bounds;
    Place(*FHandle);
}

TRect TControl::Bounds() const {
    return FHandle->Bounds;
}

void TControl::SetVisible(bool visible) {
    if (FHandle->Window) {
        ShowWindow(FHandle->Window, visible ? SW_SHOWNA : SW_HIDE);
        return;
    }
    if (FHandle->Visible != visible) {
        FHandle->Visible = visible;
        RepaintLabel(*FHandle);
        NotifyAccessibleChange(*FHandle, visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE);
    }
}

bool TControl::Visible() const {
    return FHandle->Window ? (GetWindowLongPtrW(FHandle->Window, GWL_STYLE) & WS_VISIBLE) != 0
                           : FHandle->Visible;
}

bool TControl::Showing() const {
    return FHandle->Window ? IsWindowVisible(FHandle->Window) : LabelShowing(*FHandle);
}

void TControl::SetEnabled(bool enabled) {
    if (FHandle->Window) {
        EnableWindow(FHandle->Window, enabled);
        return;
    }
    FHandle->Enabled = enabled;
    RepaintLabel(*FHandle);
}

bool TControl::Enabled() const {
    return FHandle->Window ? IsWindowEnabled(FHandle->Window) : FHandle->Enabled;
}

void TControl::SetNativeFont(const TFont& font) {
    const TFont& now = FHandle->Font;
    if (font.Families == now.Families && font.Pixels == now.Pixels && font.Style == now.Style &&
        font.Color == now.Color) {
        return;
    }
    FHandle->Font = font;
    ApplyFont(*FHandle);
}

TFont TControl::Font() const {
    return FHandle->Font;
}

void TControl::SetColor(TColor color) {
    FHandle->Color = color;
    if (FHandle->Window) {
        RedrawWindow(FHandle->Window, nullptr, nullptr,
                     RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
    } else {
        RepaintLabel(*FHandle);
    }
}

void TControl::SetTabStop(bool tabStop) {
    FHandle->TabStop = tabStop;
    if (FHandle->Window) {
        SetStyleBit(FHandle->Window, WS_TABSTOP, tabStop);
        if (!tabStop && Focused()) {
            ::SetFocus(GetAncestor(FHandle->Window, GA_ROOT));
        }
    }
}

bool TControl::TabStop() const {
    return FHandle->TabStop;
}

// Only a window that is a tab stop takes the focus; on a form that is not
// shown yet, it gets it when the form appears.
void TControl::SetFocus() {
    if (!FHandle->Window || !FHandle->TabStop) {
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
    return FHandle->Window && GetFocus() == FHandle->Window;
}

void TControl::SetAccessibleName(const std::string& name) {
    if (name == FHandle->AccessibleName) {
        return;
    }
    FHandle->AccessibleName = name;
    NotifyAccessibleChange(*FHandle, EVENT_OBJECT_NAMECHANGE);
}

std::string TControl::AccessibleName() const {
    return FHandle->AccessibleName;
}

void TControl::SetAccessibleDescription(const std::string& description) {
    if (description == FHandle->AccessibleDescription) {
        return;
    }
    FHandle->AccessibleDescription = description;
    NotifyAccessibleChange(*FHandle, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

std::string TControl::AccessibleDescription() const {
    return FHandle->AccessibleDescription;
}

TLabel::TLabel(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    Attach(MakeHandle(*this, THandleKind::Label));
}

// A label shows its caption as it is: an "&" is no mnemonic.
void TLabel::SetNativeCaption(const std::string& caption) {
    std::wstring wide = Wide(caption);
    if (wide == Handle().Caption) {
        return;
    }
    Handle().Caption = std::move(wide);
    RepaintLabel(Handle());
    NotifyAccessibleChange(Handle(), EVENT_OBJECT_NAMECHANGE);
}

// As a live region: a screen reader reads the label's name when it hears
// of the change.
void TLabel::Announce() {
    NotifyAccessibleChange(Handle(), EVENT_OBJECT_LIVEREGIONCHANGED);
}

std::string TLabel::Caption() const {
    const std::wstring& caption = Handle().Caption;
    return Utf8(caption.data(), static_cast<int>(caption.size()));
}

void TLabel::SetWordWrap(bool wordWrap) {
    Handle().WordWrap = wordWrap;
    RepaintLabel(Handle());
}

bool TLabel::WordWrap() const {
    return Handle().WordWrap;
}

void TLabel::SetDecorative(bool decorative) {
    Handle().Decorative = decorative;
}

bool TLabel::Decorative() const {
    return Handle().Decorative;
}

// Active Accessibility relates no element to another: the box is said by
// its own name, and the label read where it stands, as any other.
void TLabel::SetLabelFor(TEdit&) {}

void TLabel::SetStatus(bool status) {
    Handle().Status = status;
}

bool TLabel::Status() const {
    return Handle().Status;
}

namespace {

// The room a label's caption takes in its font, as its parent draws it: on
// one line, or broken into lines at the width. An empty caption is a line
// high.
TSize MeasureCaption(const TLabel& label, int wrapWidth) {
    static HDC measuring = CreateCompatibleDC(nullptr);
    const TControl::THandle& handle = label.Handle();
    const UINT dpi = DpiOf(HostOf(handle));
    HGDIOBJ previous = SelectObject(measuring, FontFor(handle.Font, dpi));
    RECT extent{0, 0, wrapWidth > 0 ? Scaled(wrapWidth, dpi) : 0, 0};
    if (handle.Caption.empty()) {
        TEXTMETRICW metrics;
        GetTextMetricsW(measuring, &metrics);
        extent.bottom = metrics.tmHeight;
    } else {
        DrawTextW(measuring, handle.Caption.c_str(), static_cast<int>(handle.Caption.size()),
                  &extent,
                  DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wrapWidth > 0 ? DT_WORDBREAK : 0));
    }
    SelectObject(measuring, previous);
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
    Attach(MakeWindowed(*this, THandleKind::Edit, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE));
}

void TEdit::SetText(const std::string& text) {
    if (text != Text()) {
        Handle().SettingText = true;
        SetWindowText(WindowOf(*this), text);
        Handle().SettingText = false;
    }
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

void TEdit::SetReadOnly(bool readOnly) {
    Handle().ReadOnly = readOnly;
    SendMessageW(WindowOf(*this), EM_SETREADONLY, readOnly, 0);
}

bool TEdit::ReadOnly() const {
    return Handle().ReadOnly;
}

void TEdit::SetMaxLength(int characters) {
    SendMessageW(WindowOf(*this), EM_SETLIMITTEXT, static_cast<WPARAM>(characters), 0);
}

int TEdit::MaxLength() const {
    return static_cast<int>(SendMessageW(WindowOf(*this), EM_GETLIMITTEXT, 0, 0));
}

TButton::TButton(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    Attach(MakeWindowed(*this, THandleKind::Button, WS_TABSTOP | BS_PUSHBUTTON));
}

void TButton::SetCaption(const std::string& caption) {
    SetWindowText(WindowOf(*this), caption);
}

std::string TButton::Caption() const {
    return WindowText(WindowOf(*this));
}

TGroupBox::TGroupBox(TWinControl& parent, std::string name)
    : TWinControl(&parent, std::move(name)) {
    Attach(MakeWindowed(*this, THandleKind::GroupBox, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT));
}

void TGroupBox::SetCaption(const std::string& caption) {
    SetWindowText(WindowOf(*this), caption);
    InvalidateRect(WindowOf(*this), nullptr, TRUE);
}

std::string TGroupBox::Caption() const {
    return WindowText(WindowOf(*this));
}

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) {
    Attach(MakeWindowed(*this, THandleKind::Form, kFormStyle, WS_EX_CONTROLPARENT));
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

// A window has any width it asks for: it is scaled as a whole where its
// screen is smaller.
int TForm::RoomWidth() const {
    return std::numeric_limits<int>::max();
}

// A hidden label is still an accessible object of its window, marked
// invisible, with its text for a name.
bool TForm::ConcealsHidden() const {
    return false;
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
    const UINT dpi = Handle().Dpi; // the monitor's: the system draws the icons
    for (const auto& [which, metric] :
         {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
        const int size = GetSystemMetricsForDpi(metric, dpi);
        HANDLE icon =
            LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON, size, size, LR_SHARED);
        SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
    Handle().HasIcon = true;
}

void TForm::Show() {
    if (!Handle().Placed) {
        PlaceOnScreen(Handle());
    }
    ShowWindow(WindowOf(*this), SW_SHOWNORMAL);
}

// Closing the main window ends the message loop; the window goes with the
// form. The title bar's ✕ and Alt+F4 come here through WM_CLOSE.
void TForm::Close() {
    if (!CloseQuery()) {
        return;
    }
    ShowWindow(WindowOf(*this), SW_HIDE);
    if (Application && Application->MainForm() == this) {
        Application->Handle().Quit = true;
        PostQuitMessage(0);
    }
}

// A form that holds the focus itself, as it does until it has an order,
// gives it to the first control of the order.
void TForm::SetTabOrder(const std::vector<TControl*>& order) {
    FTabOrder = order;
    if (GetFocus() == WindowOf(*this)) {
        if (HWND focus = FocusOnArrival(Handle())) {
            ::SetFocus(focus);
        }
    }
}

TControl* TForm::FocusedControl() const {
    HWND focus = GetFocus();
    TControl::THandle* handle = HandleOf(focus);
    return handle && handle->Kind != THandleKind::Form &&
                   GetAncestor(focus, GA_ROOT) == WindowOf(*this)
               ? handle->Control
               : nullptr;
}
