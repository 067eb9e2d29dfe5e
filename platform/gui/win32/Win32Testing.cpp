// Input for the tests on Win32: SendInput puts clicks and keys into the
// system's input queue, the way a mouse and a keyboard do, and the window
// takes them from there through its own message loop.

#include "Testing.h"

#include "Win32Handles.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace Testing {

namespace {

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

} // namespace Testing
