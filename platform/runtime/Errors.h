#pragma once

#include <stdexcept>
#include <string>

// The errors of the program. Each carries a plain Russian message that names
// what went wrong; a caller that knows more (which exercise, which box) adds
// that as context in front of the message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) { Compose(); }

    const char* what() const noexcept override { return Text.c_str(); }

    // "Пример 3, числитель ответа" + ": " + the message.
    void AddContext(const std::string& context) {
        Context = Context.empty() ? context : context + ", " + Context;
        Compose();
    }

private:
    void Compose() { Text = Context.empty() ? Message : Context + ": " + Message; }

    std::string Message;
    std::string Context;
    std::string Text;
};

// A text is not a 32-bit integer.
class EConvertError : public Exception {
    using Exception::Exception;
};

// Base of the two arithmetic errors of a division.
class EMathError : public Exception {
    using Exception::Exception;
};

// A non-zero value divided by zero.
class EZeroDivide : public EMathError {
    using EMathError::EMathError;
};

// Zero divided by zero.
class EInvalidOp : public EMathError {
    using EMathError::EMathError;
};
