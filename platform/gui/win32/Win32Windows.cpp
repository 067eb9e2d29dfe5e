// The windows behind the controls: a box is an EDIT, a button a BUTTON; a
// form and a group box are windows of classes of our own, which paint their
// background, the labels on them (Win32Painting.cpp) and the colours of the
// controls on them. Every window stands in the z-order above the ones made
// before it, as it would on the other backend.

#include "Win32Handles.h"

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

// Which control a window of ours stands for: from the first message we see
// to its WM_NCDESTROY.
void Bind(HWND window, TControl::THandle& handle) {
    handle.Window = window;
    Handles()[window] = &handle;
}

void Unbind(TControl::THandle& handle) {
    Handles().erase(handle.Window);
    handle.Window = nullptr;
}

// The container's background: its colour, or its parent's.
void EraseBackground(const TControl::THandle& container, HDC dc) {
    RECT client;
    GetClientRect(container.Window, &client);
    FillRect(dc, &client, BrushFor(BackgroundOf(container)));
}

void ClickButton(HWND window) {
    if (TControl::THandle* child = HandleOf(window); child && child->Kind == THandleKind::Button) {
        static_cast<TButton*>(child->Control)->Click();
    }
}

// What a form and a group box answer alike: their background and labels,
// the colours of the controls on them, their buttons' clicks, a screen
// reader. Null for a message left to the system.
std::optional<LRESULT> ContainerMessage(TControl::THandle& container, UINT message, WPARAM wParam,
                                        LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        EraseBackground(container, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT:
        PaintContainer(container);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (const LRESULT brush = ChildColors(reinterpret_cast<HWND>(lParam),
                                              reinterpret_cast<HDC>(wParam), message)) {
            return brush;
        }
        return std::nullopt;
    case WM_COMMAND:
        if (HIWORD(wParam) != BN_CLICKED) {
            return std::nullopt;
        }
        ClickButton(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT object = AccessibleObject(container, wParam, lParam)) {
            return object;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The window procedure of forms and group boxes.
LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        Bind(window, *static_cast<TControl::THandle*>(creation->lpCreateParams));
    }
    TControl::THandle* handle = HandleOf(window);
    if (!handle) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (handle->Kind == THandleKind::Form && FormMessage(*handle, message, wParam, lParam)) {
        return 0;
    }
    if (const std::optional<LRESULT> result = ContainerMessage(*handle, message, wParam, lParam)) {
        return *result;
    }
    if (message == WM_NCDESTROY) {
        Unbind(*handle);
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
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native));
        Unbind(*handle);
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
        Bind(handle->Window, *handle);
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
