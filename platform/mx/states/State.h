#pragma once

#include "as3/Array.h"
#include "as3/Object.h"

#include <string>

namespace mx::states {

// A named view state; its overrides are what the state changes, here always none.
class State : public as3::Object {
public:
    // Copies each entry of `properties` onto the new state.
    explicit State(const as3::Ref<as3::Object>& properties);

    const std::string& name() const { return m_name; }
    as3::Ref<as3::Array> overrides() const { return m_overrides; }

    std::string className() const override { return "mx.states.State"; }

protected:
    std::optional<as3::Value> getDeclared(std::string_view name) const override;

private:
    std::string m_name;
    as3::Ref<as3::Array> m_overrides;
};

}
