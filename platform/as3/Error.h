#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace as3 {

// A platform error: its class (the error type's name), its id and its message. Thrown as a
// C++ exception; the event loop reports one that escapes a handler and goes on.
class Error : public std::exception {
public:
    Error(std::string errorClass, int errorID, std::string message);

    const std::string& name() const { return m_name; }
    int errorID() const { return m_errorID; }
    const std::string& message() const { return m_message; }

    // "TypeError: Error #1009: Cannot access a property or method of a null object reference."
    const std::string& toString() const { return m_text; }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_name;
    int m_errorID;
    std::string m_message;
    std::string m_text;
};

struct TypeError : Error {
    TypeError(int id, std::string message)
        : Error("TypeError", id, std::move(message))
    {
    }
};

struct ArgumentError : Error {
    ArgumentError(int id, std::string message)
        : Error("ArgumentError", id, std::move(message))
    {
    }
};

struct RangeError : Error {
    RangeError(int id, std::string message)
        : Error("RangeError", id, std::move(message))
    {
    }
};

struct ReferenceError : Error {
    ReferenceError(int id, std::string message)
        : Error("ReferenceError", id, std::move(message))
    {
    }
};

struct SecurityError : Error {
    SecurityError(int id, std::string message)
        : Error("SecurityError", id, std::move(message))
    {
    }
};

// Every error the layer raises, listed once.
namespace errors {

TypeError notAFunction(); // 1006
TypeError nullReference(); // 1009
TypeError undefinedTerm(); // 1010
TypeError coercion(std::string_view from, std::string_view to); // 1034
ArgumentError argumentCount(std::string_view function, std::size_t expected, std::size_t got); // 1063
ReferenceError undefinedVariable(std::string_view name); // 1065
ArgumentError invalidParameter(std::string_view detail); // 2004
RangeError outOfBounds(std::string_view detail); // 2006
TypeError nullParameter(std::string_view parameter); // 2007
ArgumentError childOfItself(); // 2024
ArgumentError notAChild(); // 2025
SecurityError applicationSandbox(); // 3207
ArgumentError undefinedState(std::string_view state); // the framework's, no id
Error missingSkinPart(std::string_view part); // the framework's, no id

}

}
