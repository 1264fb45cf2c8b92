/*
 * Makes the content group as a child of the skin and finds it by name, leaving other names to
 * Skin.
 */
#include "spark/skins/mobile/SkinnableContainerSkin.h"

namespace spark::skins::mobile {

void SkinnableContainerSkin::createChildren()
{
    contentGroup = as3::make<components::Group>();
    addChild(contentGroup);
}

std::optional<as3::Value> SkinnableContainerSkin::getDeclared(std::string_view name) const
{
    if (name == "contentGroup")
        return as3::Value(contentGroup);
    return Skin::getDeclared(name);
}

}
