// The application object on Win32: the message loop with the keys the
// window answers itself, the timers, and the error box.

#include "Win32Handles.h"

#include <commctrl.h>

#include <map>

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

} // namespace

bool PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            if (Application) {
                Application->Handle().Quit = true;
            }
            return false;
        }
        Dispatch(message);
    }
    return !(Application && Application->Handle().Quit);
}

void TApplication::Run() {
    if (TForm* form = MainForm()) {
        form->Show();
    }
    MSG message;
    while (!FHandle->Quit && GetMessageW(&message, nullptr, 0, 0) > 0) {
        Dispatch(message);
    }
    FHandle->Quit = true;
}

void TApplication::ProcessMessages() {
    PumpMessages();
}

// The box stands over the main window, whether or not it is active; a
// minimised window is brought back so that the pupil sees it.
void TApplication::ShowErrorBox(const std::string& message) {
    HWND owner = MainForm() ? MainForm()->Handle().Window : nullptr;
    if (owner && IsIconic(owner)) {
        ShowWindow(owner, SW_RESTORE);
    }
    MessageBoxW(owner, Wide(message).c_str(), L"Ошибка", MB_OK | MB_ICONERROR);
}

namespace {

// The timers by their id: a WM_TIMER may still be waiting when its timer
// has gone.
std::map<UINT_PTR, TTimer*>& Timers() {
    static std::map<UINT_PTR, TTimer*> timers;
    return timers;
}

} // namespace

void FireTimer(UINT_PTR id) {
    const auto found = Timers().find(id);
    if (found != Timers().end() && found->second->Enabled()) {
        found->second->Fire();
    }
}

TTimer::TTimer(TForm& owner, std::string name)
    : TComponent(std::move(name)), FHandle(std::make_unique<THandle>()) {
    static UINT_PTR lastId = 0;
    FHandle->Owner = owner.Handle().Window;
    FHandle->Id = ++lastId;
    Timers().emplace(FHandle->Id, this);
}

TTimer::~TTimer() {
    SetEnabled(false);
    Timers().erase(FHandle->Id);
}

// A new interval starts the count afresh.
void TTimer::SetInterval(int milliseconds) {
    FHandle->Interval = milliseconds;
    if (FHandle->Enabled) {
        SetTimer(FHandle->Owner, FHandle->Id, static_cast<UINT>(milliseconds), nullptr);
    }
}

int TTimer::Interval() const {
    return FHandle->Interval;
}

// Enabling a running timer leaves it running; disabling and enabling it
// starts its interval afresh.
void TTimer::SetEnabled(bool enabled) {
    if (enabled == FHandle->Enabled) {
        return;
    }
    FHandle->Enabled = enabled;
    if (enabled) {
        SetTimer(FHandle->Owner, FHandle->Id, static_cast<UINT>(FHandle->Interval), nullptr);
    } else {
        KillTimer(FHandle->Owner, FHandle->Id);
    }
}

bool TTimer::Enabled() const {
    return FHandle->Enabled;
}
