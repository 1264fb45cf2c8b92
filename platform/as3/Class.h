#pragma once

#include "as3/Object.h"

#include <functional>
#include <string>

namespace as3 {

// A class as a value: constructed with no arguments, its static members set on it by name.
class Class final : public Object {
public:
    using Constructor = std::function<Ref<Object>()>;

    Class(std::string qualifiedName, Constructor constructor);

    const std::string& qualifiedName() const { return m_name; }
    Ref<Object> newInstance() const { return m_constructor(); }

    std::string className() const override { return "Class"; }

private:
    std::string m_name;
    Constructor m_constructor;
};

// The platform's conversion of a value to Class: null and undefined give null, a class itself,
// anything else the type-coercion error.
Ref<Class> toClass(const Value&);

// A class whose instances are made with make<T>().
template <class T> Ref<Class> classOf(std::string qualifiedName)
{
    return make<Class>(std::move(qualifiedName), [] { return Ref<Object>(make<T>()); });
}

}
