// The application object on Win32: the message loop, with the keys the
// window answers itself and the timers of interval 0, and the error box.

#include "Win32Handles.h"

#include <commctrl.h>

TApplication::TApplication(int&, char**) : FHandle(std::make_unique<THandle>()) {
    Application = this;
}

TApplication::~TApplication() {
    FForms.clear();
    Application = nullptr;
}

// The whole program speaks Russian, whatever the machine's language: so do
// the system's own texts where Windows has them in Russian, such as a box's
// context menu and the buttons of the error box.
void TApplication::Initialize() {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    SetThreadUILanguage(MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA));
}

namespace {

void Dispatch(const MSG& message) {
    if (!HandleKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A key or a click, in the client area or on the frame.
bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// Takes the next message that is waiting; a timer whose time came while the
// computer slept fires before a key or a click is handled. false when there is none or the
// main window has been closed.
bool DispatchNext() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        return false;
    }
    if (message.message == WM_QUIT) {
        if (Application) {
            Application->Handle().Quit = true;
        }
        return false;
    }
    if (IsInput(message.message)) {
        TTimer::FireDue();
    }
    Dispatch(message);
    return true;
}

bool Quitting() {
    return Application && Application->Handle().Quit;
}

} // namespace

bool PumpMessages() {
    while (DispatchNext()) {
    }
    if (!Quitting()) {
        FireIdleTimers();
    }
    return !Quitting();
}

// A main window the system could not make ends the program at once: there
// is nothing to wait for.
void TApplication::Run() {
    TForm* form = MainForm();
    if (!form || !form->Handle().Window) {
        return;
    }
    form->Show();
    while (!FHandle->Quit) {
        if (!DispatchNext() && !FHandle->Quit && !FireIdleTimers()) {
            WaitMessage();
        }
    }
}

void TApplication::ProcessMessages() {
    PumpMessages();
}

namespace {

// A box stands over the main window, whether or not it is active; a
// minimised window is brought back so that the pupil sees it.
HWND BoxOwner(const TApplication& application) {
    HWND owner = application.MainForm() ? application.MainForm()->Handle().Window : nullptr;
    if (owner && IsIconic(owner)) {
        ShowWindow(owner, SW_RESTORE);
    }
    return owner;
}

} // namespace

void TApplication::ShowErrorBox(const std::string& message) {
    MessageBoxW(BoxOwner(*this), Wide(message).c_str(), L"Ошибка", MB_OK | MB_ICONERROR);
}

// The box blocks: it is closed once ShowErrorBox returns.
bool TApplication::ErrorBoxOpen() const {
    return false;
}

// The system's question box, its buttons in the thread's language.
bool TApplication::ShowQuestionBox(const std::string& question) {
    return MessageBoxW(BoxOwner(*this), Wide(question).c_str(), L"Подтверждение",
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}
