/*
 * Runs script functions of two kinds: one wraps a C++ callable, the other ties a method to its
 * receiver. apply() spreads an array into separate arguments and enters either kind through
 * invoke(). Functions also answer to "apply", "call" and "length" by name, so code that holds only
 * a value can call them as a script would.
 */
#include "as3/Function.h"

#include "as3/Array.h"

#include <cstdlib>
#include <cxxabi.h>

namespace as3 {

namespace {

class PlainFunction final : public Function {
public:
    explicit PlainFunction(Body body)
        : m_body(std::move(body))
    {
    }

protected:
    Value invoke(const Value& thisArg, std::span<const Value> args) override { return m_body(thisArg, args); }

private:
    Body m_body;
};

}

Ref<Function> Function::from(Body body) { return std::make_shared<PlainFunction>(std::move(body)); }

Value Function::apply(const Value& thisArg, const Ref<Array>& args)
{
    // A null array means a call without arguments.
    if (!args)
        return invoke(thisArg, {});
    // A copy, so the function may change the array it was given.
    std::vector<Value> elements = args->elements();
    return invoke(thisArg, elements);
}

std::optional<Value> Function::getDeclared(std::string_view name) const
{
    if (name == "apply") {
        // The new function holds its target by reference, so it still works after the value it was
        // read from is gone. Its own receiver is ignored; the target's comes from args[0].
        return Value(Function::from([target = self<Function>()](const Value&, std::span<const Value> args) {
            Value thisArg = args.empty() ? Value() : args[0];
            if (args.size() < 2 || args[1].isNull() || args[1].isUndefined())
                return target->apply(thisArg, nullptr);
            // Null, undefined or a missing second argument has already been taken as no arguments;
            // any other value that is not an Array throws error 1034.
            auto array = args[1].as<Array>();
            if (!array)
                throw errors::coercion(args[1].typeName(), "Array");
            return target->apply(thisArg, array);
        }));
    }
    if (name == "call") {
        return Value(Function::from([target = self<Function>()](const Value&, std::span<const Value> args) {
            if (args.empty())
                return target->call({}, {});
            // With the arguments t, 1 and 2, the target runs with t as its receiver and gets 1 and
            // 2.
            return target->call(args[0], args.subspan(1));
        }));
    }
    // The same for every function, whatever number of arguments it takes.
    if (name == "length")
        return Value(0);
    return Object::getDeclared(name);
}

// The strong reference keeps the receiver alive, the weak one finds it for each call, and the raw
// pointer serves for comparison in sameAs().
MethodClosure::MethodClosure(std::shared_ptr<Object> receiver, std::string name, Invoker invoker)
    : m_strong(receiver)
    , m_weak(receiver)
    , m_identity(receiver.get())
    , m_name(std::move(name))
    , m_invoker(std::move(invoker))
{
}

// Closures made separately for one object and name count as the same, which lets a listener be
// removed with a fresh closure. The invoker is not compared, so two methods of an object must not
// share a name.
bool MethodClosure::sameAs(const Function& other) const
{
    auto* closure = dynamic_cast<const MethodClosure*>(&other);
    return closure && closure->m_identity == m_identity && closure->m_name == m_name;
}

Ref<Function> MethodClosure::weakened() const
{
    auto copy = std::make_shared<MethodClosure>(m_weak.lock(), m_name, m_invoker);
    // The constructor has just set a strong reference in the copy; without this reset the copy
    // would still keep the receiver alive.
    copy->m_strong.reset();
    return copy;
}

Value MethodClosure::invoke(const Value&, std::span<const Value> args)
{
    // The lock keeps the receiver alive until the call ends, even if its last other reference goes
    // meanwhile. The receiver passed by the caller is ignored, and a weakened closure whose
    // receiver is gone throws error 1009.
    auto receiver = m_weak.lock();
    if (!receiver)
        throw errors::nullReference();
    return m_invoker(*receiver, args);
}

std::string demangledName(const std::type_info& type)
{
    int status = 0;
    // The result is allocated with malloc, hence the free below, which also accepts the null of a
    // failure. In that case the raw type name is returned.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

}
