/*
 * Converts, compares and uses a value according to the alternative its variant holds. The
 * conversions visit the variant and choose a branch by type at compile time, with objects taking
 * the last one, so each alternative gets an answer. Member access and calls go through asObject()
 * or as() and leave the work to the object or function found there.
 */
#include "as3/Value.h"

#include "as3/Error.h"
#include "as3/Function.h"
#include "as3/Object.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace as3 {

// The value must hold a String, since std::get throws std::bad_variant_access for the other
// alternatives. The reference points into this value and is good only while the value lives
// unchanged.
const std::string& Value::asString() const { return std::get<std::string>(m_value); }

Ref<Object> Value::asObject() const
{
    if (auto* object = std::get_if<std::shared_ptr<Object>>(&m_value))
        return *object;
    return nullptr;
}

bool Value::toBoolean() const
{
    return std::visit(
        [](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Undefined> || std::is_same_v<T, Null>)
                return false;
            else if constexpr (std::is_same_v<T, bool>)
                return v;
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return v != 0;
            else if constexpr (std::is_same_v<T, double>)
                return v != 0 && !std::isnan(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return !v.empty();
            else
                return true;
        },
        m_value);
}

double Value::toNumber() const
{
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Undefined>)
                return NAN;
            else if constexpr (std::is_same_v<T, Null>)
                return 0;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? 1 : 0;
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>)
                return double(v);
            else if constexpr (std::is_same_v<T, std::string>) {
                // Whitespace around the number is ignored and a blank string counts as 0, but all
                // the rest must parse: " 12.5 " gives 12.5, while "12px" stops at the p, short of
                // the end, and gives NaN.
                auto begin = v.find_first_not_of(" \t\n\r");
                if (begin == std::string::npos)
                    return 0;
                auto end = v.find_last_not_of(" \t\n\r") + 1;
                double d = 0;
                auto [ptr, ec] = std::from_chars(v.data() + begin, v.data() + end, d);
                return ec == std::errc() && ptr == v.data() + end ? d : NAN;
            } else
                return NAN;
        },
        m_value);
}

std::string numberToString(double d)
{
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    // With no format given, to_chars writes the shortest text that reads back as the same double,
    // so 480.0 becomes 480. That takes at most 24 characters, which is why ec needs no check.
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, ptr);
}

// The object branch calls through the pointer untested; it relies on the constructor having turned
// a null reference into Null.
std::string Value::toString() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Undefined>)
                return "undefined";
            else if constexpr (std::is_same_v<T, Null>)
                return "null";
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, double>)
                return numberToString(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return "[object " + v->className() + "]";
        },
        m_value);
}

std::string Value::typeName() const
{
    if (auto object = asObject())
        return object->className();
    // In the order of the variant's alternatives.
    static constexpr const char* names[] { "undefined", "null", "Boolean", "int", "Number", "String" };
    // Objects have returned above, so the index is at most 5 and stays within the table.
    return names[m_value.index()];
}

Value Value::get(std::string_view name) const
{
    if (isNull())
        throw errors::nullReference();
    if (isUndefined())
        throw errors::undefinedTerm();
    if (auto object = asObject())
        return object->get(name);
    if (isString() && name == "length")
        return int(asString().size());
    // Other names on a String, and every name on a Boolean or number, read as undefined without an
    // error.
    return {};
}

bool Value::has(std::string_view name) const
{
    auto object = asObject();
    return object && object->has(name);
}

Value Value::call(const Value& thisArg, std::vector<Value> args) const
{
    // Null both for a value that is no object and for an object that is no function, so one test
    // covers both.
    auto function = as<Function>();
    if (!function)
        throw errors::notAFunction();
    return function->call(thisArg, args);
}

bool operator==(const Value& a, const Value& b)
{
    // An int and a Number are different alternatives, which the variant's own comparison would
    // call unequal: 1 and 1.0 match only because of this step. NaN still equals nothing, itself
    // included.
    if (a.isNumber() && b.isNumber())
        return a.toNumber() == b.toNumber();
    return a.m_value == b.m_value;
}

}
