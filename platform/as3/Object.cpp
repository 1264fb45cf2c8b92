/*
 * Finds members by name at run time. get() and has() walk the same path, from the object along its
 * prototypes, asking each for a declared member before its set properties, while set() and
 * propertyNames() use only the object's own map. A prototype chain must not loop, or a lookup that
 * fails would never end.
 */
#include "as3/Object.h"

#include "as3/Array.h"
#include "as3/Class.h"
#include "as3/Error.h"

namespace as3 {

Value Object::get(std::string_view name) const
{
    for (const Object* object = this; object; object = object->m_prototype.get()) {
        if (auto declared = object->getDeclared(name))
            return *declared;
        if (auto it = object->m_properties.find(name); it != object->m_properties.end())
            return it->second;
    }
    return {};
}

// A write never reaches a prototype: setting an inherited name adds an own property that hides it
// from then on.
void Object::set(std::string_view name, Value value)
{
    if (auto it = m_properties.find(name); it != m_properties.end())
        it->second = std::move(value);
    else
        m_properties.emplace(std::string(name), std::move(value));
}

// Tells a property that holds undefined from a missing one, which get() cannot.
bool Object::has(std::string_view name) const
{
    for (const Object* object = this; object; object = object->m_prototype.get()) {
        if (object->getDeclared(name) || object->m_properties.contains(name))
            return true;
    }
    return false;
}

std::vector<std::string> Object::propertyNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, value] : m_properties)
        names.push_back(name);
    return names;
}

std::optional<Value> Array::getDeclared(std::string_view name) const
{
    if (name == "length")
        return int(m_elements.size());
    return Object::getDeclared(name);
}

Class::Class(std::string qualifiedName, Constructor constructor)
    : m_name(std::move(qualifiedName))
    , m_constructor(std::move(constructor))
{
}

Ref<Class> toClass(const Value& value)
{
    if (value.isNull() || value.isUndefined())
        return nullptr;
    auto cls = value.as<Class>();
    if (!cls)
        throw errors::coercion(value.typeName(), "Class");
    return cls;
}

}
