#include "Application.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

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

// The characters that show nothing where the pupil typed them, or change
// the text around them: the bidirectional controls, the invisible ones
// (zero-width spaces and joiners, the word joiner, the byte order mark,
// the soft hyphen, variation selectors, tags, fillers) and the control
// characters and line breaks. Each is written out ("<U+200B>"), so that a
// teacher reading the message sees what was typed.
struct TCodeRange {
    char32_t First;
    char32_t Last;
};

constexpr TCodeRange kUnseen[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool Unseen(char32_t code) {
    return std::any_of(std::begin(kUnseen), std::end(kUnseen), [code](const TCodeRange& range) {
        return code >= range.First && code <= range.Last;
    });
}

// The code point that starts the text and its length in bytes; a byte that
// starts no well-formed UTF-8 sequence stands for itself.
std::pair<char32_t, std::size_t> FirstCodePoint(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (length == 1 || lead < 0xC2 || lead > 0xF4 || text.size() < length) {
        return {lead, 1};
    }
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {lead, 1};
        }
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

std::string WrittenOut(char32_t code) {
    char shown[16];
    std::snprintf(shown, sizeof shown, "<U+%04X>", static_cast<unsigned>(code));
    return shown;
}

// What the pupil typed, every character that shows nothing written out.
std::string Disarmed(std::string_view typed) {
    std::string shown;
    while (!typed.empty()) {
        const auto [code, length] = FirstCodePoint(typed);
        const bool stray = length == 1 && code >= 0x80;
        shown += !stray && Unseen(code) ? WrittenOut(code) : std::string(typed.substr(0, length));
        typed.remove_prefix(length);
    }
    return shown;
}

// The text quoted in a message, from its first « to its last », is set
// apart from the words around it, left to right (U+202A … U+202C), and what
// shows nothing in it is written out, so that what the pupil typed, a
// right-to-left override or an end of the embedding, cannot reorder them,
// and a zero-width space cannot hide. An embedding, not an isolate: the
// system's box on Windows before 10, and under Wine, draws an isolate's
// marks as boxes.
std::string Isolated(const std::string& message) {
    const std::size_t open = message.find("«");
    const std::size_t close = message.rfind("»");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return message;
    }
    const std::size_t start = open + std::string_view("«").size();
    return message.substr(0, start) + "\u202A" +
           Disarmed(std::string_view(message).substr(start, close - start)) + "\u202C" +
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
