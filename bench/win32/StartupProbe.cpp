// Linked into a Windows program for the start-up benchmark only: when a
// top-level window of the program has been painted, writes "painted" and
// Wine's monotonic clock in nanoseconds to standard output; a little later,
// once the program has done what it does right after its first paint,
// closes that window as if the pupil had.

#include <windows.h>

#include <cstdio>

namespace {

// Long enough for what a program does right after its first paint, so that
// its peak memory counts it.
constexpr UINT kSettleMs = 300;
constexpr UINT kPainted = WM_APP + 0x51;

HHOOK Hook = nullptr;
HWND Painted = nullptr;

void CALLBACK CloseWindow(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostMessageW(Painted, WM_CLOSE, 0, 0);
}

// The first paint of a shown top-level window is taken; the message that
// comes after it tells that it is done.
LRESULT CALLBACK WatchMessages(int code, WPARAM remove, LPARAM parameter) {
    const auto* message = reinterpret_cast<const MSG*>(parameter);
    if (code == HC_ACTION && remove == PM_REMOVE) {
        if (!Painted && message->message == WM_PAINT && message->hwnd &&
            GetAncestor(message->hwnd, GA_ROOT) == message->hwnd &&
            IsWindowVisible(message->hwnd)) {
            Painted = message->hwnd;
            PostThreadMessageW(GetCurrentThreadId(), kPainted, 0, 0);
        } else if (message->message == kPainted && !message->hwnd) {
            LARGE_INTEGER now;
            LARGE_INTEGER frequency;
            QueryPerformanceCounter(&now);
            QueryPerformanceFrequency(&frequency);
            std::printf("painted %lld\n",
                        static_cast<long long>(now.QuadPart * (1000000000.0 / frequency.QuadPart)));
            std::fflush(stdout);
            SetTimer(nullptr, 0, kSettleMs, CloseWindow);
        }
    }
    return CallNextHookEx(Hook, code, remove, parameter);
}

const bool Installed = [] {
    Hook = SetWindowsHookExW(WH_GETMESSAGE, WatchMessages, nullptr, GetCurrentThreadId());
    return Hook != nullptr;
}();

} // namespace
