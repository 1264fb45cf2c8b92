#pragma once

#include "spark/components/Group.h"
#include "spark/components/supportClasses/Skin.h"

namespace spark::skins::mobile {

// The mobile theme's container skin: one content group over the whole container.
class SkinnableContainerSkin : public components::supportClasses::Skin {
public:
    as3::Ref<components::Group> contentGroup;

    std::string className() const override { return "spark.skins.mobile.SkinnableContainerSkin"; }

protected:
    void createChildren() override;
    std::optional<as3::Value> getDeclared(std::string_view name) const override;
};

}
