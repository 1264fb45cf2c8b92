#pragma once

#include "spark/components/ViewNavigator.h"
#include "spark/components/supportClasses/Skin.h"

namespace spark::skins::mobile {

// The mobile theme's application skin: a navigator over the whole application.
class ViewNavigatorApplicationSkin : public components::supportClasses::Skin {
public:
    as3::Ref<components::ViewNavigator> navigator;

    std::string className() const override { return "spark.skins.mobile.ViewNavigatorApplicationSkin"; }

protected:
    void createChildren() override;
    std::optional<as3::Value> getDeclared(std::string_view name) const override;
};

}
