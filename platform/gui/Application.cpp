#include "Application.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

TApplication* Application = nullptr;

namespace {

// Our messages start in lower case so that a context can stand before them;
// a message box starts with a capital. Only Cyrillic and Latin letters have
// capitals here.
std::string Sentence(std::string message) {
    if (message.empty()) {
        return message;
    }
    const auto first = static_cast<unsigned char>(message[0]);
    if (first >= 'a' && first <= 'z') {
        message[0] = static_cast<char>(first - 'a' + 'A');
    } else if (message.size() >= 2 && first == 0xD0) { // а..п
        const auto second = static_cast<unsigned char>(message[1]);
        if (second >= 0xB0 && second <= 0xBF) {
            message[1] = static_cast<char>(second - 0x20);
        }
    } else if (message.size() >= 2 && first == 0xD1) { // р..я, ё
        const auto second = static_cast<unsigned char>(message[1]);
        if (second >= 0x80 && second <= 0x8F) {
            message[0] = static_cast<char>(0xD0);
            message[1] = static_cast<char>(second + 0x20);
        } else if (second == 0x91) {
            message[0] = static_cast<char>(0xD0);
            message[1] = static_cast<char>(0x81);
        }
    }
    return message;
}

// The bidirectional controls, and how each is shown when the pupil typed it:
// written out, so that a teacher reading the message sees what was typed.
struct TBidiControl {
    std::string_view Typed;
    std::string_view Shown;
};

constexpr TBidiControl kBidiControls[] = {
    {"\u061C", "<U+061C>"}, {"\u200E", "<U+200E>"}, {"\u200F", "<U+200F>"}, {"\u202A", "<U+202A>"},
    {"\u202B", "<U+202B>"}, {"\u202C", "<U+202C>"}, {"\u202D", "<U+202D>"}, {"\u202E", "<U+202E>"},
    {"\u2066", "<U+2066>"}, {"\u2067", "<U+2067>"}, {"\u2068", "<U+2068>"}, {"\u2069", "<U+2069>"},
};

// What the pupil typed, its bidirectional controls shown instead of obeyed.
std::string Disarmed(std::string_view typed) {
    std::string shown;
    while (!typed.empty()) {
        const auto control = std::find_if(
            std::begin(kBidiControls), std::end(kBidiControls),
            [typed](const TBidiControl& control) { return typed.starts_with(control.Typed); });
        if (control != std::end(kBidiControls)) {
            shown += control->Shown;
            typed.remove_prefix(control->Typed.size());
        } else {
            shown += typed.front();
            typed.remove_prefix(1);
        }
    }
    return shown;
}

// The text quoted in a message, from its first « to its last », is set
// apart from the words around it (U+2068 … U+2069), and the bidirectional
// controls in it are written out, so that what the pupil typed, a
// right-to-left override or a closing of the isolate, cannot reorder them.
std::string Isolated(const std::string& message) {
    const std::size_t open = message.find("«");
    const std::size_t close = message.rfind("»");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return message;
    }
    const std::size_t start = open + std::string_view("«").size();
    return message.substr(0, start) + "\u2068" +
           Disarmed(std::string_view(message).substr(start, close - start)) + "\u2069" +
           message.substr(close);
}

} // namespace

void TApplication::ShowException(const std::exception& error) {
    const std::string message = Sentence(error.what());
    if (FReporter) {
        FReporter(message);
        return;
    }
    FReporting = true;
    try {
        ShowErrorBox(Isolated(message));
    } catch (...) {
        FReporting = false;
        throw;
    }
    FReporting = false;
}

bool TApplication::Reporting() const {
    return FReporting || ErrorBoxOpen();
}

bool TApplication::Confirm(const std::string& question) {
    if (FAsking) {
        return false;
    }
    FAsking = true;
    try {
        const bool yes = FAnswerer ? FAnswerer(question) : ShowQuestionBox(question);
        FAsking = false;
        return yes;
    } catch (...) {
        FAsking = false;
        throw;
    }
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    TForm& created = *form;
    FForms.push_back(std::move(form));
    if (created.OnCreate) {
        Guarded(created.OnCreate);
    }
}

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        if (Application) {
            Application->ShowException(error);
        }
    } catch (...) {
        if (Application) {
            Application->ShowException(std::runtime_error("непредвиденная ошибка"));
        }
    }
}
