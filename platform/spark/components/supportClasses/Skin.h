#pragma once

#include "mx/core/UIComponent.h"

namespace spark::components::supportClasses {

// A skin's parts are its members, read by name. Its layout gives every part the whole skin.
class Skin : public mx::core::UIComponent {
public:
    std::string className() const override { return "spark.components.supportClasses.Skin"; }

protected:
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
};

}
