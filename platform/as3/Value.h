#pragma once

#include "as3/Ref.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace as3 {

class Object;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};
inline constexpr Undefined undefined {};
inline constexpr Null null {};

// A value of the platform's language: undefined, null, a Boolean, an int, a Number, a String,
// or a reference to an object.
class Value {
public:
    Value() = default;
    Value(Undefined) { }
    Value(Null)
        : m_value(Null {})
    {
    }
    Value(std::nullptr_t)
        : m_value(Null {})
    {
    }
    Value(bool b)
        : m_value(b)
    {
    }
    Value(int i)
        : m_value(std::int32_t(i))
    {
    }
    Value(double d)
        : m_value(d)
    {
    }
    Value(std::string s)
        : m_value(std::move(s))
    {
    }
    Value(std::string_view s)
        : m_value(std::string(s))
    {
    }
    Value(const char* s)
        : m_value(std::string(s))
    {
    }
    template <std::derived_from<Object> T> Value(std::shared_ptr<T> object)
    {
        if (object)
            m_value = std::shared_ptr<Object>(std::move(object));
        else
            m_value = Null {};
    }

    bool isUndefined() const { return std::holds_alternative<Undefined>(m_value); }
    bool isNull() const { return std::holds_alternative<Null>(m_value); }
    bool isBoolean() const { return std::holds_alternative<bool>(m_value); }
    bool isInt() const { return std::holds_alternative<std::int32_t>(m_value); }
    bool isNumber() const { return isInt() || std::holds_alternative<double>(m_value); }
    // The platform's type test for String: null and undefined are not Strings.
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(m_value); }

    const std::string& asString() const;
    Ref<Object> asObject() const;
    // The platform's `as`: the object as a T, or null when it is none.
    template <class T> Ref<T> as() const { return std::dynamic_pointer_cast<T>(asObject()); }

    bool toBoolean() const;
    double toNumber() const;
    std::string toString() const;
    // The name of the value's type, for error messages.
    std::string typeName() const;

    // Reads a property by name; null raises the null-reference error, undefined its own.
    Value get(std::string_view name) const;
    // The membership test on the value: only objects have members to test.
    bool has(std::string_view name) const;
    // Calls the value; a value that is not a function raises the platform's error.
    Value call(const Value& thisArg, std::vector<Value> args) const;

    // Strict equality: same type and value; objects by identity; ints and Numbers by value.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<Undefined, Null, bool, std::int32_t, double, std::string, std::shared_ptr<Object>> m_value;
};

// A Number as the platform prints it: 480, 12.5, NaN, Infinity.
std::string numberToString(double);

}
