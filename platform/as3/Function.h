#pragma once

#include "as3/Error.h"
#include "as3/Object.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace as3 {

class Array;

// A function value. Listener identity rests on sameAs(): a closure of one method on one object
// is the same listener as any other closure of that method on that object.
class Function : public Object {
public:
    using Body = std::function<Value(const Value& thisArg, std::span<const Value> args)>;

    // A function value running `body`; each such value is a listener of its own.
    static Ref<Function> from(Body body);

    // Function.apply: the array's elements are the arguments; a null array passes none.
    Value apply(const Value& thisArg, const Ref<Array>& args);
    Value call(const Value& thisArg, std::span<const Value> args) { return invoke(thisArg, args); }

    virtual bool sameAs(const Function& other) const { return this == &other; }
    // The object a method closure is bound to, else null.
    virtual const Object* receiver() const { return nullptr; }
    // A copy that does not keep the receiver alive, for weak registrations; null when the
    // function is not a method closure (the registration then holds the function weakly).
    virtual Ref<Function> weakened() const { return nullptr; }
    // False once a weakened closure's receiver has died.
    virtual bool alive() const { return true; }

    std::string className() const override { return "Function"; }

protected:
    virtual Value invoke(const Value& thisArg, std::span<const Value> args) = 0;
    std::optional<Value> getDeclared(std::string_view name) const override;
};

// A method bound to its object.
class MethodClosure final : public Function {
public:
    using Invoker = std::function<Value(Object& receiver, std::span<const Value> args)>;

    MethodClosure(std::shared_ptr<Object> receiver, std::string name, Invoker invoker);

    bool sameAs(const Function& other) const override;
    const Object* receiver() const override { return m_identity; }
    Ref<Function> weakened() const override;
    bool alive() const override { return !m_weak.expired(); }
    const std::string& name() const { return m_name; }

protected:
    Value invoke(const Value& thisArg, std::span<const Value> args) override;

private:
    std::shared_ptr<Object> m_strong; // null in a weakened copy
    std::weak_ptr<Object> m_weak;
    const Object* m_identity;
    std::string m_name;
    Invoker m_invoker;
};

std::string demangledName(const std::type_info&);

// Converts an argument the way the platform coerces a value to a parameter's type.
template <class P> P coerceArgument(const Value& value)
{
    using T = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.toBoolean();
    } else if constexpr (std::is_same_v<T, double>) {
        return value.toNumber();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.toString();
    } else {
        using E = typename T::element_type;
        if (value.isNull() || value.isUndefined())
            return T {};
        auto object = value.template as<E>();
        if (!object)
            throw errors::coercion(value.typeName(), demangledName(typeid(E)));
        return T(std::move(object));
    }
}

template <class R, class... P, class Call, std::size_t... I>
Value invokeWith(Call& call, std::span<const Value> args, std::index_sequence<I...>)
{
    if constexpr (std::is_void_v<R>) {
        call(coerceArgument<P>(args[I])...);
        return {};
    } else {
        return Value(call(coerceArgument<P>(args[I])...));
    }
}

// Calls `call` with the arguments coerced to P..., after checking their count as the platform does.
template <class R, class... P, class Call>
Value invokeCoerced(const std::string& name, std::span<const Value> args, Call call)
{
    if (args.size() != sizeof...(P))
        throw errors::argumentCount(name, sizeof...(P), args.size());
    return invokeWith<R, P...>(call, args, std::index_sequence_for<P...> {});
}

// A static function as a function value, its arguments coerced to its parameters' types.
template <class R, class... P> Ref<Function> bindFunction(std::string name, R (*f)(P...))
{
    return Function::from(
        [f, name](const Value&, std::span<const Value> args) { return invokeCoerced<R, P...>(name, args, f); });
}

template <class T, class R, class... P>
Ref<Function> bindMethod(const std::shared_ptr<T>& receiver, R (T::*m)(P...), std::string name)
{
    auto invoker = [m, name](Object& object, std::span<const Value> args) -> Value {
        auto& self = static_cast<T&>(object);
        return invokeCoerced<R, P...>(
            name, args, [&](auto&&... a) { return (self.*m)(std::forward<decltype(a)>(a)...); });
    };
    return std::make_shared<MethodClosure>(receiver, std::move(name), std::move(invoker));
}

template <class T, class R, class... P> Ref<Function> Object::method(R (T::*m)(P...), std::string name) const
{
    return bindMethod(self<T>(), m, std::move(name));
}

}
