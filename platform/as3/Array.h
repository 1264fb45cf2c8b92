/*
 * A script array over a vector of values, shared by reference, so holders of one Ref see each
 * other's changes.
 */
#pragma once

#include "as3/Object.h"

#include <vector>

namespace as3 {

class Array : public Object {
public:
    Array() = default;
    explicit Array(std::vector<Value> elements)
        : m_elements(std::move(elements))
    {
    }

    /* Growing the vector through this reference can invalidate spans and iterators already taken
       from it. */
    std::vector<Value>& elements() { return m_elements; }
    const std::vector<Value>& elements() const { return m_elements; }
    std::size_t length() const { return m_elements.size(); }

    std::string className() const override { return "Array"; }

protected:
    std::optional<Value> getDeclared(std::string_view name) const override;

private:
    std::vector<Value> m_elements;
};

}
