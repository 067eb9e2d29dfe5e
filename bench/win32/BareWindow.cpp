// The floor of start-up on Windows: a window of the Win32 API itself with
// one label, one box and one button, where the program has them.

#include <windows.h>

namespace {

// Closing the window posts WM_QUIT, which ends the message loop, and the default handling then
// destroys the window.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush given as a system colour must be the colour's index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 1000, 498};
    // Grows the 1000 by 498 client area outwards by the borders and caption, so left and top turn
    // negative and the outer size has to be taken as a difference.
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window =
        CreateWindowExW(0, L"BareWindow", L"Bare window", style, 17, 112, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    const struct {
        const wchar_t* Class;
        const wchar_t* Text;
        DWORD Style;
        // Holds x, y, width and height, not two corners: the button's {408, 296, 113, 41} reaches
        // to x 521 and y 337.
        RECT Bounds;
    } controls[] = {
        {L"STATIC", L"Вам предстоит решить 10 примеров", SS_LEFT, {216, 168, 514, 104}},
        {L"EDIT", L"", WS_BORDER | ES_AUTOHSCROLL, {192, 56, 33, 26}},
        {L"BUTTON", L"Старт!", BS_PUSHBUTTON, {408, 296, 113, 41}},
    };
    for (const auto& control : controls) {
        CreateWindowExW(0, control.Class, control.Text, WS_CHILD | WS_VISIBLE | control.Style,
                        control.Bounds.left, control.Bounds.top, control.Bounds.right,
                        control.Bounds.bottom, window, nullptr, instance, nullptr);
    }
    ShowWindow(window, show);
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 on an error, so comparing with 0 ends the loop in
    // both cases.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
