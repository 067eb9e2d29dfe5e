// Input for the tests on Win32: SendInput puts clicks and keys into the
// system's input queue, the way a mouse and a keyboard do, and the window
// takes them from there through its own message loop.

#include "Testing.h"

#include "Win32Handles.h"

#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace Testing {

namespace {

std::vector<std::string>& HeardNews() {
    static std::vector<std::string> heard;
    return heard;
}

// A screen reader hears of a live region's change as a WinEvent, and reads
// the name of the object it names, as this does, through MSAA.
void CALLBACK Hear(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    IAccessible* accessible = nullptr;
    VARIANT element;
    VariantInit(&element);
    if (FAILED(AccessibleObjectFromEvent(window, object, child, &accessible, &element))) {
        HeardNews().push_back("(no object)");
        return;
    }
    BSTR name = nullptr;
    const bool named = SUCCEEDED(accessible->get_accName(element, &name)) && name;
    HeardNews().push_back(named ? Utf8(name, static_cast<int>(SysStringLen(name))) : "");
    SysFreeString(name);
    VariantClear(&element);
    accessible->Release();
}

void Send(INPUT input) {
    SendInput(1, &input, sizeof input);
}

void Key(WORD key, bool down, DWORD flags = 0) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags | (down ? 0 : KEYEVENTF_KEYUP);
    Send(input);
}

void Stroke(WORD key, DWORD flags = 0) {
    Key(key, true, flags);
    Key(key, false, flags);
}

// Handles what is waiting until the input sent, and all it caused, has
// been taken.
void Settle() {
    WaitUntil([] { return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0; }, 5000);
}

} // namespace

// The window manager may give the foreground to another window after the
// form has asked for it, the one a test before closed while it goes for
// one: the form asks again until it holds.
bool ShowAndWait(TForm& form, int milliseconds) {
    form.Show();
    HWND window = form.Handle().Window;
    return WaitUntil(
        [&] {
            if (GetForegroundWindow() != window) {
                SetForegroundWindow(window);
            }
            return form.Handle().Painted && IsWindowVisible(window) &&
                   GetForegroundWindow() == window;
        },
        milliseconds);
}

// Alt+F4 goes through the system's own handling of the key to WM_CLOSE, as
// the ✕ of the title bar does.
void CloseWindow(TForm& form) {
    SetForegroundWindow(form.Handle().Window);
    Key(VK_MENU, true);
    Stroke(VK_F4);
    Key(VK_MENU, false);
    Settle();
}

void Click(TControl& control) {
    const TControl::THandle& handle = control.Handle();
    RECT area;
    if (handle.Window) {
        GetWindowRect(handle.Window, &area);
    } else {
        area = LabelArea(handle);
        MapWindowPoints(handle.Parent->Window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    }
    const POINT middle{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(middle.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(middle.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Send(input);
    input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    Send(input);
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send(input);
    Settle();
}

void Press(TKey key) {
    switch (key) {
    case TKey::Tab:
        Stroke(VK_TAB);
        break;
    case TKey::BackTab:
        Key(VK_SHIFT, true);
        Stroke(VK_TAB);
        Key(VK_SHIFT, false);
        break;
    case TKey::Space:
        Stroke(VK_SPACE);
        break;
    case TKey::Enter:
        Stroke(VK_RETURN);
        break;
    case TKey::KeypadEnter:
        Stroke(VK_RETURN, KEYEVENTF_EXTENDEDKEY);
        break;
    case TKey::Backspace:
        Stroke(VK_BACK);
        break;
    case TKey::Escape:
        Stroke(VK_ESCAPE);
        break;
    case TKey::Undo:
        Key(VK_CONTROL, true);
        Stroke('Z');
        Key(VK_CONTROL, false);
        break;
    }
    Settle();
}

// Each character as a key of its own that types it, whatever the keyboard
// layout.
void Type(const std::string& text) {
    for (const wchar_t character : Wide(text)) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        Send(input);
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        Send(input);
    }
    Settle();
}

// The clipboard belongs to the active window while the text is put on it.
void Paste(const std::string& text) {
    const std::wstring wide = Wide(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
        GlobalUnlock(memory);
        if (OpenClipboard(GetActiveWindow())) {
            EmptyClipboard();
            if (!SetClipboardData(CF_UNICODETEXT, memory)) {
                GlobalFree(memory);
            }
            CloseClipboard();
        } else {
            GlobalFree(memory);
        }
    }
    Key(VK_CONTROL, true);
    Stroke('V');
    Key(VK_CONTROL, false);
    Settle();
}

namespace {

// The pixels of the window's area as the screen shows them.
TImage Capture(HWND window, const RECT& area) {
    TImage image{area.right - area.left, area.bottom - area.top, {}};
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), image.Width, -image.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, image.Width, image.Height, screen, area.left, area.top, SRCCOPY);
    const auto* pixels = static_cast<const uint32_t*>(bits);
    image.Pixels.reserve(static_cast<std::size_t>(image.Width) * image.Height);
    for (std::size_t i = 0; i < static_cast<std::size_t>(image.Width) * image.Height; ++i) {
        image.Pixels.push_back({static_cast<uint8_t>(pixels[i] >> 16),
                                static_cast<uint8_t>(pixels[i] >> 8),
                                static_cast<uint8_t>(pixels[i])});
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return image;
}

// The message box the watch looks at, and how far it has got. A box opened
// by a click's handler runs its own message loop, which calls LookAtBox.
struct TBoxWatch {
    std::function<bool(const TMessageBoxView&)> Look;
    std::chrono::steady_clock::time_point Deadline;
    bool Opened = false;
    bool Content = false;
    bool Answered = false;
};

TBoxWatch* Watch = nullptr;

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

std::string TextOf(HWND window) {
    wchar_t text[1024] = {};
    const int length = GetWindowTextW(window, text, 1024);
    return Utf8(text, length);
}

// The box is not made to paint: what it shows is what it painted itself.
TMessageBoxView ViewOf(HWND box) {
    RECT area;
    GetClientRect(box, &area);
    return {TextOf(box), TextOf(GetDlgItem(box, 0xFFFF)), Capture(box, area)};
}

void CALLBACK LookAtBox(HWND, UINT, UINT_PTR, DWORD) {
    TBoxWatch& watch = *Watch;
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
    if (!box) {
        return;
    }
    watch.Opened = true;
    if (!watch.Content) {
        watch.Content = watch.Look(ViewOf(box));
    }
    if (watch.Content && !watch.Answered) {
        watch.Answered = true;
        SetForegroundWindow(box);
        Stroke(VK_RETURN);
    } else if (std::chrono::steady_clock::now() > watch.Deadline) {
        // A box that the look or Enter never closed.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        PostMessageW(box, WM_COMMAND, IDNO, 0);
    }
}

} // namespace

TImage Grab(const TControl& control) {
    const TControl::THandle& handle = control.Handle();
    HWND window = HostOf(handle);
    RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT area;
    if (handle.Window) {
        GetClientRect(window, &area);
    } else {
        area = LabelArea(handle);
    }
    return Capture(window, area);
}

bool WatchMessageBox(const std::function<void()>& open,
                     const std::function<bool(const TMessageBoxView&)>& look, int milliseconds) {
    TBoxWatch watch{look,
                    std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds)};
    Watch = &watch;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, LookAtBox);
    open();
    KillTimer(nullptr, timer);
    Watch = nullptr;
    return watch.Opened && watch.Content;
}

