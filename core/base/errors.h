#pragma once

#include <stdexcept>
#include <string>

namespace veltrix {

// Every failure the user is told about is one of these. The message is the
// exact text shown by the application's error display (which adds the final
// full stop). Nothing below the event loop catches them.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An edit-box text that is not a number.
class ConversionError : public Error {
public:
    using Error::Error;
};

// The three arithmetic faults of a formula or a store.
class ArithmeticError : public Error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit ArithmeticError(Kind kind) : Error(MessageFor(kind)), kind_(kind) {}
    Kind kind() const { return kind_; }

    static const char *MessageFor(Kind kind)
    {
        switch (kind) {
        case Kind::DivisionByZero:
            return "Floating point division by zero";
        case Kind::InvalidOperation:
            return "Invalid floating point operation";
        case Kind::Overflow:
            break;
        }
        return "Floating point overflow";
    }

private:
    Kind kind_;
};

// A file that cannot be opened, created or written.
class FileError : public Error {
public:
    using Error::Error;
};

} // namespace veltrix
