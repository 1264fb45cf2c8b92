/*
 * Adds a type selector and class name to SkinnableComponent, whose skin handling it inherits
 * unchanged.
 */
#pragma once

#include "spark/components/supportClasses/SkinnableComponent.h"

namespace spark::components {

class SkinnableContainer : public supportClasses::SkinnableComponent {
public:
    void construct();

    std::string className() const override { return "spark.components.SkinnableContainer"; }
};

}
