/*
 * Checks how platform functions receive their arguments and how closures bound to an object's
 * method behave. A recorder function exposes what apply hands over, and a counter object supplies
 * closures whose coercion, identity and hold on their object are tested. Identity matters because
 * a closure is made anew on each request, so sameAs has to stand in for pointer comparison.
 */
#include "as3/Array.h"
#include "as3/Error.h"
#include "as3/Function.h"

#include <gtest/gtest.h>

using namespace as3;

namespace {

class Counter : public Object {
public:
    void add(double n) { total += n; }
    void reset() { total = 0; }
    void take(Ref<Array> array) { taken = array; }

    Ref<Function> closure() const { return method(&Counter::add, "add"); }
    Ref<Function> other() const { return method(&Counter::reset, "reset"); }

    double total = 0;
    Ref<Array> taken;
};

// Captures the vector by reference, so it must outlive the function. A call replaces the previous
// contents.
Ref<Function> recorder(std::vector<Value>& seen)
{
    return Function::from([&seen](const Value&, std::span<const Value> args) {
        seen.assign(args.begin(), args.end());
        return Value("done");
    });
}

}

TEST(Function, apply_passes_the_arrays_elements_and_a_null_array_passes_none)
{
    // Starts filled, so finding it empty later proves that the function ran with no arguments.
    std::vector<Value> seen { "stale" };
    auto f = recorder(seen);
    EXPECT_EQ(f->apply(null, nullptr), Value("done"));
    EXPECT_TRUE(seen.empty());

    auto object = make<Object>();
    f->apply(null, make<Array>(std::vector<Value> { "a", 2, object, null }));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], Value("a"));
    EXPECT_EQ(seen[1], Value(2));
    EXPECT_EQ(seen[2], Value(object));
    EXPECT_TRUE(seen[3].isNull());
}

TEST(Function, apply_read_by_name_applies_the_function)
{
    std::vector<Value> seen;
    Value f = recorder(seen);
    // The first argument is the receiver for the applied function and the second its argument
    // array, so f sees one string.
    f.get("apply").call(null, { null, make<Array>(std::vector<Value> { "x.example" }) });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], Value("x.example"));
}

TEST(MethodClosure, closures_of_one_method_on_one_object_are_the_same_listener)
{
    auto a = make<Counter>();
    auto b = make<Counter>();
    // Two distinct objects, yet the same listener, since sameAs goes by the bound object and
    // method.
    EXPECT_NE(a->closure(), a->closure());
    EXPECT_TRUE(a->closure()->sameAs(*a->closure()));
    EXPECT_FALSE(a->closure()->sameAs(*b->closure()));
    EXPECT_FALSE(a->closure()->sameAs(*a->other()));
}

TEST(MethodClosure, arguments_are_coerced_and_counted)
{
    auto counter = make<Counter>();
    // The parameter is a double, so the string "2.5" arrives as the number 2.5.
    counter->closure()->call(null, std::vector<Value> { "2.5" });
    EXPECT_EQ(counter->total, 2.5);

    try {
        counter->closure()->call(null, {});
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.errorID(), 1063);
    }
    auto take = bindMethod(counter, &Counter::take, "take");
    try {
        take->call(null, std::vector<Value> { make<Object>() });
        FAIL();
    } catch (const TypeError& e) {
        EXPECT_EQ(e.errorID(), 1034);
    }
    // Null fits a parameter of object type, unlike the plain object refused above.
    take->call(null, std::vector<Value> { null });
    EXPECT_EQ(counter->taken, nullptr);
}

TEST(MethodClosure, a_weakened_closure_does_not_keep_its_object_alive)
{
    auto counter = make<Counter>();
    std::weak_ptr<Counter> watch = counter;
    // The strong closure is a temporary that dies with this statement, leaving counter as the last
    // owner.
    auto weak = counter->closure()->weakened();
    ASSERT_TRUE(weak);
    EXPECT_TRUE(weak->sameAs(*counter->closure()));
    counter.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(weak->alive());
}
