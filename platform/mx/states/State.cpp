/*
 * Fills a state from a plain object: "name" and "overrides" go to fields, other entries to set().
 * getDeclared() answers for those two names from the fields, and leaves the rest to Object.
 */
#include "mx/states/State.h"

namespace mx::states {

State::State(const as3::Ref<as3::Object>& properties)
{
    if (!properties)
        return;
    for (const auto& key : properties->propertyNames()) {
        as3::Value value = properties->get(key);
        if (key == "name")
            m_name = value.toString();
        else if (key == "overrides")
            m_overrides = value.as<as3::Array>();
        else
            set(key, value);
    }
}

std::optional<as3::Value> State::getDeclared(std::string_view name) const
{
    if (name == "name")
        return as3::Value(m_name);
    if (name == "overrides")
        return as3::Value(m_overrides);
    return Object::getDeclared(name);
}

}
