#include "Application.h"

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

// The text quoted in a message, from its first « to its last », is set
// apart from the words around it (U+2068 … U+2069), so that what the pupil
// typed, a right-to-left override for one, cannot reorder them.
std::string Isolated(std::string message) {
    const std::size_t open = message.find("«");
    const std::size_t close = message.rfind("»");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return message;
    }
    message.insert(close, "\u2069");
    message.insert(open + std::string_view("«").size(), "\u2068");
    return message;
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