void StartHearing() {
    HeardNews().clear();
    static const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                        Hear, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    (void)hook;
}

std::vector<std::string> Heard() {
    return HeardNews();
}

void ProcessMessages() {
    PumpMessages();
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (true) {
        ProcessMessages();
        if (condition()) {
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        // A timer of interval 0 has work to do at once.
        const long long wait = IdleTimersEnabled() ? 0 : std::min<long long>(left.count(), 50);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(wait), QS_ALLINPUT);
    }
}

std::string StatusFound(const TControl& control) {
    const TControl::THandle& handle = control.Handle();
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* container = nullptr;
    std::string found;
    // A label is a child of its form's client area, a windowless one.
    if (!handle.Window && handle.Parent &&
        SUCCEEDED(AccessibleObjectFromWindow(handle.Parent->Window, OBJID_CLIENT,
                                             __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&container)))) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = handle.ChildId;
        VARIANT role;
        BSTR name = nullptr;
        if (SUCCEEDED(container->get_accRole(child, &role)) && role.vt == VT_I4 &&
            role.lVal == ROLE_SYSTEM_STATUSBAR && SUCCEEDED(container->get_accName(child, &name)) &&
            name) {
            found = Utf8(name, static_cast<int>(SysStringLen(name)));
            SysFreeString(name);
        }
        container->Release();
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return found;
}

bool ScreenReaderFinds(const TControl& control) {
    const TControl::THandle& handle = control.Handle();
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* container = nullptr;
    bool found = false;
    if (handle.Parent && SUCCEEDED(AccessibleObjectFromWindow(
                             handle.Parent->Window, OBJID_CLIENT, __uuidof(IAccessible),
                             reinterpret_cast<void**>(&container)))) {
        long count = 0;
        container->get_accChildCount(&count);
        std::vector<VARIANT> children(static_cast<std::size_t>(std::max(count, 0L)));
        long got = 0;
        AccessibleChildren(container, 0, count, children.data(), &got);
        for (long i = 0; i < got; ++i) {
            VARIANT& child = children[static_cast<std::size_t>(i)];
            HWND window = nullptr;
            if (child.vt == VT_DISPATCH && child.pdispVal) {
                IAccessible* object = nullptr;
                child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                               reinterpret_cast<void**>(&object));
                if (object) {
                    WindowFromAccessibleObject(object, &window);
                    object->Release();
                }
            }
            found = found || (handle.Window ? window == handle.Window
                                            : child.vt == VT_I4 && child.lVal == handle.ChildId);
            VariantClear(&child);
        }
        container->Release();
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return found;
}

} // namespace Testing
