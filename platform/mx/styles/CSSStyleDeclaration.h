/*
 * Maps style names to values. UIComponent looks up single names, while StyleManagerImpl copies the
 * whole map of the global selector.
 */
#pragma once

#include "as3/Object.h"

#include <map>
#include <string>

namespace mx::styles {

// The styles of one selector.
class CSSStyleDeclaration : public as3::Object {
public:
    as3::Value getStyle(std::string_view name) const
    {
        auto it = m_styles.find(name);
        // A name not declared here gives undefined, which sends UIComponent::getStyle() on to its
        // next selector.
        return it == m_styles.end() ? as3::Value() : it->second;
    }
    void setStyle(std::string_view name, as3::Value value)
    {
        m_styles.insert_or_assign(std::string(name), std::move(value));
    }
    const std::map<std::string, as3::Value, std::less<>>& styles() const { return m_styles; }

    std::string className() const override { return "mx.styles.CSSStyleDeclaration"; }

private:
    std::map<std::string, as3::Value, std::less<>> m_styles;
};

}
