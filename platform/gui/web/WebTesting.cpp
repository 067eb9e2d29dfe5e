// Input for the tests on the web: clicks and keys go to the browser through
// the DevTools protocol (tests/web/run-program.mjs), which takes them as a
// user's: trusted events that move the focus, press buttons and type text.
// While the browser handles them the test is suspended (Asyncify) and the
// page's event loop runs, so the events reach the controls' handlers as
// they do for a pupil.

#include "Testing.h"

#include "WebHandles.h"

#include <emscripten.h>

#include <chrono>
#include <string>

namespace {

// Sends one input to the driver and waits until the browser has taken it.
// ARGUMENT is JSON. False when the driver refused it.
EM_ASYNC_JS(int, SendInput, (const char* kind, const char* argument), {
    try {
        return (await fqTestInput(UTF8ToString(kind), JSON.parse(UTF8ToString(argument)))) ? 1 : 0;
    } catch (error) {
        console.error('the input was not sent: ' + error);
        return 0;
    }
});

// Waits for the next frame the browser paints, and for the fonts the page
// has asked for.
EM_ASYNC_JS(void, WaitForPaint, (), {
    await document.fonts.ready;
    await new Promise(function(painted) {
        requestAnimationFrame(function() { requestAnimationFrame(painted); });
    });
});

// The middle of the element ID, in the viewport's CSS pixels, written to X
// and Y; false when it is not on the page.
EM_JS(int, MiddleOf, (const char* id, double* x, double* y), {
    const element = document.getElementById(UTF8ToString(id));
    if (!element) {
        return 0;
    }
    element.scrollIntoView({block : 'nearest', inline : 'nearest'});
    const area = element.getBoundingClientRect();
    HEAPF64[x >> 3] = area.left + area.width / 2;
    HEAPF64[y >> 3] = area.top + area.height / 2;
    return 1;
});

std::string Quoted(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 15];
        } else {
            json += c;
        }
    }
    return json + '"';
}

const char* KeyName(Testing::TKey key) {
    switch (key) {
    case Testing::TKey::Tab:
        return "Tab";
    case Testing::TKey::BackTab:
        return "BackTab";
    case Testing::TKey::Space:
        return "Space";
    case Testing::TKey::Enter:
        return "Enter";
    case Testing::TKey::KeypadEnter:
        return "KeypadEnter";
    case Testing::TKey::Backspace:
        return "Backspace";
    case Testing::TKey::Escape:
        return "Escape";
    case Testing::TKey::Undo:
        return "Undo";
    }
    return "";
}

} // namespace

namespace Testing {

bool ShowAndWait(TForm& form, int milliseconds) {
    form.Show();
    WaitForPaint();
    return WaitUntil([&] { return form.Showing(); }, milliseconds);
}

void CloseWindow(TForm& form) {
    form.Close();
    ProcessMessages();
}

void Click(TControl& control) {
    double x = 0;
    double y = 0;
    if (!MiddleOf(ElementId(control).c_str(), &x, &y)) {
        return;
    }
    SendInput("click",
              ("{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}").c_str());
    ProcessMessages();
}

void Press(TKey key) {
    SendInput("key", Quoted(KeyName(key)).c_str());
    ProcessMessages();
}

void Type(const std::string& text) {
    SendInput("type", Quoted(text).c_str());
    ProcessMessages();
}

void Paste(const std::string& text) {
    SendInput("paste", Quoted(text).c_str());
    ProcessMessages();
}

// Lets the browser run the tasks that are waiting: input, timers, painting.
void ProcessMessages() {
    emscripten_sleep(0);
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return condition();
        }
        emscripten_sleep(5);
    }
    return true;
}

} // namespace Testing
