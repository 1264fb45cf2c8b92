/*
 * A plain UIComponent that adds only its own class name.
 */
#pragma once

#include "mx/core/UIComponent.h"

namespace spark::components {

class Group : public mx::core::UIComponent {
public:
    std::string className() const override { return "spark.components.Group"; }
};

}
