#pragma once

#include "as3/Ref.h"
#include "as3/Value.h"

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace as3 {

class Function;

// The root of the platform's reference objects. Every object is owned by shared_ptr: make<T>()
// creates it. Besides its declared members it carries properties set on it by name.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The property of that name: a declared public member, else one set on the object, else
    // one of its prototype chain, else undefined.
    Value get(std::string_view name) const;
    void set(std::string_view name, Value value);
    // The membership test: a member of that name is declared, set on the object, or inherited.
    bool has(std::string_view name) const;
    // The names of the properties set on the object, in the order of their names.
    std::vector<std::string> propertyNames() const;

    Ref<Object> prototype() const { return m_prototype; }
    void prototype(Ref<Object> prototype) { m_prototype = std::move(prototype); }

    virtual std::string className() const { return "Object"; }

protected:
    // A declared public member readable by name, or nullopt; subclasses ask their base last.
    virtual std::optional<Value> getDeclared(std::string_view) const { return std::nullopt; }

    template <class T> Ref<T> self() const
    {
        return std::static_pointer_cast<T>(std::const_pointer_cast<Object>(shared_from_this()));
    }

    // This object's method `m` bound to it, as a function value named `name`.
    template <class T, class R, class... P> Ref<Function> method(R (T::*m)(P...), std::string name) const;

private:
    std::map<std::string, Value, std::less<>> m_properties;
    Ref<Object> m_prototype;
};

// Creates an object. A class whose construction needs references to itself (to register its
// own methods as listeners) has a construct() that holds the platform's constructor body; it
// runs once the object is owned.
template <class T, class... A> Ref<T> make(A&&... args)
{
    if constexpr (requires(T & t) { t.construct(std::forward<A>(args)...); }) {
        auto object = std::make_shared<T>();
        object->construct(std::forward<A>(args)...);
        return object;
    } else {
        return std::make_shared<T>(std::forward<A>(args)...);
    }
}

}
