// Input for the tests on the web: clicks and keys go to the browser through
// the DevTools protocol (tests/web/run-program.mjs), which takes them as a
// user's: trusted events that move the focus, press buttons and type text.
// While the browser handles them the test is suspended (Asyncify) and the
// page's event loop runs, so the events reach the controls' handlers as
// they do for a pupil.

#include "Testing.h"

#include "WebHandles.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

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

// Whether the element ID is on the page and no screen reader is told to
// pass it over.
EM_JS(int, Spoken, (const char* id), {
    const element = document.getElementById(UTF8ToString(id));
    return element && !element.closest('[aria-hidden="true"]') ? 1 : 0;
});

// The name of the element as the page's status: a status whose changes
// are not said, shown; empty otherwise.
EM_JS(char*, StatusName, (const char* id), {
    const element = document.getElementById(UTF8ToString(id));
    const status = element && element.getAttribute('role') == 'status' &&
                   element.getAttribute('aria-live') == 'off' && !element.closest('[hidden]');
    const value = status ? element.getAttribute('aria-label') || element.textContent : "";
    const size = lengthBytesUTF8(value) + 1;
    const text = Module._malloc(size);
    stringToUTF8(value, text, size);
    return text;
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

// The area of the element ID, in the viewport's CSS pixels (the screen's
// at a device pixel ratio of 1), rounded outwards, written to AREA as left,
// top, width and height; false when it is not on the page.
EM_JS(int, AreaOf, (const char* id, int* area), {
    const element = document.getElementById(UTF8ToString(id));
    if (!element) {
        return 0;
    }
    const box = element.getBoundingClientRect();
    const left = Math.floor(box.left);
    const top = Math.floor(box.top);
    HEAP32[area >> 2] = left;
    HEAP32[(area >> 2) + 1] = top;
    HEAP32[(area >> 2) + 2] = Math.ceil(box.right) - left;
    HEAP32[(area >> 2) + 3] = Math.ceil(box.bottom) - top;
    return 1;
});

// The screen's pixels of the area (left, top, width, height), as the
// browser has painted them, through the driver: red, green, blue and alpha
// in a buffer of malloc's, which the caller frees; null when there are none.
EM_ASYNC_JS(unsigned char*, ScreenPixels, (int left, int top, int width, int height), {
    try {
        const png = await fqTestInput('grab', {x : left, y : top, width : width, height : height});
        const bytes = Uint8Array.from(
            atob(png), function(c) { return c.charCodeAt(0); });
        const picture =
            await createImageBitmap(new Blob([bytes],
                                             {
                                                 type:
                                                     'image/png'
                                             }),
                                    {colorSpaceConversion : 'none', premultiplyAlpha : 'none'});
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d');
        context.drawImage(picture, 0, 0, width, height);
        const rgba = context.getImageData(0, 0, width, height).data;
        const buffer = Module._malloc(rgba.length);
        HEAPU8.set(rgba, buffer);
        return buffer;
    } catch (error) {
        console.error('no picture of the screen: ' + error);
        return 0;
    }
});

// A screen reader says each new text of the page's spoken region: from now
// on each is kept, and what was kept before is forgotten.
EM_JS(void, HearSpokenRegion, (), {
    Module.fqHeard = [];
    const region = document.getElementById('fq-status');
    if (!region || Module.fqHearing) {
        return;
    }
    Module.fqHearing = new MutationObserver(function() {
        if (region.textContent) {
            Module.fqHeard.push(region.textContent);
        }
    });
    Module.fqHearing.observe(region, {childList : true, characterData : true, subtree : true});
});

// The texts kept, one a line, as a string of malloc's.
EM_JS(char*, HeardTexts, (), {
    const value = (Module.fqHeard || []).join('\n');
    const size = lengthBytesUTF8(value) + 1;
    const text = Module._malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

// The id of the open modal dialog of the page, "" for none, as a string of
// malloc's.
EM_JS(char*, OpenDialog, (), {
    const box = document.querySelector('dialog[open]');
    const id = box ? box.id : "";
    const size = lengthBytesUTF8(id) + 1;
    const text = Module._malloc(size);
    stringToUTF8(id, text, size);
    return text;
});

// The text of the element that the attribute of the first element SELECTOR
// finds names (aria-labelledby, aria-describedby), as a string of malloc's.
EM_JS(char*, NamedText, (const char* selector, const char* attribute), {
    const element = document.querySelector(UTF8ToString(selector));
    const named = element && document.getElementById(element.getAttribute(UTF8ToString(attribute)));
    const value = named ? named.textContent : "";
    const size = lengthBytesUTF8(value) + 1;
    const text = Module._malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

// The message of the browser's own dialog (window.confirm) that opened
// since the last call, as a string of malloc's; null for none. The driver
// answers such a dialog as Enter does the moment it opens, for it stops the
// page until answered.
EM_ASYNC_JS(char*, BrowserDialog, (), {
    const message = await fqTestInput('dialog', null);
    if (message == null) {
        return 0;
    }
    const size = lengthBytesUTF8(message) + 1;
    const text = Module._malloc(size);
    stringToUTF8(message, text, size);
    return text;
});

std::string Taken(char* text) {
    std::string taken = text ? text : "";
    std::free(text);
    return taken;
}

// The element as the browser has painted it, once it has painted what is
// waiting.
Testing::TImage PictureOf(const std::string& id) {
    WaitForPaint();
    int area[4] = {};
    if (!AreaOf(id.c_str(), area) || area[2] <= 0 || area[3] <= 0) {
        return {};
    }
    unsigned char* rgba = ScreenPixels(area[0], area[1], area[2], area[3]);
    if (!rgba) {
        return {};
    }
    Testing::TImage picture{area[2], area[3], {}};
    picture.Pixels.reserve(static_cast<std::size_t>(area[2]) * area[3]);
    for (std::size_t i = 0; i < static_cast<std::size_t>(area[2]) * area[3]; ++i) {
        picture.Pixels.push_back({rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]});
    }
    std::free(rgba);
    return picture;
}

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

TImage Grab(const TControl& control) {
    return PictureOf(ElementId(control));
}

// The error box is a modal dialog of the page, which the test looks at
// while it is open. The browser's own question box (window.confirm) stops
// the page until it is answered, so the driver answers it as Enter does
// the moment it opens, and the test is shown its message afterwards: the
// title is the browser's and its picture cannot be taken.
bool WatchMessageBox(const std::function<void()>& open,
                     const std::function<bool(const TMessageBoxView&)>& look, int milliseconds) {
    Taken(BrowserDialog());
    open();
    if (char* answered = BrowserDialog()) {
        return look({"", Taken(answered), {}});
    }
    std::string dialog;
    const bool opened =
        WaitUntil([&] { return !(dialog = Taken(OpenDialog())).empty(); }, milliseconds);
    if (!opened) {
        return false;
    }
    const bool content = WaitUntil(
        [&] {
            const std::string box = "#" + dialog;
            return look(
                {Taken(NamedText(box.c_str(), "aria-labelledby")),
                 Taken(NamedText((box + " [aria-describedby]").c_str(), "aria-describedby")),
                 PictureOf(dialog)});
        },
        milliseconds);
    Press(TKey::Enter);
    WaitUntil([] { return Taken(OpenDialog()).empty(); }, milliseconds);
    return content;
}

// Lets the browser run the tasks that are waiting: input, timers, painting.
void StartHearing() {
    HearSpokenRegion();
}

std::vector<std::string> Heard() {
    const std::string all = Taken(HeardTexts());
    std::vector<std::string> heard;
    for (std::size_t start = 0; !all.empty() && start <= all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        heard.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return heard;
}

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

bool ScreenReaderFinds(const TControl& control) {
    return Spoken(ElementId(control).c_str()) != 0;
}

std::string StatusFound(const TControl& control) {
    return Taken(StatusName(ElementId(control).c_str()));
}

} // namespace Testing
