/*
 * Builds the platform's errors. The functions in the errors namespace only return an error with
 * its id and message filled in, and the caller throws it; throwNullReference() is the one that
 * throws by itself. The full text is joined once, in the constructor, so what() can hand out a
 * pointer that stays valid as long as the error is unchanged.
 */
#include "as3/Error.h"

#include "as3/Ref.h"

namespace as3 {

namespace {

// Id 0 stands for an error without a number. Id 1006 gives "TypeError: Error #1006: value is not a
// function.", while a missing part "x" gives "Error: Required skin part x cannot be found."
std::string text(const std::string& name, int id, const std::string& message)
{
    if (id == 0)
        return name + ": " + message;
    return name + ": Error #" + std::to_string(id) + ": " + message;
}

}

// The text is built from the members because the parameters have been moved from by then. Members
// are initialised in the order of their declaration, so m_text must stay declared after the other
// three.
Error::Error(std::string errorClass, int errorID, std::string message)
    : m_name(std::move(errorClass))
    , m_errorID(errorID)
    , m_message(std::move(message))
    , m_text(text(m_name, m_errorID, m_message))
{
}

void throwNullReference() { throw errors::nullReference(); }

namespace errors {

TypeError notAFunction() { return { 1006, "value is not a function." }; }

TypeError nullReference() { return { 1009, "Cannot access a property or method of a null object reference." }; }

TypeError undefinedTerm() { return { 1010, "A term is undefined and has no properties." }; }

TypeError coercion(std::string_view from, std::string_view to)
{
    return { 1034, "Type Coercion failed: cannot convert " + std::string(from) + " to " + std::string(to) + "." };
}

// For a function "f" that expects 2 and gets 3, the message reads "Argument count mismatch on f.
// Expected 2, got 3."
ArgumentError argumentCount(std::string_view function, std::size_t expected, std::size_t got)
{
    return { 1063,
        "Argument count mismatch on " + std::string(function) + ". Expected " + std::to_string(expected) + ", got "
            + std::to_string(got) + "." };
}

ReferenceError undefinedVariable(std::string_view name)
{
    return { 1065, "Variable " + std::string(name) + " is not defined." };
}

// The full stop is added here, so the detail is passed without one.
ArgumentError invalidParameter(std::string_view detail)
{
    return { 2004, "One of the parameters is invalid: " + std::string(detail) + "." };
}

RangeError outOfBounds(std::string_view detail)
{
    return { 2006, "The supplied index is out of bounds: " + std::string(detail) + "." };
}

TypeError nullParameter(std::string_view parameter)
{
    return { 2007, "Parameter " + std::string(parameter) + " must be non-null." };
}

ArgumentError childOfItself()
{
    return { 2024, "An object cannot be added as a child of itself or of one of its children." };
}

ArgumentError notAChild() { return { 2025, "The supplied DisplayObject must be a child of the caller." }; }

SecurityError applicationSandbox() { return { 3207, "Application-sandbox content cannot access this feature." }; }

ArgumentError undefinedState(std::string_view state) { return { 0, "Undefined state '" + std::string(state) + "'." }; }

// A plain Error has no type of its own to supply the class name, so it is given here.
Error missingSkinPart(std::string_view part)
{
    return { "Error", 0, "Required skin part " + std::string(part) + " cannot be found." };
}

}

}
