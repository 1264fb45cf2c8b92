/*
 * Checks that dynamic values convert, compare, print and fail as the platform's do, along with
 * member lookup through prototypes and conversion to a class. Most tests walk a table of values
 * and print the failing one. Tests of failures pass a lambda to one helper, which hands back the
 * error raised so that its name and number can be compared.
 */
#include "as3/Array.h"
#include "as3/Class.h"
#include "as3/Error.h"
#include "as3/Function.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace as3;

namespace {

// Returns the error by value, which cuts a subclass down to Error. The name survives the copy, so
// a caller can still tell a TypeError.
template <class F> Error caught(F f)
{
    try {
        f();
    } catch (const Error& e) {
        return e;
    }
    // ADD_FAILURE records the failure without returning, as FAIL cannot be used in a function that
    // returns a value. The placeholder error then lets the caller go on.
    ADD_FAILURE() << "no platform error";
    return Error("none", 0, "");
}

}

TEST(Value, truth_test_follows_the_platform)
{
    struct Case {
        Value value;
        bool expected;
    };
    auto object = make<Object>();
    // A string counts by being empty or not, so "0" is true although the number 0 is false.
    const Case cases[] = {
        { undefined, false },
        { null, false },
        { false, false },
        { 0, false },
        { 0.0, false },
        { NAN, false },
        { "", false },
        { true, true },
        { -1, true },
        { 0.5, true },
        { "0", true },
        { object, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toBoolean(), c.expected) << c.value.toString();
}

TEST(Value, number_conversion_follows_the_platform)
{
    struct Case {
        Value value;
        double expected;
    };
    // Spaces around a number are skipped, and an empty string gives 0 rather than NaN.
    const Case cases[] = {
        { "160", 160 },
        { " 12.5 ", 12.5 },
        { "", 0 },
        { null, 0 },
        { true, 1 },
        { 7, 7 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toNumber(), c.expected) << c.value.toString();
    // Undefined gives NaN where null gives 0, and trailing text such as "px" spoils the whole
    // number. NaN equals nothing, so isnan does the check.
    for (const Value& v : { Value(undefined), Value("12px"), Value(make<Object>()) })
        EXPECT_TRUE(std::isnan(v.toNumber())) << v.toString();
}

TEST(Value, strict_equality_compares_types_values_and_object_identity)
{
    auto a = make<Object>();
    auto b = make<Object>();
    // Integers and doubles are one number type here, so 1 equals 1.0, while the string "1" below
    // does not equal 1.
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_EQ(Value("x"), Value(std::string("x")));
    EXPECT_EQ(Value(a), Value(a));
    EXPECT_NE(Value(a), Value(b));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_NE(Value(null), Value(undefined));
    // NaN differs even from itself, so the inequality must hold between two of them.
    EXPECT_NE(Value(NAN), Value(NAN));
}

TEST(Value, only_strings_pass_the_string_type_test)
{
    EXPECT_TRUE(Value("").isString());
    for (const Value& v : { Value(null), Value(undefined), Value(1), Value(make<Object>()) })
        EXPECT_FALSE(v.isString()) << v.toString();
}

TEST(Value, numbers_print_as_the_platform_prints_them)
{
    EXPECT_EQ(Value(480.0).toString(), "480");
    EXPECT_EQ(Value(12.5).toString(), "12.5");
    EXPECT_EQ(Value(NAN).toString(), "NaN");
    EXPECT_EQ(Value(-INFINITY).toString(), "-Infinity");
}

TEST(Value, reaching_through_null_or_undefined_raises_the_platform_errors)
{
    EXPECT_EQ(caught([] { Value(null).get("content"); }).errorID(), 1009);
    EXPECT_EQ(caught([] { Value(undefined).get("content"); }).errorID(), 1010);
    Ref<Object> nothing;
    // Following an empty reference raises the platform's error, which can be caught, instead of
    // undefined behaviour.
    auto e = caught([&] { nothing->get("x"); });
    EXPECT_EQ(e.name(), "TypeError");
    EXPECT_EQ(e.toString(), "TypeError: Error #1009: Cannot access a property or method of a null object reference.");
}

TEST(Value, calling_what_is_not_a_function_raises_the_platform_error)
{
    for (const Value& v : { Value("allowDomainInRSL"), Value(3), Value(make<Object>()) })
        EXPECT_EQ(caught([&] { v.call(null, {}); }).errorID(), 1006) << v.toString();
}

TEST(Value, a_member_set_on_an_object_or_its_prototype_passes_the_membership_test)
{
    auto prototype = make<Object>();
    prototype->set("inherited", 1);
    auto object = make<Object>();
    object->prototype(prototype);
    object->set("own", 2);
    EXPECT_TRUE(object->has("own"));
    EXPECT_TRUE(object->has("inherited"));
    EXPECT_EQ(object->get("inherited"), Value(1));
    EXPECT_FALSE(object->has("missing"));
    // A missing member reads as undefined without an error, so has() is what tells it from a
    // member set to undefined.
    EXPECT_TRUE(object->get("missing").isUndefined());
    // A built-in member passes the test too, though nothing has set it.
    EXPECT_TRUE(make<Array>()->has("length"));
}

TEST(Class, conversion_gives_null_for_null_the_class_itself_and_fails_otherwise)
{
    auto cls = classOf<Object>("Thing");
    EXPECT_EQ(toClass(null), nullptr);
    EXPECT_EQ(toClass(undefined), nullptr);
    EXPECT_EQ(toClass(cls), cls);
    auto function = Function::from([](const Value&, std::span<const Value>) { return Value(); });
    // A string equal to the class's name is not looked up, and a function is not taken for a
    // class: both fail like the number.
    for (const Value& v : { Value(function), Value("Thing"), Value(4) }) {
        auto e = caught([&] { toClass(v); });
        EXPECT_EQ(e.name(), "TypeError");
        EXPECT_EQ(e.errorID(), 1034);
    }
    EXPECT_NE(cls->newInstance(), cls->newInstance());
}
