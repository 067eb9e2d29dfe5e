// The application object in a browser: the page's events, which come to
// the library here, the error box and the question. There is no message
// loop of ours: the browser's is, and Run returns to it.

#include "WebHandles.h"

#include <emscripten.h>

#include <string>
#include <vector>

namespace {

// The page is being left: the browser itself asks whether to.
bool Leaving = false;

// The form the keyboard is on: the one with the focus, or else the last
// shown.
TForm* KeyboardForm() {
    if (TControl* focused = ControlOf(fq_focused())) {
        return &FormOf(*focused);
    }
    const std::vector<TForm*>& shown = ShownForms();
    return shown.empty() ? nullptr : shown.back();
}

} // namespace

extern "C" {

// A key, a click or a touch is about to reach the page, or the page is
// shown again.
EMSCRIPTEN_KEEPALIVE void fq_on_input() {
    TTimer::FireDue();
}

EMSCRIPTEN_KEEPALIVE void fq_on_click(int id) {
    if (auto* button = dynamic_cast<TButton*>(ControlOf(id))) {
        button->Click();
    }
}

EMSCRIPTEN_KEEPALIVE void fq_on_timer(int id) {
    if (TTimer* timer = TimerOf(id)) {
        timer->Elapsed();
    }
}

// Tab or Shift+Tab: the focus goes to the next control of the keyboard
// order that is showing, enabled and a tab stop, round from the last to the
// first. Returns whether the key has been handled.
EMSCRIPTEN_KEEPALIVE int fq_on_tab(int backwards) {
    TForm* form = KeyboardForm();
    if (!form || form->TabOrder().empty()) {
        return 0;
    }
    if (TControl* next = form->NextInTabOrder(backwards != 0)) {
        next->SetFocus();
        // Tab selects the whole text of a box, so that typing replaces it.
        if (auto* box = dynamic_cast<TEdit*>(next)) {
            box->SelectAll();
        }
    }
    return 1;
}

// The viewport's width has changed: the form shown may arrange itself anew.
EMSCRIPTEN_KEEPALIVE void fq_on_room(int id) {
    if (auto* form = dynamic_cast<TForm*>(ControlOf(id)); form && form->OnRoomChange) {
        Guarded(form->OnRoomChange);
    }
}

// A font has come: the form measures its texts anew.
EMSCRIPTEN_KEEPALIVE void fq_on_fonts(int id) {
    if (auto* form = dynamic_cast<TForm*>(ControlOf(id)); form && form->OnFontChange) {
        Guarded(form->OnFontChange);
    }
}

// Whether the page may be left, as each of its windows may be closed.
EMSCRIPTEN_KEEPALIVE int fq_on_leave() {
    const std::vector<TForm*> shown = ShownForms();
    Leaving = true;
    bool mayLeave = true;
    for (TForm* form : shown) {
        mayLeave = form->CloseQuery() && mayLeave;
    }
    Leaving = false;
    return mayLeave;
}
}

TApplication::TApplication(int&, char**) : FHandle(std::make_unique<THandle>()) {
    Application = this;
    static bool listening = false;
    if (!listening) {
        listening = true;
        fq_listen();
    }
}

TApplication::~TApplication() {
    FForms.clear();
    Application = nullptr;
}

// The page is in Russian (its lang), and so are the browser's own texts
// where the browser has them.
void TApplication::Initialize() {}

// Shows the main window and hands the page to the browser's message loop,
// leaving the program's objects as they are.
void TApplication::Run() {
    if (TForm* form = MainForm()) {
        form->Show();
    }
    emscripten_exit_with_live_runtime();
}

// The browser handles its events between the page's tasks: when the
// program is built to wait (with Asyncify), this waits for them.
void TApplication::ProcessMessages() {
    TTimer::FireDue();
    if (emscripten_has_asyncify()) {
        emscripten_sleep(0);
    }
}

void TApplication::ShowErrorBox(const std::string& message) {
    fq_show_error("Ошибка", message.c_str(), fq_focused());
}

// The page's error box does not block: it stays open until the pupil
// closes it.
bool TApplication::ErrorBoxOpen() const {
    return fq_error_open() != 0;
}

// Asked while the page is being left, the question is the browser's own
// leave-page prompt: the page stays until the pupil answers it. Asked
// otherwise, the browser's question box asks it.
bool TApplication::ShowQuestionBox(const std::string& question) {
    if (Leaving) {
        return false;
    }
    return fq_confirm(question.c_str()) != 0;
}
